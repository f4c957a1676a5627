/*
 * Builds a static screen on the canvas of the shared scene frame: the caller's title in the upper
 * half, a fixed notice just under it, a Perico figure below the middle, and a back button as the
 * way out.
 */
#include "Scenes/Placeholder/PlaceholderScene.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Common/SceneFrame.h"

using namespace perico;

void PlaceholderScene::build(Scene& scene, const BibliotecaDeContenido& course, const std::string& title) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "Canvas");
    SceneObject& heading = kit::box(scene, frame.canvas, "Titulo", {0, 200}, {1000, 120});
    kit::label(scene, heading, title, 72, kit::colors::paper);
    SceneObject& note = kit::box(scene, frame.canvas, "Aviso", {0, 90}, {1000, 80});
    kit::label(scene, note, "¡Muy pronto!", 44, kit::colors::sun, Text::Style::Normal);
    PericoFigure::build(scene, frame.canvas, "Perico", {0, -130}, 280);
    NavigationButton::back(scene, frame.canvas);
}
