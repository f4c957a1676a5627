/*
 * Keeps the volumes and the music switch as text in the store and sets the mixer from them.
 * GuardaVolumen stores first and then calls Aplica, which reads each value back, so the mixer
 * follows what was saved.
 */
#include "Scripts/Padres/AjustesDeSonido.h"

#include "Scripts/Otros/EnteroDeTexto.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Platform.h"

#include <algorithm>
#include <string>

namespace {

const Clave<std::string_view>& ClaveDe(perico::AudioGroup grupo) {
    return grupo == perico::AudioGroup::Voices ? ClavesGuardado::VolumenVoces
                                               : ClavesGuardado::VolumenEfectos;
}

} // namespace

int AjustesDeSonido::Volumen(perico::AudioGroup grupo) {
    const Clave<std::string_view>& clave = ClaveDe(grupo);
    const std::string texto =
        SaveOpenPlayerData::GetString(std::string(clave.nombre), std::string(clave.ausente));
    // The clamp holds a stray stored number in range, so 250 gives 100.
    return std::clamp(EnteroDeTexto::Leer(texto).value_or(100), 0, 100);
}

void AjustesDeSonido::GuardaVolumen(perico::AudioGroup grupo, int porcentaje) {
    SaveOpenPlayerData::SetString(std::string(ClaveDe(grupo).nombre),
                                  std::to_string(std::clamp(porcentaje, 0, 100)));
    Aplica();
}

bool AjustesDeSonido::ConMusica() {
    const auto& clave = ClavesGuardado::SinMusica;
    // The key records the absence of music, so the test is reversed: anything but "Yes" leaves it
    // on.
    return SaveOpenPlayerData::GetString(std::string(clave.nombre), std::string(clave.ausente)) != "Yes";
}

void AjustesDeSonido::Aplica() {
    perico::AudioMixer& mezclador = perico::Platform::current().audio();
    // The mixer takes a factor, not a percentage: a stored 40 is set as 0.4.
    for (perico::AudioGroup grupo : {perico::AudioGroup::Voices, perico::AudioGroup::Effects})
        mezclador.setGroupVolume(grupo, static_cast<float>(Volumen(grupo)) / 100.0f);
    mezclador.setGroupVolume(perico::AudioGroup::Music, ConMusica() ? 1.0f : 0.0f);
}
