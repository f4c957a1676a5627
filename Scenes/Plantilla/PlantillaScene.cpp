#include "Scenes/Plantilla/PlantillaScene.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scripts/Otros/CoinsAndEditContentTicketsManager.h"
#include "platform/ui/Text.h"

using namespace perico;

namespace {

// A behaviour is added to the object it belongs to, and its fields (objects,
// texts, sounds) are set here, as a designer sets them: here the coin counter
// shows the stored balance in the text it is given.
void addCoins(Scene& scene, SceneObject& canvas) {
    SceneObject& corner = kit::area(scene, canvas, "EsquinaMonedas", {1, 1, 0, 0});
    SceneObject& counter = kit::box(scene, corner, "ContadorMonedas", {-150, -60}, {220, 80});
    kit::panel(counter, kit::colors::shade);
    Text& coins = kit::label(scene, counter, "0", 48, kit::colors::sun);
    counter.addComponent<CoinsAndEditContentTicketsManager>().textCoins = coins;
}

} // namespace

void PlantillaScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "CanvasPlantilla");
    SceneObject& title = kit::pinned(scene, frame.canvas, "Titulo", {0.5f, 1}, {0, -68}, {900, 110});
    kit::label(scene, title, "Plantilla", 76, kit::colors::paper);
    PericoFigure::build(scene, frame.canvas, "Perico", {-420, 205}, 140);
    addCoins(scene, frame.canvas);
    NavigationButton::back(scene, frame.canvas);
}
