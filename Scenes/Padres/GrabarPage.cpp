/*
 * Puts a note and one large button on a settings card; the button leads to the scene where the
 * lessons are edited.
 */
#include "Scenes/Padres/GrabarPage.h"

#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/SettingsPage.h"
#include "Scripts/Otros/NombresDeEscenas.h"

using namespace perico;

void GrabarPage::build(Scene& scene, const SteppedStrip::Parts& strip, int step) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaGrabar", step, "Grabar");
    SettingsPage::note(scene, card,
                       "Graba con tu voz las sílabas, las palabras y las frases de cada lección: "
                       "tu niño las oirá en lugar de la voz de Perico.",
                       70);
    NavigationButton::Options editor;
    editor.level = NombresDeEscenas::CrearEditarLecciones;
    // Asks for this scene to be pushed before the editor opens, which keeps a way back to the
    // parents' area.
    editor.pushCurrentScene = true;
    editor.tint = kit::colors::sun;
    NavigationButton::add(scene, card, "ButtonAbrirEditor", {0, -90}, {420, 110}, "botones/boton.svg",
                          "Abrir el editor", editor);
}
