#include "Scenes/Inicio/InicioScene.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/Overlay.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scripts/Otros/CargarAppDespuesDeAnimacionLogo.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

constexpr float loadingSeconds = 3; // half for the logo, half for the loading screen

// Laid out for the shortest interface the fit leaves (462 units), and readable on
// the 400 units a short, wide screen has before it.
void addLogo(Scene& scene, SceneObject& canvas) {
    SceneObject& logo = kit::box(scene, canvas, "Logo", {0, 85}, {200, 200});
    kit::picture(logo, "icono.svg");
    AnimationClip pop;
    pop.tween("", AnimationTrack::Property::Scale, Vec2{0.2f, 0.2f}, Vec2{1.1f, 1.1f}, 0, 0.5f)
        .tween("", AnimationTrack::Property::Scale, Vec2{1.1f, 1.1f}, Vec2{1, 1}, 0.5f, 0.2f);
    logo.addComponent<AnimationController>().addLayer().addState("Aparece", std::move(pop));
    SceneObject& title = kit::box(scene, canvas, "Nombre", {0, -58}, {800, 84});
    kit::label(scene, title, "Perico", 72, kit::colors::paper);
    SceneObject& motto = kit::box(scene, canvas, "Lema", {0, -122}, {900, 44});
    kit::label(scene, motto, "Aprende a leer jugando", 32, kit::colors::sun, Text::Style::Normal);
}

SceneObject& addLoadingScreen(Scene& scene, SceneObject& canvas) {
    SceneObject& screen = kit::area(scene, canvas, "PantallaCarga", {0, 0, 1, 1});
    kit::panel(screen, kit::colors::night);
    SceneObject& bird = PericoFigure::build(scene, screen, "Perico", {0, 40}, 300);
    PericoFigure::controller(bird).setBool("AnimSpeak", true);
    screen.setActive(false);
    return screen;
}

struct Progress {
    Text& percent;
    Image& bar;
};

// The fit's progress shows over the logo while the fit runs and over the loading
// screen after it, so it lies outside both, drawn last, near the bottom edge.
Progress addProgress(Scene& scene, SceneObject& canvas) {
    SceneObject& strip = kit::area(scene, canvas, "Progreso", {0, 0, 1, 0});
    strip.rect().setSizeDelta({0, 50});
    strip.rect().setPivot({0.5f, 0});
    SceneObject& track = kit::box(scene, strip, "BarraFondo", {-50, 0}, {480, 24});
    kit::panel(track, {1, 1, 1, 0.25f});
    SceneObject& fill = kit::area(scene, track, "BarraProgreso", {0, 0, 1, 1});
    Image& bar = kit::panel(fill, kit::colors::sun);
    bar.setFillMethod(Image::FillMethod::Horizontal);
    bar.setFillAmount(0);
    SceneObject& percentBox = kit::box(scene, strip, "Porcentaje", {250, 0}, {120, 44});
    Text& percent = kit::label(scene, percentBox, "", 32, kit::colors::paper);
    return {percent, bar};
}

} // namespace

void InicioScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    // Before anything reads a child's value: the child who played last.
    Familia::UsaElGuardado();
    SceneFrame::addCamera(scene);
    SceneFrame::addAdvertising(scene);
    Overlay::add(scene, course);

    // Above the overlay: the message it slides in waits under the loading screen.
    SceneObject& canvas = kit::canvas(scene, "CanvasInicio", 200);
    kit::panel(kit::area(scene, canvas, "Fondo", {0, 0, 1, 1}), kit::colors::deepSky);
    addLogo(scene, canvas);
    SceneObject& loading = addLoadingScreen(scene, canvas);
    Progress progress = addProgress(scene, canvas);

    auto& startUp = canvas.addComponent<CargarAppDespuesDeAnimacionLogo>();
    startUp.NombreSceneAfterLogo = NombresDeEscenas::WELCOME;
    startUp.TiempoParaCargarAPP = loadingSeconds;
    startUp.pantallaCargaEscena = loading;
    startUp.cargando = progress.percent;
    startUp.indicadorProgresoCarga = progress.bar;
}
