#include "Scenes/Common/Sounds.h"

#include "Scripts/Contenido/VozIncorporada.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFile.h"
#include "platform/core/Platform.h"
#include "platform/files/AssetFolder.h"

#include <map>
#include <stdexcept>

namespace {

// A damaged built-in sound is skipped, as a damaged recording is: it plays as a
// silent clip of its name, and the log says which file to restore.
perico::AudioClip readable(const std::filesystem::path& file) {
    try {
        return perico::AudioFile::load(file);
    } catch (const std::runtime_error& error) {
        perico::Platform::current().log().error("the sound " + file.string() + " cannot be played (" +
                                                error.what() +
                                                "); it is skipped. Reinstall the app to restore it.");
        return perico::AudioClip::silent(file.stem().string(), 1, 1, 22050);
    }
}

// A clip is named after its file ("ma.ogg" is "ma"), as the events file reports it.
Sounds::Clip loaded(const std::filesystem::path& file, perico::AudioGroup group) {
    static std::map<std::filesystem::path, std::weak_ptr<const perico::AudioClip>> cache;
    if (auto known = cache[file].lock()) return known;
    perico::AudioClip clip = readable(file);
    clip.setGroup(group);
    auto shared = std::make_shared<const perico::AudioClip>(std::move(clip));
    cache[file] = shared;
    return shared;
}

} // namespace

Sounds::Clip Sounds::effect(const std::string& name) {
    // The soundtrack has the music's switch; every other generated sound is an effect.
    const perico::AudioGroup group = name == music ? perico::AudioGroup::Music : perico::AudioGroup::Effects;
    return loaded(perico::AssetFolder::generated() / "sounds" / (name + ".ogg"), group);
}

Sounds::Clip Sounds::voice(const VozIncorporada& voice) {
    return loaded(voice.archivo(), perico::AudioGroup::Voices);
}
