/*
 * Runs the touch stage as a chain of delayed calls watched over by per-frame checks. A question
 * waits for its turn to speak, plays the opening clip, then the syllable, and then frees the
 * buttons, each spoken step timing the next by its clip's length. Touches arrive as a name in a
 * class-wide string, which update compares with the two buttons that answer the current question.
 * SayNameNextSilaba decides both what is asked and what is right, while preguntando_ and
 * siguientePendiente_ mark the times when a touch does not count.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/PreguntaElNombreDeLasSilabasQueDebeTocar.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/BotonSegunPausa.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ParteDeEscena.h"
#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Otros/PressButtonEffect.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/Otros/SonidosDeRespuesta.h"
#include "Scripts/Otros/TurnoDeVoz.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/math/Lerp.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <limits>
#include <numeric>

namespace {

// Also the index of the last button, so ultimaPregunta - k is the mirror of k: question 2 accepts
// buttons 2 and 7.
constexpr std::uint8_t ultimaPregunta = PreguntaElNombreDeLasSilabasQueDebeTocar::numeroDeSilabas - 1;

perico::Button& BotonDe(const perico::SceneObject& objeto) {
    return ParteDeEscena::Requerida(objeto.getComponent<perico::Button>(), objeto, "button");
}

} // namespace

PreguntaElNombreDeLasSilabasQueDebeTocar::PreguntaElNombreDeLasSilabasQueDebeTocar() {
    // Delayed calls name their method by text, so a name registered here must match the one given
    // to invoke, cancelInvoke or isInvoking.
    registerCall("TocaPericoPreguntaSilabaOrdenar",
                 &PreguntaElNombreDeLasSilabasQueDebeTocar::TocaPericoPreguntaSilabaOrdenar);
    registerCall("PreguntaEnSuTurno", &PreguntaElNombreDeLasSilabasQueDebeTocar::PreguntaEnSuTurno);
    registerCall("PlayAudioSilanbaAtocar", &PreguntaElNombreDeLasSilabasQueDebeTocar::PlayAudioSilanbaAtocar);
    registerCall("ActivaColliderCaritaAlterminarDePreguntar",
                 &PreguntaElNombreDeLasSilabasQueDebeTocar::ActivaColliderCaritaAlterminarDePreguntar);
    registerCall("animPericoSinMove", &PreguntaElNombreDeLasSilabasQueDebeTocar::animPericoSinMove);
    registerCall("ActivaScreenTerminaPrueba",
                 &PreguntaElNombreDeLasSilabasQueDebeTocar::ActivaScreenTerminaPrueba);
    registerCall("DejaDeActivarDesactivarInteraccionConUsuario",
                 &PreguntaElNombreDeLasSilabasQueDebeTocar::DejaDeActivarDesactivarInteraccionConUsuario);
}

void PreguntaElNombreDeLasSilabasQueDebeTocar::awake() {
    const perico::SceneObject& carita = sceneObject();
    boton_ = BotonDe(carita);
    voz_ = ParteDeEscena::Requerida(carita.getComponent<perico::AudioPlayer>(), carita, "audio player");
    for (std::size_t i = 0; i < numeroDeSilabas; ++i)
        posSilabasQueDebeTocar[i] = Silaba(i).transform().position();
}

void PreguntaElNombreDeLasSilabasQueDebeTocar::onEnable() {
    // A later activation must not shuffle the buttons again or start another question.
    if (habilitado_) return;
    habilitado_ = true;
    menu_.Empieza();
    CustomAudioCreatedByUser();
    posRandomSilabasPreguntadasEnSeccionOrdenar();
    PreguntaEnSuTurno();
}

void PreguntaElNombreDeLasSilabasQueDebeTocar::update() {
    VigilaMenuDeOpciones();
    BotonSegunPausa::Aplicar(*boton_);
    ComprobadorDeSilabaCorrectaAprende();
    // Comes after the judging, so a button touched rightly begins to shrink in the same frame.
    if (animar) AnimaSilabaDesaparece();
}

void PreguntaElNombreDeLasSilabasQueDebeTocar::CustomAudioCreatedByUser() {
    if (!VocesGrabadas::UsarGrabaciones()) return;
    // Five clips serve ten buttons, because questions 5 to 9 reuse them in reverse.
    for (std::size_t i = 0; i < silabasDistintas; ++i) {
        const perico::SceneObject& silaba = Silaba(i);
        const auto& texto = ParteDeEscena::TextoHijo(silaba);
        VocesGrabadas::Reemplazar(AudioSilaba.at(i), syllableFolder, texto.text());
    }
    VocesGrabadas::Reemplazar(AudioDondeDice, ClavesGuardado::carpetaOtrosSonidos, nombreDondeDice);
}

// Each button goes to one of the places the buttons held, each place used once.
void PreguntaElNombreDeLasSilabasQueDebeTocar::posRandomSilabasPreguntadasEnSeccionOrdenar() {
    // Holds the places still free. A draw of 3 gives button 0 place 3; another 3 then gives button
    // 1 place 4, since the list has closed up.
    std::vector<std::size_t> libres(numeroDeSilabas);
    std::iota(libres.begin(), libres.end(), 0);
    perico::Random& azar = engine().platform().random();
    for (std::size_t i = 0; i < numeroDeSilabas; ++i) {
        const auto elegido = static_cast<std::size_t>(azar.range(0, static_cast<int>(libres.size())));
        Silaba(i).transform().setPosition(posSilabasQueDebeTocar[libres[elegido]]);
        libres.erase(libres.begin() + static_cast<std::ptrdiff_t>(elegido));
    }
}

// The stage asks by itself when nothing else is being said; the child's touch asks at once.
void PreguntaElNombreDeLasSilabasQueDebeTocar::PreguntaEnSuTurno() {
    // While the turn is awaited siguientePendiente_ keeps its value, so after a right answer
    // touches go on being discarded until the next question really starts.
    if (TurnoDeVoz::EsperaSuTurno(*this, "PreguntaEnSuTurno")) return;
    TocaPericoPreguntaSilabaOrdenar();
}

void PreguntaElNombreDeLasSilabasQueDebeTocar::TocaPericoPreguntaSilabaOrdenar() {
    InstruccionHablada::CedeLaPalabra();
    // A question is always asked from its start: what is left of an earlier one goes.
    CancelaPregunta();
    // Must follow CancelaPregunta, which clears this flag; otherwise touches would count while the
    // question is spoken.
    preguntando_ = true;
    EnviaPausa(SenalesCompartidas::Pausa);
    HabilitaBotonesSilabas();
    BanderasPerico(true, false, false);
    boton_->setInteractable(false);
    // With no clip the length is 0, so the syllable follows without a wait.
    invoke("PlayAudioSilanbaAtocar", Reproduce(AudioDondeDice));
}

float PreguntaElNombreDeLasSilabasQueDebeTocar::SilencioPorDelante() const {
    // The flags cover a question being spoken and the gap after a right answer. The isInvoking
    // checks cover a scheduled question or finish screen when neither flag is set, as after the
    // tenth answer.
    const bool ocupada = preguntando_ || siguientePendiente_ || isInvoking("PreguntaEnSuTurno") ||
                         isInvoking("ActivaScreenTerminaPrueba");
    return ocupada ? 0 : std::numeric_limits<float>::infinity();
}

// The syllable buttons come in switched off; the first question switches them on.
void PreguntaElNombreDeLasSilabasQueDebeTocar::HabilitaBotonesSilabas() {
    for (std::size_t i = 0; i < numeroDeSilabas; ++i) {
        const perico::SceneObject& silaba = Silaba(i);
        perico::Button& boton = BotonDe(silaba);
        // A button already on is passed over, so repeating a question leaves its picture as it is.
        if (boton.enabled()) continue;
        boton.setEnabled(true);
        if (auto* efecto = silaba.getComponent<PressButtonEffect>()) efecto->setEnabled(true);
        if (perico::Image* imagen = boton.targetGraphic().get(); imagen && boton.highlightedPicture())
            imagen->setPicture(boton.highlightedPicture());
    }
}

void PreguntaElNombreDeLasSilabasQueDebeTocar::PlayAudioSilanbaAtocar() {
    const std::uint8_t k = SayNameNextSilaba;
    // A question still being spoken when the last one was answered (the options
    // menu can release the buttons mid-question) has no syllable left to say.
    if (k > ultimaPregunta) return;
    // The second half runs back through the clips: question 5 plays clip 4 and question 9 plays
    // clip 0.
    const std::size_t silaba = k < silabasDistintas ? k : ultimaPregunta - k;
    invoke("ActivaColliderCaritaAlterminarDePreguntar", Reproduce(AudioSilaba.at(silaba)));
}

void PreguntaElNombreDeLasSilabasQueDebeTocar::ActivaColliderCaritaAlterminarDePreguntar() {
    // From here a touch counts as an answer.
    preguntando_ = false;
    BanderasPerico(false, false, false);
    EnviaPausa(SenalesCompartidas::NoPausa);
}

// Every touch is judged once, in the first frame after it, against the question
// that has been asked; a touch that gets through while a question is still being
// asked, or before the next one, is not an answer.
void PreguntaElNombreDeLasSilabasQueDebeTocar::ComprobadorDeSilabaCorrectaAprende() {
    // With the counter at 10, CopiaTocada would ask for a button past the end of the list.
    if (SayNameNextSilaba > ultimaPregunta) return;
    std::string& tocada = NameSilabaTocadaAprende;
    if (tocada.empty()) return;
    if (preguntando_ || siguientePendiente_) {
        // Dropped rather than kept, or it would be judged as soon as the question ended.
        tocada.clear();
        return;
    }
    if (const int copia = CopiaTocada(tocada); copia >= 0) {
        SonidosDeRespuesta::Correcta();
        // Must run before the counter goes up, since it uses the number of the question just
        // answered to tell whether another follows.
        animPericoSi();
        animar = true;
        time = 0;
        numeroDeSilabaParaAnimarDesaparece = copia;
        IncrementaValorSayNameNextSilaba();
    } else {
        animPericoNo();
        ++ControlDeAprendizaje::mistakesCounter;
        SonidosDeRespuesta::Equivocada();
    }
    tocada.clear();
    // Reached with the counter at 10 only on the touch that raised it, because later frames return
    // at the top; the finish screen is thus scheduled once.
    if (SayNameNextSilaba > ultimaPregunta) invoke("ActivaScreenTerminaPrueba", 1);
}

// Either copy is accepted because each pair is asked twice. Question 5 asks for the pair of
// question 4 again, and the copy left may be button 4 or button 5.
int PreguntaElNombreDeLasSilabasQueDebeTocar::CopiaTocada(const std::string& nombre) const {
    const std::size_t k = SayNameNextSilaba;
    if (nombre == Silaba(k).name()) return static_cast<int>(k);
    if (nombre == Silaba(ultimaPregunta - k).name()) return static_cast<int>(ultimaPregunta - k);
    return -1;
}

void PreguntaElNombreDeLasSilabasQueDebeTocar::animPericoSi() {
    // Question 9 has no successor, so it gets only the nod.
    if (SayNameNextSilaba < ultimaPregunta) {
        siguientePendiente_ = true;
        invoke("PreguntaEnSuTurno", 1);
    }
    BanderasPerico(false, true, false);
}

// The counter and the pause state stay as they are, so the same question remains open for another
// try.
void PreguntaElNombreDeLasSilabasQueDebeTocar::animPericoNo() {
    invoke("animPericoSinMove", 1.35f);
    BanderasPerico(false, false, true);
}

void PreguntaElNombreDeLasSilabasQueDebeTocar::animPericoSinMove() {
    BanderasPerico(false, false, false);
}

void PreguntaElNombreDeLasSilabasQueDebeTocar::IncrementaValorSayNameNextSilaba() {
    ++SayNameNextSilaba;
    EnviaPausa(SenalesCompartidas::Pausa);
}

void PreguntaElNombreDeLasSilabasQueDebeTocar::AnimaSilabaDesaparece() {
    // The scale shrinks from its current value by a growing share, so it speeds up. At 0.02 s a
    // frame the share is 0.04, 0.08, 0.12 and a scale of 1 goes to 0.96, 0.88, 0.78. Below 0.05
    // the button is switched off.
    time += 2 * deltaTime();
    perico::SceneObject& silaba = Silaba(static_cast<std::size_t>(numeroDeSilabaParaAnimarDesaparece));
    perico::Transform& escala = silaba.transform();
    escala.setLocalScale(perico::Lerp::clamped(escala.localScale(), perico::Vec3{0, 0, 0}, time));
    if (escala.localScale().x >= 0.05f) return;
    animar = false;
    silaba.setActive(false);
}

void PreguntaElNombreDeLasSilabasQueDebeTocar::ActivaScreenTerminaPrueba() {
    if (SayNameNextSilaba <= ultimaPregunta) return;
    // The settings button may be left unset in the scene; the finish screen must be set.
    if (BotonAjustePalnetAprende) BotonAjustePalnetAprende->setActive(false);
    boton_->setInteractable(false);
    BanderasPerico(false, false, false);
    PantallaTerminoTestAprende->setActive(true);
    sceneObject().setActive(false);
}

// Undoes nothing, as the buttons hold the last signal they saw; it just ends the repeating of that
// signal every frame.
void PreguntaElNombreDeLasSilabasQueDebeTocar::DejaDeActivarDesactivarInteraccionConUsuario() {
    EscribePausa(SenalesCompartidas::Null);
}

void PreguntaElNombreDeLasSilabasQueDebeTocar::EnviaPausa(std::string_view estado) {
    EscribePausa(estado);
    invoke("DejaDeActivarDesactivarInteraccionConUsuario", 0.2f);
}

// The stage's signals go through the same watcher that reports the menu's changes; one written
// past it would be unknown to that watcher.
void PreguntaElNombreDeLasSilabasQueDebeTocar::EscribePausa(std::string_view estado) {
    menu_.Escribe(estado);
}

// The options menu writes "Pausa" when it opens and "NoPausa" when it closes. A
// question it interrupts is dropped, and asked again from its start when the menu
// closes; the menu's "NoPausa" must not free the buttons in the middle of a question.
void PreguntaElNombreDeLasSilabasQueDebeTocar::VigilaMenuDeOpciones() {
    const VigiaMenuDeOpciones::Cambio cambio = menu_.Mira();
    const bool ocupada = preguntando_ || siguientePendiente_;
    if (cambio == VigiaMenuDeOpciones::Cambio::Abierto && ocupada) {
        CancelaPregunta();
        // CancelaPregunta drops only the delayed steps, so the clip already playing is stopped
        // here.
        voz_->stop();
        BanderasPerico(false, false, false);
        // CancelaPregunta has cleared both flags, so this one carries the interruption over until
        // the menu closes.
        interrumpida_ = true;
    } else if (cambio == VigiaMenuDeOpciones::Cambio::Cerrado && (interrumpida_ || ocupada)) {
        interrumpida_ = false;
        PreguntaEnSuTurno();
    }
}

// The return to "Null", the end of the head shake and the finish screen stay scheduled, since they
// are not steps of a question.
void PreguntaElNombreDeLasSilabasQueDebeTocar::CancelaPregunta() {
    cancelInvoke("PlayAudioSilanbaAtocar");
    cancelInvoke("ActivaColliderCaritaAlterminarDePreguntar");
    cancelInvoke("PreguntaEnSuTurno");
    preguntando_ = false;
    siguientePendiente_ = false;
}

// Callers raise at most one flag, and writing all three clears whatever gesture came before.
void PreguntaElNombreDeLasSilabasQueDebeTocar::BanderasPerico(bool habla, bool si, bool no) const {
    // A scene without the parrot still runs the stage.
    if (!animsPerico) return;
    auto& animador = ParteDeEscena::Requerida(animsPerico->getComponent<perico::AnimationController>(),
                                              *animsPerico, "animation controller");
    animador.setBool("AnimNo", no);
    animador.setBool("AnimSi", si);
    animador.setBool("AnimSpeak", habla);
}

float PreguntaElNombreDeLasSilabasQueDebeTocar::Reproduce(
    const std::shared_ptr<const perico::AudioClip>& clip) {
    voz_->setLoop(false);
    voz_->setClip(clip);
    TurnoDeVoz::Dice(*voz_);
    // A missing clip gives 0, which keeps the chain of delayed calls going.
    return clip ? clip->length() : 0.0f;
}

perico::SceneObject& PreguntaElNombreDeLasSilabasQueDebeTocar::Silaba(std::size_t indice) const {
    // An index past the end of the list throws instead of reading beyond it.
    return SilabasPreguntadasQueDebeTocar.at(indice).require();
}
