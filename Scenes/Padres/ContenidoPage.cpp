/*
 * Lays out one settings page with a switch for each multiplication table of the course, in two
 * rows. Each switch is a button whose touch goes to its own InterruptorDeTabla, which holds the
 * table's number and the two marks that tell its state.
 */
#include "Scenes/Padres/ContenidoPage.h"

#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/SettingsPage.h"
#include "Scenes/Tablas/TablaColours.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Padres/InterruptorDeTabla.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>

using namespace perico;

namespace {

// Switches are placed 150 apart across and 125 down, so this size leaves gaps of 20 and 15.
constexpr Vec2 switchSize{130, 110};

void addSwitch(Scene& scene, SceneObject& card, int table, Vec2 position) {
    const std::string number = std::to_string(table);
    kit::ButtonParts parts = kit::button(scene, card, "ToggleTabla (" + number + ")", position, switchSize,
                                         "botones/boton.svg", "", TablaColours::of(table));
    NavigationButton::pressable(parts);
    SceneObject& label = kit::box(scene, parts.face, "Numero", {-18, 0}, {70, 80});
    kit::label(scene, label, number, 44, kit::colors::paper).setRaycastTarget(false);
    // The star and the padlock share one spot, and the number is moved left to make room. Both are
    // built visible; the script receives the two of them to tell the states apart.
    SceneObject& star = kit::box(scene, parts.face, "Checkmark", {34, 0}, {46, 46});
    kit::picture(star, "premios/estrella.svg").setRaycastTarget(false);
    SceneObject& padlock = kit::box(scene, parts.face, "Candado", {34, 0}, {46, 46});
    kit::picture(padlock, "botones/candado.svg").setRaycastTarget(false);
    auto& toggle = parts.object.addComponent<InterruptorDeTabla>();
    toggle.tabla = table;
    toggle.estrella = star;
    toggle.candado = padlock;
    parts.button.addListener(Ref<InterruptorDeTabla>(toggle), &InterruptorDeTabla::Cambia);
}

} // namespace

void ContenidoPage::build(Scene& scene, const SteppedStrip::Parts& strip, int step,
                          const BibliotecaDeContenido& course) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaContenido", step, "Contenido");
    SceneObject& heading = kit::box(scene, card, "TituloTablasElegidas", {0, 120}, {700, 44});
    kit::label(scene, heading, "Las tablas que se juegan", 28).setRaycastTarget(false);
    const auto& tables = course.tablas().tablas();
    // Rounds up, so an odd count leaves the second row one short. Ten tables make five per row,
    // starting at -300 and ending at 300, with rows at 40 and -85. Nine also make five per row,
    // and the last spot stays empty. With no tables the loop never runs, so the zero is never
    // divided by.
    const std::size_t perRow = (tables.size() + 1) / 2;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const auto column = static_cast<float>(i % perRow), row = static_cast<float>(i / perRow);
        const float left = -(static_cast<float>(perRow) - 1) * 75;
        addSwitch(scene, card, tables[i].numero(), {left + 150 * column, 40 - 125 * row});
    }
    SettingsPage::note(scene, card, "Una tabla con candado no se juega en «Tablas».", -170);
}
