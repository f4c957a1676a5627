/*
 * Gives a draggable syllable tile its shared behaviour, as steps that a derived class calls.
 * BuscaPartes has to come first, since the recording, the painting and the pick-up use the
 * references it fills. After that the drag handlers and Anima work together through a few flags:
 * empiezaArrastrar chooses between scaling and gliding, silabaCorrectaColocada between growing and
 * shrinking, and time is the clock both animations share.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/FichaArrastrable.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/AyudasEscribir.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/BotonSegunPausa.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ParteDeEscena.h"
#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/Otros/TurnoDeVoz.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Lerp.h"
#include "platform/physics/Collider2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void FichaArrastrable::AnimateObject() {
    animar = true;
    time = 0;
}

void FichaArrastrable::BuscaPartes() {
    const perico::SceneObject& ficha = sceneObject();
    fondo_ = ParteDeEscena::Requerida(ficha.getComponent<perico::Image>(), ficha, "background image");
    texto_ = ParteDeEscena::TextoHijo(ficha);
    voz_ = ParteDeEscena::Requerida(ficha.getComponent<perico::AudioPlayer>(), ficha, "audio player");
    area_ = ParteDeEscena::Requerida(ficha.getComponent<perico::Collider2D>(), ficha, "trigger area");
    // The one optional part: a missing button leaves this null, while a missing part above throws
    // a logic_error.
    boton_ = ficha.getComponent<perico::Button>();
}

void FichaArrastrable::BuscaGrabacion(bool sinAcentos) {
    if (!VocesGrabadas::UsarGrabaciones()) return;
    syllableFolder = ClavesGuardado::carpetaSilabas;
    const std::string& texto = texto_->text();
    VocesGrabadas::Reemplazar(*voz_, syllableFolder,
                              sinAcentos ? VocesGrabadas::QuitarAcentos(texto) : texto);
}

void FichaArrastrable::PintaFicha() {
    fondo_->setColor(ColorSilaba());
    texto_->setColor(perico::Color::white());
}

perico::Color FichaArrastrable::ColorSilaba() const {
    return AyudasEscribir::ColorDe(r, g, b);
}

void FichaArrastrable::TomaLaFicha(bool diceSuSilaba) {
    // The child's pick-up wins over the stage's instruction.
    InstruccionHablada::CedeLaPalabra();
    if (diceSuSilaba) TurnoDeVoz::Dice(*voz_);
    empiezaArrastrar = true;
}

void FichaArrastrable::RegresaAlInicio() {
    empiezaArrastrar = false;
    AnimateObject();
}

void FichaArrastrable::Anima() {
    const bool creciendo = empiezaArrastrar && !silabaCorrectaColocada;
    if (!creciendo || creceAlAparecer_) {
        // At 60 frames a second each call adds 0.05, so 20 calls finish an animation.
        time += 3 * deltaTime();
        const float t = perico::Lerp::clamp01(time);
        if (empiezaArrastrar) {
            // With t at 0.25 a growing tile has scale 0.25 and a placed one 0.75. Placing a tile
            // needs AnimateObject, as a clock already past 1 would give scale 0 at once.
            const float escala = silabaCorrectaColocada ? 1 - t : t;
            transform().setLocalScale({escala, escala, escala});
        } else {
            perico::RectTransform& rect = sceneObject().rect();
            // The start point is the current position, not the release point, so each step covers
            // the fraction t of what is left, and t = 1 lands exactly on posInicialSilaba.
            rect.setAnchoredPosition(perico::Lerp::clamped(rect.anchoredPosition(), posInicialSilaba, t));
        }
    }
    if (time >= 1) animar = false;
}

void FichaArrastrable::SiguePausa() {
    const std::string& pausa = ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
    // A value that is neither of the two leaves permiteArrastrarSilaba as it was.
    if (pausa == SenalesCompartidas::NoPausa)
        permiteArrastrarSilaba = true;
    else if (pausa == SenalesCompartidas::Pausa)
        permiteArrastrarSilaba = false;
    BotonSegunLaPausa();
}

void FichaArrastrable::BotonSegunLaPausa() {
    if (boton_) BotonSegunPausa::Aplicar(*boton_);
}

void FichaArrastrable::dragStarted() {
    if (permiteArrastrarSilaba) TomaLaFicha(true);
}

void FichaArrastrable::dragged(const perico::PointerEvent& event) {
    if (!permiteArrastrarSilaba || !empiezaArrastrar) return;
    AyudasEscribir::SigueAlPuntero(transform(), event);
}

void FichaArrastrable::dragEnded() {
    // A placed tile must not go home: RegresaAlInicio would clear empiezaArrastrar and turn its
    // shrinking into a glide.
    if (silabaCorrectaColocada || !permiteArrastrarSilaba) return;
    RegresaAlInicio();
}
