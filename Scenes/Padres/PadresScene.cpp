#include "Scenes/Padres/PadresScene.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Common/SettingsPage.h"
#include "Scenes/Common/StarField.h"
#include "Scenes/Padres/ContenidoPage.h"
#include "Scenes/Padres/CopiaPage.h"
#include "Scenes/Padres/GrabarPage.h"
#include "Scenes/Padres/LetraPage.h"
#include "Scenes/Padres/NinosPage.h"
#include "Scenes/Padres/PantallaPage.h"
#include "Scenes/Padres/ProgresoPage.h"
#include "Scenes/Padres/RitmoPage.h"
#include "Scenes/Padres/SonidoPage.h"
#include "Scenes/Padres/TiempoPage.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

void addTitle(Scene& scene, SceneObject& canvas) {
    SceneObject& title = kit::pinned(scene, canvas, "TituloPadres", {0.5f, 1}, {0, -45}, {600, 70});
    // On a dark card of its own: on a short screen the title stands over the pages' white cards.
    kit::card(title, kit::colors::night).setRaycastTarget(false);
    kit::label(scene, title, "Para mamá o papá", 48, kit::colors::sun).setRaycastTarget(false);
}

} // namespace

int PadresScene::childrenPage(const BibliotecaDeContenido& course) {
    return copyPage + 1 + ProgresoPage::planetPages(course);
}

int PadresScene::pageCount(const BibliotecaDeContenido& course) {
    return childrenPage(course) + 1;
}

void PadresScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "CanvasPadres");
    StarField::build(scene, scene.createObject("FondoPadres"), {-12, -5.5f, 24, 11}, 90);

    SteppedStrip::Parts strip =
        SettingsPage::strip(scene, frame.canvas, "ScrollPadres", pageCount(course), stepKey);
    // The editor first, the entry a parent comes for most; the progress of each
    // planet after the settings; the children last, a page a parent seldom needs.
    GrabarPage::build(scene, strip, grabarPage);
    ProgresoPage::build(scene, strip, progressPage, copyPage + 1, course);
    SonidoPage::build(scene, strip, soundPage);
    PantallaPage::build(scene, strip, screenPage);
    ContenidoPage::build(scene, strip, contentPage, course);
    LetraPage::build(scene, strip, letterPage);
    RitmoPage::build(scene, strip, pacePage);
    TiempoPage::build(scene, strip, timePage);
    CopiaPage::build(scene, strip, copyPage);
    NinosPage::build(scene, strip, childrenPage(course));
    addTitle(scene, frame.canvas);
    NavigationButton::back(scene, frame.canvas);
}
