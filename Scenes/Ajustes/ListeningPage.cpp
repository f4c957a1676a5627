/*
 * Builds the listening page around one wide button that carries two behaviours: PuertaParaPadres,
 * which holds the waiting ring, and InterruptorPericoMeEscucha, which holds the mark and the state
 * text. The gate's alAbrir callback is what calls the switch's Cambia, so the switch is created
 * and wired first.
 */
#include "Scenes/Ajustes/ListeningPage.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/SettingsPage.h"
#include "Scripts/Ajustes/InterruptorPericoMeEscucha.h"
#include "Scripts/CrearEditarLecciones/PuertaParaPadres.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {
constexpr Vec2 switchSize{560, 72};
const Color switchTint{0.93f, 0.95f, 1, 1};
} // namespace

void ListeningPage::build(Scene& scene, const SteppedStrip::Parts& strip, int step) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaPericoMeEscucha", step, heading);
    kit::ButtonParts parts = kit::button(scene, card, "ButtonPericoMeEscucha", {0, 90}, switchSize,
                                         "botones/boton.svg", "", switchTint);
    NavigationButton::pressable(parts);
    // Both stars share one place, x -236 on a face 560 wide. The unlit one is made first so that
    // the lit one covers it; the switch receives just the lit one, as its mark.
    SceneObject& off = kit::box(scene, parts.face, "CheckmarkApagado", {-switchSize.x / 2 + 44, 0}, {50, 50});
    kit::picture(off, "premios/estrella-apagada.svg").setRaycastTarget(false);
    SceneObject& mark = kit::box(scene, parts.face, "Checkmark", {-switchSize.x / 2 + 44, 0}, {50, 50});
    kit::picture(mark, "premios/estrella.svg").setRaycastTarget(false);
    SceneObject& caption =
        kit::box(scene, parts.face, "Leyenda", {30, 0}, {switchSize.x - 140, switchSize.y});
    kit::label(scene, caption, PuertaParaPadres::pista, 26, kit::colors::ink).setRaycastTarget(false);

    SceneObject& ring = kit::area(scene, parts.face, "AnilloEspera", {0, 0, 1, 1});
    // Half transparent so the caption shows through, and deaf to touches so that it does not take
    // the hold from the button beneath. It fills clockwise or back around the circle from the top
    // as the gate drives it.
    Image& fill = kit::picture(ring, "formas/circulo.svg", {1, 1, 1, 0.55f});
    fill.setRaycastTarget(false);
    fill.setFillMethod(Image::FillMethod::Radial360);
    fill.setFillOrigin(Image::FillOrigin::Top);

    SceneObject& state = kit::box(scene, card, "EstadoPericoMeEscucha", {0, 10}, {700, 50});
    auto& toggle = parts.object.addComponent<InterruptorPericoMeEscucha>();
    toggle.estado = kit::label(scene, state, InterruptorPericoMeEscucha::textoApagado, 26, kit::colors::ink,
                               Text::Style::Normal);
    toggle.marca = mark;

    auto& gate = parts.object.addComponent<PuertaParaPadres>();
    gate.anilloDeEspera = fill;
    Ref<InterruptorPericoMeEscucha> switchRef(toggle);
    // The callback keeps a Ref and tests it, so an opening after the switch is gone does nothing.
    gate.alAbrir = [switchRef] {
        if (switchRef) switchRef->Cambia();
    };
    SettingsPage::note(scene, card, privacyNote, -120);
}
