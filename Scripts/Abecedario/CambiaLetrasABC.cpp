/*
 * Holds one current index, contadorCambiaLetras, and keeps the rest in step with it: the big
 * letter, the white guide letter, the slider, the voice, the picture and the stored position.
 * start restores the index, and the slider and both arrows then change it through CambiaLetra.
 * Voices are followed by timers: Dice plans Calla for the end of the clip and MuestraDibujo plans
 * OcultaDibujo, so a new letter has to cancel what the one before had planned.
 */
#include "Scripts/Abecedario/CambiaLetrasABC.h"

#include "Scripts/Abecedario/DibujarLetrasABC.h"
#include "Scripts/Abecedario/DrawPathChecker.h"
#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/animation/AnimationController.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Between the first letter's voice and the instruction.
constexpr float pausaAntesDeInstruccion = 0.4f;

// An index outside the list or an empty entry is passed over, so a list with gaps does no harm.
void Activa(std::vector<perico::Ref<perico::SceneObject>>& letras, int indice, bool activa) {
    if (indice < 0 || indice >= static_cast<int>(letras.size())) return;
    if (perico::SceneObject* letra = letras[static_cast<std::size_t>(indice)].get()) letra->setActive(activa);
}

} // namespace

// invoke and cancelInvoke find a method by its name, so each method that is timed must be
// registered under the very string used there.
CambiaLetrasABC::CambiaLetrasABC() {
    registerCall("OcultaDibujo", &CambiaLetrasABC::OcultaDibujo);
    registerCall("DiceInstruccion", &CambiaLetrasABC::DiceInstruccion);
    registerCall("Calla", &CambiaLetrasABC::Calla);
}

// Counts the small letters whichever case is shown, so both lists should be equally long. An empty
// list gives -1.
int CambiaLetrasABC::Ultima() const {
    return static_cast<int>(letras_abc.size()) - 1;
}

// Callers must test for null: then no big letter changes, while the guide, voice and slider still
// do.
std::vector<perico::Ref<perico::SceneObject>>* CambiaLetrasABC::LetrasDelCaso() {
    std::string caso =
        SaveOpenPlayerData::GetString(std::string(ClavesGuardado::MayusculaOminuscula.nombre), "");
    if (caso == "Minuscula") return &letras_abc;
    if (caso == "Mayuscula") return &letrasABC;
    return nullptr;
}

perico::Text& CambiaLetrasABC::Guia(int indice) const {
    perico::SceneObject& tira = ContenedorABCguia.require();
    perico::Text* texto = tira.child(static_cast<std::size_t>(indice)).getComponent<perico::Text>();
    if (!texto) throw std::logic_error("guide letter " + std::to_string(indice) + " has no text");
    return *texto;
}

// A stored index beyond the alphabet (a shorter alphabet, a damaged record) opens at
// the nearest letter instead of failing.
void CambiaLetrasABC::start() {
    // With 27 letters a stored 40 becomes 26. The inner max keeps the upper bound from being -1
    // for an empty list, as clamp needs a range in order.
    int c = std::clamp(SaveOpenPlayerData::GetInt(claveGuardaPosicionUltimoElementoUsado), 0,
                       std::max(0, Ultima()));
    contadorCambiaLetras = c;
    if (auto* letras = LetrasDelCaso()) {
        perico::Ref<perico::SceneObject>& contenedor =
            letras == &letras_abc ? contenedorLetras_abc : contenedorLetrasABC;
        contenedor.require().setActive(true);
        Activa(*letras, c, true);
    }
    // The colour is read before the letter turns white; it is needed to restore the letter when
    // the child moves on.
    colorLetraGuia = Guia(c).color();
    Guia(c).setColor(perico::Color::white());
    // Without a notification, placing the slider does not count as a move by the child.
    sliderMoveLetters.require().setValueWithoutNotify(static_cast<float>(c));
    // Must come before Reproduce, which reads the clips and picture flags gathered here.
    CustomAudioCreatedByUser();
    Reproduce(c);
    if (vozInstruccion && !instruccionDicha) {
        const bool conVoz = static_cast<std::size_t>(c) < audioClipLetras.size() && audioClipLetras[c];
        // After a first voice of 1.5 seconds the instruction is due at 1.9; with no voice, at 0.4.
        invoke("DiceInstruccion", (conVoz ? audioClipLetras[c]->length() : 0) + pausaAntesDeInstruccion);
    }
}

// A child who moved on to another letter first hears that letter out.
void CambiaLetrasABC::DiceInstruccion() {
    perico::AudioPlayer* reproductor = Reproductor();
    if (!reproductor) return;
    if (reproductor->isPlaying()) {
        invoke("DiceInstruccion", pausaAntesDeInstruccion);
        return;
    }
    // Set only when the instruction really starts, so leaving the board earlier lets the next
    // visit try again.
    instruccionDicha = true;
    Dice(vozInstruccion);
}

void CambiaLetrasABC::Dice(const std::shared_ptr<const perico::AudioClip>& voz) {
    perico::AudioPlayer* reproductor = Reproductor();
    if (!reproductor) return;
    reproductor->setClip(voz);
    // A Calla left over from the voice before would stop the parrot's talking in the middle of
    // this one.
    cancelInvoke("Calla");
    CambiaAnimSpeak(voz != nullptr);
    if (!voz) return;
    reproductor->play();
    invoke("Calla", voz->length());
}

void CambiaLetrasABC::Calla() {
    CambiaAnimSpeak(false);
}

void CambiaLetrasABC::CambiaAnimSpeak(bool hablando) const {
    if (!perico) return;
    if (auto* animador = perico->getComponent<perico::AnimationController>())
        animador->setBool("AnimSpeak", hablando);
}

void CambiaLetrasABC::CustomAudioCreatedByUser() {
    std::size_t guias = ContenedorABCguia.require().childCount();
    audioClipLetras.assign(guias, nullptr);
    conDibujo_.assign(guias, false);
    for (std::size_t i = 0; i < guias; ++i) {
        audioClipLetras[i] = VocesGrabadas::Buscar(otherSoundsFolder, Guia(static_cast<int>(i)).text());
        // A recording ends the turn here with the picture flag still false, so the built-in word's
        // picture never goes with a parent's voice.
        if (audioClipLetras[i] || i >= vocesLetras.size()) continue;
        audioClipLetras[i] = vocesLetras[i];
        conDibujo_[i] = i < dibujosLetras.size() && dibujosLetras[i];
    }
}

perico::AudioPlayer* CambiaLetrasABC::Reproductor() const {
    return sceneObject().getComponent<perico::AudioPlayer>();
}

void CambiaLetrasABC::MuestraDibujo(int indice, float segundos) {
    // Also cancels the old timer, which could otherwise hide the new picture too early.
    OcultaDibujo();
    if (indice < 0 || static_cast<std::size_t>(indice) >= conDibujo_.size() || !conDibujo_[indice]) return;
    dibujosLetras[static_cast<std::size_t>(indice)]->setActive(true);
    dibujoMostrado_ = indice;
    invoke("OcultaDibujo", segundos);
}

void CambiaLetrasABC::OcultaDibujo() {
    cancelInvoke("OcultaDibujo");
    if (dibujoMostrado_ >= 0)
        if (perico::SceneObject* dibujo = dibujosLetras[static_cast<std::size_t>(dibujoMostrado_)].get())
            dibujo->setActive(false);
    dibujoMostrado_ = -1;
}

void CambiaLetrasABC::Reproduce(int indice) {
    if (indice < 0 || indice >= static_cast<int>(audioClipLetras.size())) return;
    const auto& clip = audioClipLetras[static_cast<std::size_t>(indice)];
    if (!Reproductor()) return;
    // An empty entry is silence: the letter before stops too, and its picture goes.
    MuestraDibujo(indice, clip ? clip->length() : 0);
    Dice(clip);
}

void CambiaLetrasABC::CambiaLetra(int n) {
    if (n < 0 || n > Ultima()) return;
    const int c = contadorCambiaLetras;
    if (drawVerifier) drawVerifier->Reset();
    if (pizarra) pizarra->EraseDraw();
    if (auto* letras = LetrasDelCaso()) {
        Activa(*letras, c, false);
        Activa(*letras, n, true);
    }
    // The old colour goes back before the new one is read. If n is the current letter, this order
    // keeps white from being saved as its normal colour.
    Guia(c).setColor(colorLetraGuia);
    colorLetraGuia = Guia(n).color();
    Guia(n).setColor(perico::Color::white());
    Reproduce(n);
    contadorCambiaLetras = n;
    sliderMoveLetters.require().setValueWithoutNotify(static_cast<float>(n));
    SaveOpenPlayerData::SetInt(claveGuardaPosicionUltimoElementoUsado, n);
}

void CambiaLetrasABC::MoveLettersWithSlider() {
    // Drops the fraction: 4.9 still means letter 4.
    CambiaLetra(static_cast<int>(std::trunc(sliderMoveLetters.require().value())));
}

void CambiaLetrasABC::MoverAbcDerecha() {
    if (contadorCambiaLetras >= Ultima()) return;
    CambiaLetra(contadorCambiaLetras + 1);
}

void CambiaLetrasABC::MoverAbcIzquierda() {
    if (contadorCambiaLetras <= 0) return;
    CambiaLetra(contadorCambiaLetras - 1);
}
