/*
 * Loads a clip with the reader chosen by extension, compared case-sensitively, then stores the
 * path as its source.
 */
#include "platform/audio/AudioFile.h"

#include "platform/audio/OggVorbisFile.h"
#include "platform/audio/WavFile.h"

namespace perico {

AudioClip AudioFile::load(const std::filesystem::path& path) {
    AudioClip clip = path.extension() == ".ogg" ? OggVorbisFile::load(path) : WavFile::load(path);
    clip.setSource(path.generic_string());
    return clip;
}

} // namespace perico
