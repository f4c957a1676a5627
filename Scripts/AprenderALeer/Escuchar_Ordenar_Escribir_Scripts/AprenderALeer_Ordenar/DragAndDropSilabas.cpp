#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/DragAndDropSilabas.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ParteDeEscena.h"
#include "Scripts/Otros/SonidosDeRespuesta.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Contrast.h"
#include "platform/physics/Collider2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"

#include <array>

namespace {

// Decides both when no further card is activated and when Carita is shown.
constexpr std::uint8_t silabasDeLaPrueba = 10;

std::uint8_t ComponenteAlAzar(perico::Random& azar) {
    return static_cast<std::uint8_t>(azar.range(0, 150));
}

// A card must stand out from what is behind it, as large text must.
constexpr double contrasteMinimo = 3;
constexpr int intentosDeColor = 40;

} // namespace

DragAndDropSilabas::DragAndDropSilabas() : FichaArrastrable(true) {
    registerCall("desactivaSilabaColocadaOrdenar", &DragAndDropSilabas::desactivaSilabaColocadaOrdenar);
}

void DragAndDropSilabas::awake() {
    BuscaPartes();
    BuscaGrabacion(false);
    ColoreaSilaba();
    posInicialSilaba = sceneObject().rect().anchoredPosition();
}

void DragAndDropSilabas::onEnable() {
    if (habilitado_) return;
    habilitado_ = true;
    // Only the first card is on screen at the start; the others wait for the one before.
    if (sceneObject().siblingIndex() > 0) sceneObject().setActive(false);
    AnimateObject();
}

void DragAndDropSilabas::update() {
    if (animar) Anima();
    // Dragging does not depend on it.
    BotonSegunLaPausa();
}

// Every slot the card meets judges it: while dragged, gliding home or growing.
void DragAndDropSilabas::onTriggerEnter2D(perico::Collider2D& other) {
    perico::SceneObject& objetivo = other.sceneObject();
    if (EsObjetivoCorrecto(objetivo)) {
        SonidosDeRespuesta::Correcta();
        ColocaEnObjetivo(objetivo);
        return;
    }
    // Each wrong contact counts, so one drag across two wrong slots costs two mistakes.
    ++ControlDeAprendizaje::mistakesCounter;
    SonidosDeRespuesta::Equivocada();
    RegresaAlInicio();
}

// A dark colour at random, drawn again while the card would stand out less than
// 3:1 from the background behind it (a near-black card on the dark grey); where
// no draw reaches it, the one that stands out most.
void DragAndDropSilabas::ColoreaSilaba() {
    const perico::Camera* camara = perico::Camera::current(engine());
    std::array<std::uint8_t, 3> mejor{};
    double mejorContraste = -1;
    perico::Random& azar = engine().platform().random();
    for (int intento = 0; intento < intentosDeColor && mejorContraste < contrasteMinimo; ++intento) {
        // A braced list draws in order: red, green, blue.
        const std::array<std::uint8_t, 3> sorteo{ComponenteAlAzar(azar), ComponenteAlAzar(azar),
                                                 ComponenteAlAzar(azar)};
        const perico::Color color{sorteo[0] / 255.0f, sorteo[1] / 255.0f, sorteo[2] / 255.0f, 1};
        const double contraste =
            camara ? perico::Contrast::ratio(color, camara->backgroundColor()) : contrasteMinimo;
        if (contraste <= mejorContraste) continue;
        mejor = sorteo;
        mejorContraste = contraste;
    }
    r = mejor[0];
    g = mejor[1];
    b = mejor[2];
    PintaFicha();
    ParteDeEscena::TextoHijo(objetivoSilaba.require()).setColor(ColorSilaba());
}

bool DragAndDropSilabas::EsObjetivoCorrecto(const perico::SceneObject& objetivo) const {
    const auto* texto = objetivo.getComponentInChildren<perico::Text>();
    // An object lacking a text or an image is never a match. Card colours stop at 150 per
    // component, so a filled slot cannot pass for white, and a second card with the same syllable
    // needs another slot.
    const auto* imagen = objetivo.getComponentInChildren<perico::Image>();
    // A slot still white is free.
    return texto && imagen && texto->text() == texto_->text() &&
           imagen->color().approximately(perico::Color::white());
}

void DragAndDropSilabas::ColocaEnObjetivo(perico::SceneObject& objetivo) {
    area_->setEnabled(false);
    ++CuentaSilabasColocadasAprende;
    if (CuentaSilabasColocadasAprende < silabasDeLaPrueba && nextSilaba) nextSilaba->setActive(true);
    transform().setPosition(objetivo.transform().position());
    objetivo.getComponentInChildren<perico::Image>()->setColor(ColorSilaba());
    objetivo.getComponentInChildren<perico::Text>()->setColor(perico::Color::white());

    const auto& clip = voz_->clip();
    invoke("desactivaSilabaColocadaOrdenar", (clip ? clip->length() : 0.0f) + 0.1f);
    silabaCorrectaColocada = true;
    empiezaArrastrar = true;
    permiteArrastrarSilaba = false;
    AnimateObject();
}

void DragAndDropSilabas::desactivaSilabaColocadaOrdenar() {
    if (CuentaSilabasColocadasAprende >= silabasDeLaPrueba) {
        Carita->setActive(true);
        // Reset after the tenth card so that the next run counts from zero.
        CuentaSilabasColocadasAprende = 0;
    }
    sceneObject().setActive(false);
}
