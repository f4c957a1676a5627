/*
 * Says a word through a chain of delayed calls. Each step plays one syllable, appends its text and
 * schedules the next step by name; a word with its own recording plays that single clip instead,
 * while a timer writes the letters. Both paths end in activaColliderPalabrasFormadas and then
 * bloqueaEntrarASwitch, which undo the hold that the press put on the scene. That hold lives in
 * two static strings shared with other classes, one for interaction and one for the pause, so a
 * path that skipped the release would leave it standing.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/DiceNameAtocarPalabraFormada.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/AyudasEscribir.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ParteDeEscena.h"
#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/Otros/TurnoDeVoz.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <array>
#include <stdexcept>

namespace {

// Bounds the chain: each syllable needs its own entry in miembros and its own registered step.
constexpr std::size_t silabasMaximas = 5;

void OrdenDeInteraccion(std::string_view orden) {
    mensajesParaMostrarAlCargarEscena::activaOdesactivaInteraccionConBotones = orden;
}

void EstadoDePausa(std::string_view estado) {
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = estado;
}

// Member k of the chain, 1-based, by the name it is scheduled under.
constexpr std::array<const char*, silabasMaximas> miembros{
    "playAudioSilabaUnoPalabra",    "playAudioSilabaDosPalabra",   "playAudioSilabaTresPalabra",
    "playAudioSilabaCuatroPalabra", "playAudioSilabaCincoPalabra",
};

} // namespace

// Every name handed to invoke in this class is registered here; the names must match exactly,
// since the steps are scheduled by text.
DiceNameAtocarPalabraFormada::DiceNameAtocarPalabraFormada() {
    registerCall(miembros[0], &DiceNameAtocarPalabraFormada::playAudioSilabaUnoPalabra);
    registerCall(miembros[1], &DiceNameAtocarPalabraFormada::playAudioSilabaDosPalabra);
    registerCall(miembros[2], &DiceNameAtocarPalabraFormada::playAudioSilabaTresPalabra);
    registerCall(miembros[3], &DiceNameAtocarPalabraFormada::playAudioSilabaCuatroPalabra);
    registerCall(miembros[4], &DiceNameAtocarPalabraFormada::playAudioSilabaCincoPalabra);
    registerCall("ShowTextByAudioPlay", &DiceNameAtocarPalabraFormada::ShowTextByAudioPlay);
    registerCall("activaColliderPalabrasFormadas",
                 &DiceNameAtocarPalabraFormada::activaColliderPalabrasFormadas);
    registerCall("bloqueaEntrarASwitch", &DiceNameAtocarPalabraFormada::bloqueaEntrarASwitch);
}

void DiceNameAtocarPalabraFormada::awake() {
    const perico::SceneObject& palabra = sceneObject();
    boton_ = ParteDeEscena::Requerida(palabra.getComponent<perico::Button>(), palabra, "button");
    for (perico::AudioPlayer* reproductor : palabra.getComponentsInChildren<perico::AudioPlayer>(true))
        reproductores_.emplace_back(*reproductor);
    if (reproductores_.size() < 2)
        throw std::logic_error("'" + palabra.name() + "' needs two audio players to say its syllables");
}

void DiceNameAtocarPalabraFormada::onEnable() {
    // The set-up below runs on the first enabling only, so the case is applied and the recording
    // looked up once.
    if (habilitado_) return;
    habilitado_ = true;
    // Changes the syllables in place, before any step writes them or joins them into word.
    AyudasEscribir::AplicaCaso(silabasPalabraTerminada);
    CustomAudioCreatedByUser();
}

void DiceNameAtocarPalabraFormada::update() {
    // With no value from the shared order the button keeps its last state, so the hold outlasts
    // the moment it was ordered.
    if (std::optional<bool> usable = SenalesCompartidas::usableSegunOrden()) boton_->setInteractable(*usable);
}

void DiceNameAtocarPalabraFormada::ReproduceAudioPalabraAlTocarImagen() {
    InstruccionHablada::CedeLaPalabra();
    OrdenDeInteraccion(SenalesCompartidas::DesactivarInterraccion);
    EstadoDePausa(SenalesCompartidas::Pausa);
    if (isThereCustomAudio)
        PlayCustomWordAudio();
    else
        playAudioSilabaUnoPalabra();
}

// Looks the recording up by the text on display, so it has to run before a press, which empties
// that text. On success player 0 already holds the clip that PlayCustomWordAudio plays.
void DiceNameAtocarPalabraFormada::CustomAudioCreatedByUser() {
    if (!VocesGrabadas::UsarGrabaciones() || !textoPalabraFormada) return;
    wordFolder = ClavesGuardado::carpetaPalabras;
    isThereCustomAudio = VocesGrabadas::Reemplazar(Reproductor(0), wordFolder, textoPalabraFormada->text());
}

void DiceNameAtocarPalabraFormada::PlayCustomWordAudio() {
    // The word and its pace are worked out on the first press and kept. A clip of 1.2 s for a word
    // of 4 letters gives 0.3 s per letter; a word without letters gets 0 instead of a division by
    // zero.
    if (word.empty()) {
        for (const std::string& silaba : silabasPalabraTerminada)
            word += silaba;
        const std::size_t letras = AyudasEscribir::Caracteres(word);
        speedShowText =
            letras ? AyudasEscribir::Largo(Reproductor(0).clip()) / static_cast<float>(letras) : 0;
    }
    TurnoDeVoz::Dice(Reproductor(0));
    textoPalabraFormada.require().setText("");
    ShowTextByAudioPlay();
}

void DiceNameAtocarPalabraFormada::ShowTextByAudioPlay() {
    perico::Text& texto = textoPalabraFormada.require();
    // The text shown is its own progress mark. For a word of 4 letters, calls one to four add the
    // letters at 0 to 3; the fifth finds the lengths equal, resets the counter for the next press
    // and schedules the release.
    if (AyudasEscribir::Caracteres(texto.text()) >= AyudasEscribir::Caracteres(word)) {
        letterCounter = 0;
        invoke("activaColliderPalabrasFormadas", 0.1f);
        return;
    }
    texto.setText(texto.text() + AyudasEscribir::Caracter(word, static_cast<std::size_t>(letterCounter)));
    invoke("ShowTextByAudioPlay", speedShowText);
    ++letterCounter;
}

void DiceNameAtocarPalabraFormada::playAudioSilabaUnoPalabra() {
    playAudioSilaba(1);
}
void DiceNameAtocarPalabraFormada::playAudioSilabaDosPalabra() {
    playAudioSilaba(2);
}
void DiceNameAtocarPalabraFormada::playAudioSilabaTresPalabra() {
    playAudioSilaba(3);
}
void DiceNameAtocarPalabraFormada::playAudioSilabaCuatroPalabra() {
    playAudioSilaba(4);
}
void DiceNameAtocarPalabraFormada::playAudioSilabaCincoPalabra() {
    playAudioSilaba(5);
}

// Odd syllables on the first player, even ones on the second, so that a syllable
// may start before the one before it has ended without cutting it off.
void DiceNameAtocarPalabraFormada::playAudioSilaba(std::size_t k) {
    // The chain counts syllables from 1, the vectors from 0. Clips and texts must run in parallel,
    // because at() throws when either list is too short.
    const std::size_t i = k - 1;
    perico::Text& texto = textoPalabraFormada.require();
    // Only the first step empties the text, so a repeated press writes the word afresh and later
    // steps add to it.
    if (k == 1) texto.setText("");
    perico::AudioPlayer& reproductor = Reproductor(k % 2 == 1 ? 0 : 1);
    const auto& clip = audioSilabasPalabra.at(i);
    reproductor.setVolume(AyudasEscribir::ValorDe(volumenDeCadaSilaba, i, 1));
    reproductor.setClip(clip);
    TurnoDeVoz::Dice(reproductor);
    texto.setText(texto.text() + silabasPalabraTerminada.at(i));
    const float largo = AyudasEscribir::Largo(clip);
    // As miembros counts from 0, miembros[k] is the step after syllable k. With three clips, k = 2
    // schedules miembros[2], the third syllable, and k = 3 goes to the release. A clip of 0.6 s
    // with an overlap of 0.1 s starts the next one after 0.5 s; the last clip is waited out in
    // full.
    if (k < silabasMaximas && audioSilabasPalabra.size() > k)
        invoke(miembros[k], largo - AyudasEscribir::ValorDe(retrasoNextSilaba, i, 0));
    else
        invoke("activaColliderPalabrasFormadas", largo);
}

void DiceNameAtocarPalabraFormada::activaColliderPalabrasFormadas() {
    OrdenDeInteraccion(SenalesCompartidas::ActivarInterraccion);
    EstadoDePausa(SenalesCompartidas::NoPausa);
    // The releasing values stand for 0.1 s, giving the update methods that read them time to act,
    // before bloqueaEntrarASwitch replaces them.
    invoke("bloqueaEntrarASwitch", 0.1f);
}

void DiceNameAtocarPalabraFormada::bloqueaEntrarASwitch() {
    OrdenDeInteraccion(SenalesCompartidas::NoHaceNada);
    EstadoDePausa(SenalesCompartidas::Null);
}

perico::AudioPlayer& DiceNameAtocarPalabraFormada::Reproductor(std::size_t indice) const {
    return reproductores_.at(indice).require();
}
