#include "Scenes/Common/Sounds.h"

#include "Scripts/Contenido/VozIncorporada.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFile.h"
#include "platform/files/AssetFolder.h"

#include <map>

namespace {

// A clip is named after its file ("ma.ogg" is "ma"), as the events file reports it.
Sounds::Clip loaded(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, std::weak_ptr<const perico::AudioClip>> cache;
    if (auto known = cache[file].lock()) return known;
    auto shared = std::make_shared<const perico::AudioClip>(perico::AudioFile::load(file));
    cache[file] = shared;
    return shared;
}

} // namespace

Sounds::Clip Sounds::effect(const std::string& name) {
    return loaded(perico::AssetFolder::generated() / "sounds" / (name + ".ogg"));
}

Sounds::Clip Sounds::voice(const VozIncorporada& voice) { return loaded(voice.archivo()); }
