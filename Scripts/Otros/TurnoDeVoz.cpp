#include "Scripts/Otros/TurnoDeVoz.h"

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/AudioPlayer.h"

#include <algorithm>

namespace {

// A waiting clip looks again after this long: a few frames, never heard as a gap.
constexpr float otraMirada = 0.1f;

} // namespace

void TurnoDeVoz::Anota(std::vector<perico::Ref<perico::AudioPlayer>>& lista, perico::AudioPlayer& voz) {
    // Only voices still playing matter; the rest (ended, or gone with their scene) leave.
    std::erase_if(lista, [](const perico::Ref<perico::AudioPlayer>& v) { return !v || !v->isPlaying(); });
    voz.play();
    lista.emplace_back(voz);
}

bool TurnoDeVoz::AlgunaSuena(const std::vector<perico::Ref<perico::AudioPlayer>>& lista) {
    return std::any_of(lista.begin(), lista.end(),
                       [](const perico::Ref<perico::AudioPlayer>& v) { return v && v->isPlaying(); });
}

void TurnoDeVoz::Dice(perico::AudioPlayer& voz) {
    Anota(voces_, voz);
}

void TurnoDeVoz::DiceGuia(perico::AudioPlayer& voz) {
    Anota(guias_, voz);
}

bool TurnoDeVoz::Ocupado() {
    return AlgunaSuena(voces_) || AlgunaSuena(guias_);
}

bool TurnoDeVoz::EsperaSuTurno(perico::Behaviour& quien, const std::string& llamada) {
    // Its own voice is the timeline's to cut or follow; only another's makes it wait.
    const perico::SceneObject& propio = quien.sceneObject();
    auto otra = [&propio](const perico::Ref<perico::AudioPlayer>& v) {
        return v && v->isPlaying() && &v->sceneObject() != &propio;
    };
    if (std::none_of(voces_.begin(), voces_.end(), otra) && std::none_of(guias_.begin(), guias_.end(), otra))
        return false;
    quien.invoke(llamada, otraMirada);
    return true;
}

void TurnoDeVoz::CallaGuias() {
    for (const auto& guia : guias_)
        if (guia) guia->stop();
    guias_.clear();
}
