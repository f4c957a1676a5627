/*
 * Speaks the name of a syllable picture that enters the trigger area and pushes it out a moment
 * later. onEnable first swaps in the recorded voices, if they are in use, so that DiceSilaba plays
 * and times those clips. Entering stores the collider and schedules the push; leaving clears
 * aplicarFuerza, which the delayed call checks before it acts.
 */
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet.h"

#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/Otros/TurnoDeVoz.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/sound/AudioPlayer.h"

#include <algorithm>

namespace {

// Seconds between the end of a name and the push out of the circle.
constexpr float pausaTrasElNombre = 0.5f;
// Up and to one side, the side drawn at random.
constexpr perico::Vec2 impulsoDerecha{2, 1};
constexpr perico::Vec2 impulsoIzquierda{-2, 1};

} // namespace

DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet::
    DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet() {
    // invoke finds the method by this string, so it must match the one used in DiceSilaba.
    registerCall(
        "impulsarSilabaDespuesDeDecirSuNombre",
        &DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet::impulsarSilabaDespuesDeDecirSuNombre);
}

void DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet::onEnable() {
    if (preparado_) return;
    preparado_ = true;
    CustomAudioCreatedByUser();
}

void DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet::CustomAudioCreatedByUser() {
    if (!VocesGrabadas::UsarGrabaciones()) return;
    // The two lists are filled by the scene and may differ in length; the surplus of the longer
    // one is left alone.
    const std::size_t voces = std::min(syllablesName.size(), audioSilabas.size());
    for (std::size_t i = 0; i < voces; ++i)
        VocesGrabadas::Reemplazar(audioSilabas[i], syllableFolder, syllablesName[i]);
}

std::optional<std::size_t>
DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet::NumeroDeImagen(std::string_view nombre) {
    auto encontrado = std::find(nombresImagenesSilabas.begin(), nombresImagenesSilabas.end(), nombre);
    if (encontrado == nombresImagenesSilabas.end()) return std::nullopt;
    // The position doubles as the index into audioSilabas: "ImageSilabaTres" gives 2.
    return static_cast<std::size_t>(encontrado - nombresImagenesSilabas.begin());
}

void DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet::onTriggerEnter2D(perico::Collider2D& other) {
    silabaUbicada = other;
    if (auto numero = NumeroDeImagen(other.objectName())) DiceSilaba(*numero);
}

// A picture without a voice (a scene that left it out) says nothing and stays.
void DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet::DiceSilaba(std::size_t numero) {
    auto* reproductor = sceneObject().getComponent<perico::AudioPlayer>();
    if (!reproductor || numero >= audioSilabas.size() || !audioSilabas[numero]) return;
    aplicarFuerza = true;
    reproductor->setClip(audioSilabas[numero]);
    // A clip of 0.8 s brings the push at 1.3 s. The push is scheduled even when the name stays
    // unsaid because another voice is speaking.
    invoke("impulsarSilabaDespuesDeDecirSuNombre", audioSilabas[numero]->length() + pausaTrasElNombre);
    reproductor->setLoop(false);
    // A syllable floating by says its name only into a quiet: it talks over no one.
    if (!TurnoDeVoz::Ocupado()) TurnoDeVoz::Dice(*reproductor);
}

void DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet::onTriggerExit2D(perico::Collider2D&) {
    // The pending call is not cancelled; it still fires, finds the flag false and does nothing.
    aplicarFuerza = false;
}

void DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet::impulsarSilabaDespuesDeDecirSuNombre() {
    if (!aplicarFuerza) return;
    const bool derecha = engine().platform().random().range(0, 2) == 1;
    perico::Collider2D* silaba = silabaUbicada.get();
    // The collider may be gone by now or have no rigid body; either way there is no push.
    perico::RigidBody2D* cuerpo = silaba ? silaba->attachedRigidBody() : nullptr;
    if (cuerpo) cuerpo->addForce(derecha ? impulsoDerecha : impulsoIzquierda);
}
