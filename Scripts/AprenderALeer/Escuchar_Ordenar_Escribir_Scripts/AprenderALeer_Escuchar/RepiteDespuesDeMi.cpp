/*
 * Drives the repeat-after-me test as a chain of delayed calls. RepeatAfterMe plays the request and
 * schedules ShowNextSilaba, which shows a card and starts its growth; update grows it frame by
 * frame, and at full size SiguePaso schedules the next step, directly or once the ear has finished
 * waiting. The steps that speak or end the test first ask Espera whether they must hold. Programa
 * notes when the next sound is due, which SilencioPorDelante turns into the silence left. The
 * class-wide numeroDeSilaba says which card is current, and animPerico carries requests to the
 * parrot's animation.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escuchar/RepiteDespuesDeMi.h"

#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/Otros/TurnoDeVoz.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Cards and the test's object are scene data; a part missing is the scene's
// mistake, and saying which part beats a crash.
template <class T> T& Requiere(T* parte, const perico::SceneObject& objeto, const char* que) {
    if (!parte) throw std::logic_error("'" + objeto.name() + "' has no " + que);
    return *parte;
}

perico::Text& TextoDe(const perico::SceneObject& silaba) {
    return Requiere(silaba.getComponentInChildren<perico::Text>(true), silaba, "syllable text");
}

std::uint8_t ComponenteAlAzar(perico::Random& azar) {
    // Each channel stays within 150 of 255, about 0.59, so the white syllable text stands out on
    // the card.
    return static_cast<std::uint8_t>(azar.range(0, 150));
}

void CambiaEscala(perico::SceneObject& objeto, float escala) {
    perico::Transform& transform = objeto.transform();
    transform.setLocalScale({escala, escala, transform.localScale().z});
}

} // namespace

RepiteDespuesDeMi::RepiteDespuesDeMi() {
    registerCall("RepeatAfterMe", &RepiteDespuesDeMi::RepeatAfterMe);
    registerCall("ShowNextSilaba", &RepiteDespuesDeMi::ShowNextSilaba);
    registerCall("DetieneAnimSpeakPerico", &RepiteDespuesDeMi::DetieneAnimSpeakPerico);
    registerCall("MuestraPantallaTerminaPrueba", &RepiteDespuesDeMi::MuestraPantallaTerminaPrueba);
}

void RepiteDespuesDeMi::onEnable() {
    if (preparado_) return;
    preparado_ = true;
    // The menu's signal keeps its last value, so the present one is taken as already seen;
    // otherwise an old "Pausa" could hold the test from its first frame.
    vistaPausa_ = ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
    // Recordings go in before the first step, so the delays taken from clip lengths follow the
    // voices really played.
    CustomAudioCreatedByUser();
    // The index is class-wide and would still be 10 after an earlier run.
    numeroDeSilaba = 0;
    for (const auto& silaba : Silabas)
        PreparaSilaba(*silaba);
    Programa("RepeatAfterMe", 2);
}

void RepiteDespuesDeMi::update() {
    // The menu is checked first, so a pause stops the growth in this very frame. The parrot comes
    // last and runs in a pause too, because pausing itself asks it to stop speaking.
    VigilaMenuDeOpciones();
    if (animar && !enPausa_) AnimaEscalaSilaba();
    AnimaPerico();
}

void RepiteDespuesDeMi::CustomAudioCreatedByUser() {
    if (!VocesGrabadas::UsarGrabaciones()) return;
    for (std::size_t i = 0; i < numeroDeSilabas; ++i) {
        const perico::SceneObject& silaba = Silaba(static_cast<int>(i));
        VocesGrabadas::Reemplazar(Voz(silaba), syllableFolder, TextoDe(silaba).text());
    }
    VocesGrabadas::Reemplazar(Repite, ClavesGuardado::carpetaOtrosSonidos, nombreRepite);
}

void RepiteDespuesDeMi::PreparaSilaba(perico::SceneObject& silaba) {
    perico::Random& azar = engine().platform().random();
    r = ComponenteAlAzar(azar);
    g = ComponenteAlAzar(azar);
    b = ComponenteAlAzar(azar);
    Requiere(silaba.getComponent<perico::Image>(), silaba, "background image")
        .setColor({r / 255.0f, g / 255.0f, b / 255.0f, 1});
    TextoDe(silaba).setColor(perico::Color::white());
    // Scale 0 and inactive is the state from which ShowNextSilaba lets the card grow.
    CambiaEscala(silaba, 0);
    silaba.setActive(false);
}

void RepiteDespuesDeMi::RepeatAfterMe() {
    if (Espera("RepeatAfterMe")) return;
    animPerico = 1;
    perico::AudioPlayer& voz = Voz(sceneObject());
    voz.setClip(Repite);
    TurnoDeVoz::Dice(voz);
    const float duracion = Longitud(Repite);
    // With a request of 1.2 s the parrot's mouth stops at 1.2 s and the first card comes at 2.2 s.
    Programa("ShowNextSilaba", duracion + 1);
    // Scheduled with plain invoke because it brings no sound and must not replace the time of the
    // next voice.
    invoke("DetieneAnimSpeakPerico", duracion);
}

void RepiteDespuesDeMi::ShowNextSilaba() {
    if (Espera("ShowNextSilaba")) return;
    // After the tenth card the index is 10, and Silaba(10) would throw.
    if (numeroDeSilaba > 9) {
        Programa("MuestraPantallaTerminaPrueba", esperaPantallaFinal);
        return;
    }
    animPerico = 1;
    perico::SceneObject& silaba = Silaba(numeroDeSilaba);
    silaba.setActive(true);
    perico::AudioPlayer& voz = Voz(silaba);
    TurnoDeVoz::Dice(voz);
    const float duracion = Longitud(voz.clip());
    // The clip's length is given in curve units, and the growth clock runs three units a second: a
    // clip of 0.9 s has its card full size after 0.3 s. The parrot's speaking animation is stopped
    // after that same third.
    animadorEscalaSilabaConoce(0, 1, duracion);
    invoke("DetieneAnimSpeakPerico", duracion / 3);
}

void RepiteDespuesDeMi::animadorEscalaSilabaConoce(float escalaInicialSilaba, float escalaFinalSilaba,
                                                   float tiempoDuracionAnim) {
    animar = true;
    if (auto* animador = sceneObject().getComponent<perico::AnimationController>())
        animador->setEnabled(false);
    time = 0;
    animCurvaEscalaSilaba =
        perico::Curve::easeInOut(0, escalaInicialSilaba, tiempoDuracionAnim, escalaFinalSilaba);
}

void RepiteDespuesDeMi::AnimaEscalaSilaba() {
    // time is the growth clock, not the engine's.
    time += 3 * deltaTime();
    perico::SceneObject& silaba = Silaba(numeroDeSilaba);
    CambiaEscala(silaba, animCurvaEscalaSilaba.evaluate(time));
    // Growth ends just short of 1, so it does not depend on the curve landing exactly on its end
    // value.
    if (silaba.transform().localScale().x <= 0.99f) return;
    animar = false;
    // The parrot asks again halfway, before the sixth card.
    SiguePaso(numeroDeSilaba == 4 ? "RepeatAfterMe" : "ShowNextSilaba");
    // Raised after SiguePaso, which still needs the card just grown for its clip and for the ear.
    ++numeroDeSilaba;
}

void RepiteDespuesDeMi::SiguePaso(const std::string& llamada) {
    constexpr float intervalo = 1.5f;
    // Without the ear the next step comes 1.5 s after full size, whatever is left of the clip.
    if (!oido || !oido->Escuchando()) {
        Programa(llamada, intervalo);
        return;
    }
    // The card reached full size a third of the way through its clip.
    const float restoDelClip = std::max(0.0f, Longitud(Voz(Silaba(numeroDeSilaba)).clip()) - time / 3);
    // When the child will finish is unknown, so no next voice is due until the callback schedules
    // it. The callback keeps its own copy of llamada, as the caller's string is gone by then.
    proximaVoz_ = std::numeric_limits<double>::infinity();
    oido->Espera(Silaba(numeroDeSilaba), restoDelClip, intervalo, [this, llamada] { Programa(llamada, 0); });
}

void RepiteDespuesDeMi::AnimaPerico() {
    // 0 means no request, so the animation's flags are touched only when something changes.
    if (animPerico != 1 && animPerico != 2) return;
    // A scene without the parrot still runs the test.
    if (animadorPerico) {
        if (auto* animador = animadorPerico->getComponent<perico::AnimationController>()) {
            animador->setBool("AnimNo", false);
            // This also ends the nod EscuchaAlNino started, at the next request to speak or stop.
            animador->setBool("AnimSi", false);
            animador->setBool("AnimSpeak", animPerico == 1);
        }
    }
    // Cleared even without a parrot, so that each request is taken up once.
    animPerico = 0;
}

void RepiteDespuesDeMi::DetieneAnimSpeakPerico() {
    animPerico = 2;
}

void RepiteDespuesDeMi::MuestraPantallaTerminaPrueba() {
    if (Espera("MuestraPantallaTerminaPrueba")) return;
    if (BotonAjustes) BotonAjustes->setActive(false);
    // The ear's totals are stored here, with all ten cards as the number listened to.
    if (oido) oido->Termina(static_cast<int>(numeroDeSilabas));
    pantallaTerminaPrueba->setActive(true);
    proximaVoz_ = std::numeric_limits<double>::infinity();
}

bool RepiteDespuesDeMi::Espera(const std::string& llamada) {
    // True means the step has been put off and the caller must return at once. In a pause it is
    // tried again every 0.1 s, through invoke, so the time noted by Programa stays as it was.
    if (!enPausa_) return TurnoDeVoz::EsperaSuTurno(*this, llamada);
    invoke(llamada, 0.1f);
    return true;
}

// The menu's signal rises for a moment as it opens ("Pausa") and as it closes ("NoPausa").
void RepiteDespuesDeMi::VigilaMenuDeOpciones() {
    const std::string& pausa = ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
    // Acts on a change of the signal, not on its value, so a signal that stays up for several
    // frames is handled once.
    if (pausa == vistaPausa_) return;
    vistaPausa_ = pausa;
    if (pausa == SenalesCompartidas::Pausa && !enPausa_) {
        enPausa_ = true;
        cortada_ = nullptr;
        // Looks at the parrot's own voice and the current card's; past the last card there is no
        // card to look up.
        for (perico::AudioPlayer* voz :
             {&Voz(sceneObject()),
              numeroDeSilaba < static_cast<int>(numeroDeSilabas) ? &Voz(Silaba(numeroDeSilaba)) : nullptr})
            if (voz && voz->isPlaying()) {
                voz->stop();
                cortada_ = *voz;
            }
        animPerico = 2;
    } else if (pausa == SenalesCompartidas::NoPausa && enPausa_) {
        enPausa_ = false;
        // If nothing was speaking when the menu opened, the growth and the held steps simply go
        // on.
        if (!cortada_) return;
        TurnoDeVoz::Dice(*cortada_);
        animPerico = 1;
        invoke("DetieneAnimSpeakPerico", Longitud(cortada_->clip()) / 3);
        cortada_ = nullptr;
    }
}

void RepiteDespuesDeMi::Programa(const std::string& llamada, float segundos) {
    invoke(llamada, segundos);
    // The member time hides the engine's clock of the same name, hence the qualified call.
    proximaVoz_ = perico::Behaviour::time() + segundos;
}

float RepiteDespuesDeMi::SilencioPorDelante() const {
    // A card still growing has its next call yet to come.
    if (animar || Voz(sceneObject()).isPlaying()) return 0;
    for (const auto& silaba : Silabas)
        if (silaba && Voz(*silaba).isPlaying()) return 0;
    double proxima = proximaVoz_;
    // After the last card the call due only brings the finish screen, a little later.
    if (static_cast<std::size_t>(numeroDeSilaba) >= numeroDeSilabas && isInvoking("ShowNextSilaba"))
        proxima += esperaPantallaFinal;
    // A step held back by the menu or another voice is overdue; the result is then 0, not
    // negative.
    return static_cast<float>(std::max(0.0, proxima - perico::Behaviour::time()));
}

perico::SceneObject& RepiteDespuesDeMi::Silaba(int indice) const {
    // at throws for an index outside the list, negative ones included, since the cast makes them
    // huge.
    return Silabas.at(static_cast<std::size_t>(indice)).require();
}

perico::AudioPlayer& RepiteDespuesDeMi::Voz(const perico::SceneObject& objeto) {
    return Requiere(objeto.getComponent<perico::AudioPlayer>(), objeto, "audio player");
}

float RepiteDespuesDeMi::Longitud(const std::shared_ptr<const perico::AudioClip>& clip) {
    // The whole timeline is built on clip lengths, so a missing clip stops the test with an error
    // instead of counting as length 0.
    if (!clip) throw std::logic_error("a Listen test voice has no clip");
    return clip->length();
}
