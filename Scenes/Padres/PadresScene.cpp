#include "Scenes/Padres/PadresScene.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Padres/GrabarPage.h"
#include "Scenes/Padres/ProgresoPage.h"
#include "Scenes/Planetas/StarField.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

// As in "Ajustes": the next page peeks in at the side.
constexpr float pageSpacing = 900;

void addTitle(Scene& scene, SceneObject& canvas) {
    SceneObject& title = kit::pinned(scene, canvas, "TituloPadres", {0.5f, 1}, {0, -45}, {600, 70});
    // On a dark card of its own: on a short screen the title stands over the pages' white cards.
    kit::card(title, kit::colors::night).setRaycastTarget(false);
    kit::label(scene, title, "Para mamá o papá", 48, kit::colors::sun).setRaycastTarget(false);
}

} // namespace

void PadresScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "CanvasPadres");
    StarField::build(scene, scene.createObject("FondoPadres"), {-12, -5.5f, 24, 11}, 90);

    const int progress = ProgresoPage::pages(course);
    SteppedStrip::Parts strip =
        SteppedStrip::build(scene, frame.canvas, "ScrollPadres", progress + 1, stepKey, pageSpacing);
    // The editor first: the entry a parent comes for most.
    GrabarPage::build(scene, strip, 0);
    ProgresoPage::build(scene, strip, 1, course);
    addTitle(scene, frame.canvas);
    NavigationButton::back(scene, frame.canvas);
}
