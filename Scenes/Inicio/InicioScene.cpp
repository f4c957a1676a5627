#include "Scenes/Inicio/InicioScene.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/Overlay.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scripts/Otros/CargarAppDespuesDeAnimacionLogo.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace perico;

namespace {

constexpr float loadingSeconds = 3;   // half for the logo, half for the loading screen

void addLogo(Scene& scene, SceneObject& canvas) {
    SceneObject& logo = kit::box(scene, canvas, "Logo", {0, 60}, {300, 300});
    kit::picture(logo, "icono.svg");
    AnimationClip pop;
    pop.tween("", AnimationTrack::Property::Scale, Vec2{0.2f, 0.2f}, Vec2{1.1f, 1.1f}, 0, 0.5f)
        .tween("", AnimationTrack::Property::Scale, Vec2{1.1f, 1.1f}, Vec2{1, 1}, 0.5f, 0.2f);
    logo.addComponent<AnimationController>().addLayer().addState("Aparece", std::move(pop));
    SceneObject& title = kit::box(scene, canvas, "Nombre", {0, -160}, {800, 110});
    kit::label(scene, title, "Perico", 96, kit::colors::paper);
    SceneObject& motto = kit::box(scene, canvas, "Lema", {0, -240}, {900, 60});
    kit::label(scene, motto, "Aprende a leer jugando", 40, kit::colors::sun, Text::Style::Normal);
}

struct LoadingScreen {
    SceneObject& screen;
    Text& percent;
    Image& bar;
};

LoadingScreen addLoadingScreen(Scene& scene, SceneObject& canvas) {
    SceneObject& screen = kit::area(scene, canvas, "PantallaCarga", {0, 0, 1, 1});
    kit::panel(screen, kit::colors::night);
    SceneObject& bird = PericoFigure::build(scene, screen, "Perico", {0, 90}, 260);
    PericoFigure::controller(bird).setBool("AnimSpeak", true);
    SceneObject& track = kit::box(scene, screen, "BarraFondo", {0, -120}, {640, 44});
    kit::panel(track, {1, 1, 1, 0.2f});
    SceneObject& fill = kit::area(scene, track, "BarraProgreso", {0, 0, 1, 1});
    Image& bar = kit::panel(fill, kit::colors::sun);
    bar.setFillMethod(Image::FillMethod::Horizontal);
    bar.setFillAmount(0);
    SceneObject& percentBox = kit::box(scene, screen, "Porcentaje", {0, -190}, {400, 70});
    Text& percent = kit::label(scene, percentBox, "0%", 48, kit::colors::paper);
    screen.setActive(false);
    return {screen, percent, bar};
}

} // namespace

void InicioScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    SceneFrame::addCamera(scene);
    SceneFrame::addAdvertising(scene);
    Overlay::add(scene, course);

    // Above the overlay: the message it slides in waits under the loading screen.
    SceneObject& canvas = kit::canvas(scene, "CanvasInicio", 200);
    kit::panel(kit::area(scene, canvas, "Fondo", {0, 0, 1, 1}), kit::colors::deepSky);
    addLogo(scene, canvas);
    LoadingScreen loading = addLoadingScreen(scene, canvas);

    auto& startUp = canvas.addComponent<CargarAppDespuesDeAnimacionLogo>();
    startUp.NombreSceneAfterLogo = "WELCOME";
    startUp.TiempoParaCargarAPP = loadingSeconds;
    startUp.pantallaCargaEscena = loading.screen;
    startUp.cargando = loading.percent;
    startUp.indicadorProgresoCarga = loading.bar;
}
