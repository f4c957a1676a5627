#include "Scenes/Ajustes/AjustesScene.h"
#include "Scenes/Ayuda/SceneTutorials.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Despedida/PorHoyYaEstaScene.h"
#include "Scenes/Editor/EditorScene.h"
#include "Scenes/Inicio/QuienJuegaScene.h"
#include "Scenes/Juegos/PajaroVolador/PajaroVoladorScene.h"
#include "Scenes/Juegos/Perico/PericoGameScene.h"
#include "Scenes/Juegos/Snake/SnakeScene.h"
#include "Scenes/Juegos/XCero/XCeroScene.h"
#include "Scenes/Leccion/WriteGroup.h"
#include "Scenes/Padres/PadresScene.h"
#include "Scenes/Planetas/PlanetNames.h"
#include "Scenes/SceneCatalog.h"
#include "Scenes/SistemaSolar/SistemaSolarScene.h"
#include "Scenes/Tablas/TablasMenuScene.h"
#include "Scenes/Welcome/WelcomeScene.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/AyudaUsarAppUsuario/ControlDeManosAyudaUsarApp.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Contenido/TextosDeAyuda.h"
#include "Scripts/Familia/EligeQuienJuega.h"
#include "Scripts/Juegos/AnunciaNuevoRecord.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "Scripts/Padres/AjustesDeLetra.h"
#include "Scripts/Padres/PaginaDeNinos.h"
#include "Scripts/Padres/TiempoDeJuego.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Letterbox.h"
#include "platform/host/SdlRuntime.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/FontCache.h"
#include "platform/render/Surface.h"
#include "platform/services/MicrophonePermission.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tests/layout/LayoutFaults.h"
#include "tests/platform/widgets/PointerDriver.h"
#include "tests/support/ClassWideState.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace perico;
using CG = ClavesGuardado;
using SO = SaveOpenPlayerData;

namespace {

struct Shape {
    int width, height;
};

std::string nameOf(Shape shape) {
    return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

// The fit start-up stores for a screen: the three keys every later scene reads.
struct StoredFit {
    int height = 0;
    float factor = 0;
    float difference = 0;
};

// Looks at the screen as it stands; the label says which state it is in.
using Look = std::function<void(const std::string& label)>;
using Walk = std::function<void(test::TestEngine&, const Look&)>;

// One screen a child can reach: how it is opened, and what is done on it before it is looked at.
struct Target {
    std::string name;
    std::string scene;
    std::string group; // a lesson's test group, stored before it opens
    bool privacyAccepted = true;
    std::function<void(test::TestEngine&)> then; // e.g. opens a menu; runs after the scene settles
    Walk walk = {};                              // several states of one visit, each looked at
    std::string tutorial = {};                   // the key of a tutorial left to run on this visit
    bool microphone = false;                     // a microphone is at hand
    std::function<void()> before = {};           // stores what the scene reads as it opens
};

// A machine with a microphone the app may use.
class GrantedMicrophone : public MicrophonePermission {
  public:
    bool granted() override { return true; }
    void request() override {}
    bool openSettings() override { return true; }
};

constexpr double settleSeconds = 5; // the overlay's message has come and gone, slides have ended

void reset() {
    test::resetClassWideState();
}

// Passing false leaves inactive objects out. Several matches give the first one found; none gives
// null, which callers must check.
SceneObject* activeNamed(test::TestEngine& test, const std::string& name) {
    std::vector<SceneObject*> found = test.engine().findAll(name, false);
    return found.empty() ? nullptr : found.front();
}

void tap(test::TestEngine& test, const std::string& name) {
    SceneObject* object = activeNamed(test, name);
    ASSERT_NE(object, nullptr) << name << " in " << test.engine().activeSceneName();
    Vec2 corners[4];
    object->rect().worldCorners(corners);
    test::PointerDriver(test, *test.engine().system<UiSystem>()).tap((corners[0] + corners[2]) / 2);
}

// Shows a finish screen as the end of its test does.
std::function<void(test::TestEngine&)> show(std::string name) {
    return [name](test::TestEngine& test) {
        std::vector<SceneObject*> found = test.engine().findAll(name, true);
        ASSERT_EQ(found.size(), 1u) << name << " in " << test.engine().activeSceneName();
        found.front()->setActive(true);
    };
}

// A game's results screen as its end shows it after a better record was stored: the title cheers.
std::function<void(test::TestEngine&)> newRecord(std::string results) {
    return [results](test::TestEngine& test) {
        std::vector<SceneObject*> found = test.engine().findAll(results, true);
        ASSERT_EQ(found.size(), 1u) << results << " in " << test.engine().activeSceneName();
        const auto* announce = found.front()->getComponent<AnunciaNuevoRecord>();
        ASSERT_NE(announce, nullptr) << results << " cheers no record";
        SO::SetInt(announce->clave, SO::GetInt(announce->clave) + 100);
        show(results)(test);
        test.seconds(0.5);
        const SceneObject* title = found.front()->find("Tarjeta/Titulo");
        ASSERT_NE(title, nullptr) << results << " has no title";
        const Text* words = title->getComponentInChildren<Text>();
        ASSERT_TRUE(words && words->text() == OtrosSonidos::nuevoRecord) << results << " shows no new record";
    };
}

// Shows a hidden part as its behaviour does when its moment comes, and lets it pop in.
void reveal(test::TestEngine& test, const std::string& name) {
    show(name)(test);
    test.seconds(0.6);
}

// Presses a button that its stage shows once done, as the child does then.
void pressWhenShown(test::TestEngine& test, const std::string& name) {
    std::vector<SceneObject*> found = test.engine().findAll(name, true);
    ASSERT_EQ(found.size(), 1u) << name << " in " << test.engine().activeSceneName();
    found.front()->setActive(true);
    test.frames(1);
    found.front()->getComponent<Button>()->click();
    test.seconds(1.5);
}

void orderTouchStage(test::TestEngine& test) {
    show("Carita")(test);
    test.seconds(4);
}

// The Write test's three stages, each with the button its end shows.
void writeStages(test::TestEngine& test, const Look& look) {
    look("words");
    reveal(test, "BotonIrAEscribirOracion");
    look("words done");
    pressWhenShown(test, "BotonIrAEscribirOracion");
    look("first sentence");
    reveal(test, "BotonSiguienteOracion");
    look("first sentence done");
    pressWhenShown(test, "BotonSiguienteOracion");
    look("second sentence");
    reveal(test, "BotonTerminaEscribir");
    look("second sentence done");
}

// The cards come up one by one while the parrot says them: looked at as the first
// come up and once all are out.
void listenStages(test::TestEngine& test, const Look& look) {
    look("first cards");
    const auto grown = [&test] {
        const SceneObject& cards = *test.engine().findAll("TarjetasEscuchar", false).front();
        for (std::size_t i = 0; i < cards.childCount(); ++i)
            if (cards.child(i).transform().localScale().x < 0.99f) return false;
        return true;
    };
    for (int frame = 0; frame < 40 * 60 && !grown(); ++frame)
        test.frames(1);
    look("every card");
}

void orderStages(test::TestEngine& test, const Look& look) {
    look("drag stage");
    orderTouchStage(test);
    look("touch stage");
}

// The stepped menu swiped one step on, as the child does: from right to left across the screen.
void swipedOn(test::TestEngine& test) {
    const Vec2 screen = test.engine().screenSize();
    test::PointerDriver(test, *test.engine().system<UiSystem>())
        .drag({screen.x * 0.75f, screen.y * 0.5f}, {screen.x * 0.3f, screen.y * 0.5f});
    test.seconds(2);
}

// What each step of the tutorials explains is on the screen before its panel shows.
void stageFor(test::TestEngine& test, const std::string& step) {
    static const std::pair<const char*, std::function<void(test::TestEngine&)>> stages[] = {
        {"AyudaMaMeMiMoMuEscuchar-2", show("ScreenFinishEscuchar")},
        {"AyudaMaMeMiMoMuOrdenar-4", orderTouchStage},
        {"AyudaMaMeMiMoMuOrdenar-6", show("ScreenFinishOrdenar")},
        {"AyudaMaMeMiMoMuEscribir-6", [](test::TestEngine& t) { reveal(t, "BotonIrAEscribirOracion"); }},
        {"AyudaMaMeMiMoMuEscribir-7",
         [](test::TestEngine& t) { pressWhenShown(t, "BotonIrAEscribirOracion"); }},
        {"AyudaNivelNeptuno-2", swipedOn},
        {"AyudaMenuTablas-2", swipedOn},
    };
    for (const auto& [name, stage] : stages)
        if (step == name) stage(test);
}

ControlDeManosAyudaUsarApp* runningTutorial(test::TestEngine& test) {
    for (SceneObject* canvas : test.engine().system<UiSystem>()->canvases())
        if (auto* found = canvas->getComponent<ControlDeManosAyudaUsarApp>();
            found && found->isActiveAndEnabled())
            return found;
    return nullptr;
}

// Each step of the scene's running tutorial in turn, its panel and hand looked at.
void tutorialSteps(test::TestEngine& test, const Look& look) {
    ControlDeManosAyudaUsarApp* sequencer = runningTutorial(test);
    ASSERT_NE(sequencer, nullptr) << "no tutorial runs in " << test.engine().activeSceneName();
    // The steps are shown one by one here, whatever the child would have done.
    sequencer->setEnabled(false);
    const std::vector<Ref<SceneObject>> steps = sequencer->manosAyuda;
    for (const Ref<SceneObject>& step : steps) {
        if (!step) continue;
        const std::string name = step->name();
        stageFor(test, name);
        for (const Ref<SceneObject>& other : steps)
            if (other) other->setActive(other.get() == step.get());
        test.frames(3);
        look(name);
    }
}

Walk opening(const std::string& button) {
    return [button](test::TestEngine& test, const Look& look) {
        tap(test, button);
        test.seconds(1.5);
        look("");
    };
}

// Each page of a stepped strip of settings in turn, stepped to as a parent swipes.
Walk everyPage(int pages) {
    return [pages](test::TestEngine& test, const Look& look) {
        for (int page = 0; page < pages; ++page) {
            look("page " + std::to_string(page));
            swipedOn(test);
        }
    };
}

// The sound page with the voices at 0, and its warning.
void parentsVoicesOff(test::TestEngine& test, const Look& look) {
    SceneObject* voices = activeNamed(test, "SliderVoces");
    ASSERT_NE(voices, nullptr);
    voices->getComponent<Slider>()->setValue(0);
    for (int page = 0; page < PadresScene::soundPage; ++page)
        swipedOn(test);
    look("");
}

// Taps the button that plays on from the game's card, if any, then the pause button
// as soon as it takes the touch (a game played again opens under the overlay's message).
std::function<void(test::TestEngine&)> pausedInPlay(std::string playOn) {
    return [playOn](test::TestEngine& test) {
        if (!playOn.empty()) tap(test, playOn);
        for (int tries = 0; tries < 40 && !activeNamed(test, "PantallaBotones"); ++tries) {
            if (activeNamed(test, "BotonAjustes")) tap(test, "BotonAjustes");
            test.seconds(0.2);
        }
        ASSERT_NE(activeNamed(test, "PantallaBotones"), nullptr)
            << "no pause menu in " << test.engine().activeSceneName();
    };
}

// A lesson open in the editor, with every item recorded, so that "Guardar" takes the touch.
void editorLesson(test::TestEngine& test, const Look& look) {
    tap(test, "ButtonLeccion (1)");
    test.seconds(1.5);
    test.engine().findAll("ButtonGuardar", false).front()->getComponent<Button>()->setInteractable(true);
    test.seconds(0.5);
    look("");
    // The list's last rows, scrolled into view: their details are the longest.
    SceneObject& list = *test.engine().find("ContenidoLecciones");
    list.rect().setAnchoredPosition({0, list.rect().size().y - list.parent()->rect().size().y});
    test.seconds(0.5);
    look("the list's end");
}

std::vector<Target> everyTarget() {
    std::vector<Target> targets;
    SceneLoader loader;
    SceneCatalog::addAll(loader);
    // The start-up screen is looked at while start-up runs (startUpFit).
    for (const std::string& scene : loader.names())
        if (scene != SceneCatalog::firstScene()) targets.push_back({scene, scene, "", true, {}});
    targets.push_back({"privacy notice", "WELCOME", "", false, {}});
    const std::pair<std::string_view, const char*> groups[] = {
        {InterruptorDECamaras::objetosEscuchar, "ScreenFinishEscuchar"},
        {InterruptorDECamaras::objetosOrdenar, "ScreenFinishOrdenar"},
        {InterruptorDECamaras::objetosEscribir, "ScreenFinishEscribir"},
    };
    bool first = true;
    for (const Planeta& planet : SceneCatalog::course().planetas()) {
        const std::string book = "ButtonListaLecciones" + PlanetNames::shortName(planet);
        targets.push_back({"book list " + book, SistemaSolarScene::name, "", true, {}, opening(book)});
        for (const Leccion& lesson : planet.lecciones()) {
            const std::string scene = lesson.escena();
            targets.push_back({scene + " listen",
                               scene,
                               std::string(InterruptorDECamaras::objetosEscuchar),
                               true,
                               {},
                               listenStages});
            targets.push_back({scene + " order",
                               scene,
                               std::string(InterruptorDECamaras::objetosOrdenar),
                               true,
                               {},
                               orderStages});
            if (WriteGroup::hasStages(lesson))
                targets.push_back({scene + " write",
                                   scene,
                                   std::string(InterruptorDECamaras::objetosEscribir),
                                   true,
                                   {},
                                   writeStages});
            if (!first) continue;
            for (const auto& [group, finish] : groups)
                targets.push_back({scene + " " + finish, scene, std::string(group), true, show(finish)});
            targets.push_back({scene + " options menu", scene,
                               std::string(InterruptorDECamaras::objetosEscuchar), true,
                               [](test::TestEngine& test) { tap(test, "BotonAjustes"); }});
            const std::pair<std::string_view, std::string> tutorials[] = {
                {InterruptorDECamaras::objetosEscuchar, SceneTutorials::claveEscuchar},
                {InterruptorDECamaras::objetosOrdenar, SceneTutorials::claveOrdenar},
                {InterruptorDECamaras::objetosEscribir, SceneTutorials::claveEscribir},
            };
            for (const auto& [group, key] : tutorials)
                targets.push_back({std::string(key) + " tutorial",
                                   "LeccionMaMeMiMoMu",
                                   std::string(group),
                                   true,
                                   {},
                                   tutorialSteps,
                                   key});
            first = false;
        }
    }
    const std::pair<const char*, std::string> tutorials[] = {
        {WelcomeScene::name, std::string(CG::AyudaWelcome.nombre)},
        {SistemaSolarScene::name, SceneTutorials::claveSistemaSolar},
        {"Nivel Neptuno", std::string(CG::AyudaMenuPlanetaNeptuno.nombre)},
        {TablasMenuScene::name, SceneTutorials::claveMenuTablas},
        {"TablaDel 2", SceneTutorials::claveTablaDelDos},
    };
    for (const auto& [scene, key] : tutorials)
        targets.push_back({std::string(scene) + " tutorial", scene, "", true, {}, tutorialSteps, key});
    targets.push_back({"finder", SistemaSolarScene::name, "", true, {}, opening("ButtonBuscadorLecciones")});
    targets.push_back({"table finish screen", "TablaDel 2", "", true, show("ScreenFinishTabla")});
    targets.push_back({"table options menu", "TablaDel 2", "", true,
                       [](test::TestEngine& test) { tap(test, "BotonAjustes"); }});
    // A game is paused in play: where its card is up by the time the scene settles (the
    // flying parrot falls without a flap, noughts and crosses asks who starts), the
    // child first plays on from it, as the card hides the pause button.
    const std::tuple<const char*, const char*, const char*> games[] = {
        {PajaroVoladorScene::name, "PantallaResultadosPajaroVolador", "ButtonJugarOtraVez"},
        {PericoGameScene::name, "ScreenGameOver", ""},
        {SnakeScene::name, "PantallaResultados", ""},
        {XCeroScene::name, "PantallaGameOver", "ButtonX"},
    };
    for (const auto& [scene, results, playOn] : games) {
        targets.push_back({std::string(scene) + " results", scene, "", true, show(results)});
        if (std::string_view(scene) != XCeroScene::name)
            targets.push_back({std::string(scene) + " new record", scene, "", true, newRecord(results)});
        targets.push_back({std::string(scene) + " pause menu", scene, "", true, pausedInPlay(playOn)});
    }
    targets.push_back({"parents' area",
                       PadresScene::name,
                       "",
                       true,
                       {},
                       everyPage(PadresScene::pageCount(SceneCatalog::course()))});
    targets.push_back({"settings", AjustesScene::name, "", true, {}, everyPage(AjustesScene::pageCount)});
    targets.push_back(
        {"parents' area with the voices at 0", PadresScene::name, "", true, {}, parentsVoicesOff});
    // The goodbye stays while today's time is used up.
    targets.push_back({"the daily time's goodbye", PorHoyYaEstaScene::name, "", true, {}, {}, "", false, [] {
                           SaveOpenPlayerData::SetString(std::string(CG::MinutosDeJuegoAlDia.nombre), "15");
                           SaveOpenPlayerData::SetInt(std::string(CG::SegundosJugadosHoy.nombre), 900);
                           SaveOpenPlayerData::SetString(std::string(CG::DiaDeJuego.nombre),
                                                         TiempoDeJuego::Hoy());
                       }});
    // A family: the chooser of two and of six children (one asleep, the longest names),
    // the parents' area with six, and its page asking whether to remove one.
    const auto family = [](int children) {
        return [children] {
            for (int i = 1; i < children; ++i)
                Familia::Agrega(Familia::AnimalLibre(), "Maximilian");
        };
    };
    targets.push_back({"children's chooser, a family of two",
                       QuienJuegaScene::name,
                       "",
                       true,
                       {},
                       {},
                       "",
                       false,
                       family(2)});
    targets.push_back({"children's chooser, a family of six, one asleep",
                       QuienJuegaScene::name,
                       "",
                       true,
                       {},
                       {},
                       "",
                       false,
                       [family] {
                           family(6)();
                           EligeQuienJuega::duerme = [](const Nino& nino) { return nino.numero == 2; };
                       }});
    targets.push_back({"parents' area, a family of six",
                       PadresScene::name,
                       "",
                       true,
                       {},
                       everyPage(PadresScene::pageCount(SceneCatalog::course())),
                       "",
                       false,
                       family(6)});
    targets.push_back({"parents' children page asking to remove a child",
                       PadresScene::name,
                       "",
                       true,
                       [](test::TestEngine& test) {
                           SceneObject* page = test.engine().find("PaginaNinos");
                           ASSERT_NE(page, nullptr);
                           page->getComponent<PaginaDeNinos>()->Pide(PaginaDeNinos::Pendiente::Quitar);
                           test.frames(3);
                       },
                       {},
                       "",
                       false,
                       [family] {
                           family(6)();
                           SO::SetInt(PadresScene::stepKey,
                                      PadresScene::childrenPage(SceneCatalog::course()));
                       }});
    targets.push_back({"editor with a lesson open", EditorScene::name, "", true, {}, editorLesson, "", true});
    targets.push_back(
        {"editor's microphone dialog", EditorScene::name, "", true, show("DialogoPermisoMicrofono")});
    targets.push_back({"editor's leave-without-saving dialog", EditorScene::name, "", true,
                       show("DialogoSalirSinGuardar")});
    for (const char* listening : {"Null", "Yes"})
        targets.push_back({std::string("settings page Perico me escucha ") + listening,
                           AjustesScene::name,
                           "",
                           true,
                           {},
                           {},
                           "",
                           true,
                           [listening] {
                               SO::SetInt(AjustesScene::stepKey, 6);
                               SO::SetString(std::string(CG::PericoMeEscucha.nombre), listening);
                           }});
    return targets;
}

// The engine is given the size of the area Letterbox picks for the shape, not the shape itself.
// Start-up and the targets both take their size from here, so the stored fit belongs to the screen
// it is used on.
Vec2 screenFor(Shape shape) {
    return Letterbox::areaFor({static_cast<float>(shape.width), static_cast<float>(shape.height)}).size();
}

// The overlay's message is built with start-up, before the fit is found: once it is,
// every picture and text of the message lies on the screen while it covers.
void expectMessageWhole(test::TestEngine& test, Shape shape) {
    mensajesParaMostrarAlCargarEscena::activaEfectoCubrirPantalla = true;
    test.seconds(1);
    SceneObject* box = activeNamed(test, "ContenedorMensaje");
    ASSERT_NE(box, nullptr) << "no covering message at " << nameOf(shape);
    const Vec2 screen = test.engine().screenSize();
    constexpr float slack = 1.5f;
    for (const Graphic* graphic : box->getComponentsInChildren<Graphic>()) {
        Vec2 corners[4];
        graphic->sceneObject().rect().worldCorners(corners);
        for (Vec2 corner : corners)
            if (corner.x < -slack || corner.y < -slack || corner.x > screen.x + slack ||
                corner.y > screen.y + slack) {
                ADD_FAILURE() << "the overlay's message at " << nameOf(shape) << ": "
                              << graphic->sceneObject().name() << " leaves the screen";
                break;
            }
    }
}

// Runs start-up on this screen as the app's first run does and keeps what it stores.
// Its screen is looked at a second in, and its progress must show; then the
// overlay's message that start-up built is looked at.
StoredFit startUpFit(Shape shape, FontCache& fonts) {
    reset();
    test::TestEngine test;
    test.engine().setScreenSize(screenFor(shape));
    SceneCatalog::addAll(test.engine().sceneLoader());
    test.engine().startWith(SceneCatalog::firstScene());
    test.seconds(1);
    for (const std::string& fault : test::layoutFaults(test.engine(), fonts))
        ADD_FAILURE() << "start-up at " << nameOf(shape) << ": " << fault;
    SceneObject* percent = activeNamed(test, "Porcentaje");
    EXPECT_TRUE(percent && !percent->getComponentInChildren<Text>()->text().empty())
        << "start-up at " << nameOf(shape) << " shows no progress";
    for (int frame = 0; frame < 3000 && test.engine().activeSceneName() == SceneCatalog::firstScene();
         ++frame)
        test.frames(1);
    EXPECT_NE(test.engine().activeSceneName(), SceneCatalog::firstScene())
        << "start-up ends on " << nameOf(shape);
    expectMessageWhole(test, shape);
    StoredFit fit{SO::GetInt(std::string(CG::aspectration.nombre)),
                  SO::GetFloat(std::string(CG::datoAjusteContenidoAppAlaPantalla.nombre)),
                  SO::GetFloat(std::string(CG::diferenciaParaEscalarContenido.nombre))};
    reset();
    return fit;
}

// The first-use tutorials' hands point at the very buttons they show, over them on
// purpose: the screens are checked as a child sees them once the help is done.
void storeTutorialsDone() {
    for (const TextosDeAyuda::Tutorial& tutorial : TextosDeAyuda::tutoriales()) {
        // A tutorial's key is its first step's name up to the last hyphen: a step named
        // Ayuda-Menu-1 would give Ayuda-Menu, and a name without a hyphen is kept whole. Each
        // tutorial must have at least one step, as front is undefined on an empty list.
        const std::string& step = tutorial.pasos.front().nombre;
        std::string key = step.substr(0, step.rfind('-'));
        // The Neptune menu's tutorial keeps the key its menu already read.
        if (key == "AyudaNivelNeptuno") key = CG::AyudaMenuPlanetaNeptuno.nombre;
        SO::SetInt(key, static_cast<int>(tutorial.pasos.size()));
    }
}

// With PERICO_LAYOUT_SHOTS naming a folder, the states whose names hold
// PERICO_LAYOUT_SHOT_FILTER are drawn there as the window shows them, to be looked at.
void savePicture(test::TestEngine& test, Shape shape, std::string state) {
    const char* folder = std::getenv("PERICO_LAYOUT_SHOTS");
    const char* filter = std::getenv("PERICO_LAYOUT_SHOT_FILTER");
    if (!folder || (filter && state.find(filter) == std::string::npos)) return;
    std::replace(state.begin(), state.end(), ' ', '_');
    std::replace(state.begin(), state.end(), '/', '_');
    const Vec2 screen = test.engine().screenSize();
    HeadlessHost host(test.engine(), shape.width, shape.height);
    host.render().savePng(std::filesystem::path(folder) / (state + "-" + nameOf(shape) + ".png"));
    test.engine().setScreenSize(screen);
}

// Opens the target as a child reaches it: from the welcome screen, through the
// overlay's covering message, and lets it settle.
std::vector<std::string> faultsOn(const Target& target, Shape shape, const StoredFit& fit, FontCache& fonts) {
    reset();
    // The finger's and the letters' least sizes follow the window's shorter side, not
    // the band's: a shape narrower than 4:3 shows the 4:3 layout between bars, and a
    // child's finger does not shrink with the band (at 720x1280 the band is 720x540,
    // a finger still 48 px of the 720 px width).
    const float windowShorter = std::min<float>(shape.width, shape.height);
    test::TestEngine test;
    test.engine().setScreenSize(screenFor(shape));
    SO::SetInt(std::string(CG::aspectration.nombre), fit.height);
    SO::SetFloat(std::string(CG::datoAjusteContenidoAppAlaPantalla.nombre), fit.factor);
    SO::SetFloat(std::string(CG::diferenciaParaEscalarContenido.nombre), fit.difference);
    SO::SetBool(std::string(CG::AceptaPoliticaPrivacidad.nombre), true);
    storeTutorialsDone();
    // The parents' largest letters take the most room: if they fit, the others do.
    AjustesDeLetra::GuardaLaMayor();
    if (!target.tutorial.empty()) SO::SetInt(target.tutorial, 0);
    if (target.microphone) test.platform().setMicrophonePermission(std::make_unique<GrantedMicrophone>());
    SceneCatalog::addAll(test.engine().sceneLoader());
    test.engine().startWith("WELCOME");
    test.frames(2);
    SO::SetBool(std::string(CG::AceptaPoliticaPrivacidad.nombre), target.privacyAccepted);
    if (!target.group.empty())
        SO::SetString(std::string(CG::ObjetosPruebasAprenderLeer.nombre), target.group);
    if (target.before) target.before();
    mensajesParaMostrarAlCargarEscena::activaEfectoCubrirPantalla = true;
    mensajesParaMostrarAlCargarEscena::nombreDeNivelACargar = target.scene;
    test.frames(1);
    test.engine().loadScene(target.scene);
    test.seconds(settleSeconds);
    std::vector<std::string> faults;
    const Look look = [&](const std::string& label) {
        const std::string prefix = label.empty() ? "" : label + ": ";
        savePicture(test, shape, target.name + (label.empty() ? "" : " " + label));
        for (const std::string& fault : test::layoutFaults(test.engine(), fonts, windowShorter))
            faults.push_back(prefix + fault);
        for (const std::string& fault : test::helpPanelFaults(test.engine(), fonts))
            faults.push_back(prefix + fault);
    };
    if (target.walk)
        target.walk(test, look);
    else {
        if (target.then) {
            target.then(test);
            test.seconds(1);
        }
        look("");
    }
    reset();
    return faults;
}

} // namespace

class EveryScreenShape : public ::testing::TestWithParam<Shape> {};

// Every screen a child can reach, on every shape of window or screen a family has.
TEST_P(EveryScreenShape, EveryButtonCanBePressedAndEveryTextIsWhole) {
    // Declared before the fonts so that it outlives them: locals are destroyed in reverse order.
    SdlRuntime sdl(false);
    FontCache fonts;
    const Shape shape = GetParam();
    // Found once for the shape and shared by its targets. Faults are added as non-fatal failures,
    // so one does not stop the targets after it from being looked at.
    const StoredFit fit = startUpFit(shape, fonts);
    for (const Target& target : everyTarget())
        for (const std::string& fault : faultsOn(target, shape, fit, fonts))
            ADD_FAILURE() << target.name << " at " << nameOf(shape) << ": " << fault;
}

// 2400x1080 gives the same 1280x576 interface as a 1600x720 window, so it stands for both.
INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreenShape,
                         ::testing::Values(Shape{1280, 720}, Shape{2400, 1080}, Shape{1024, 768},
                                           Shape{800, 480}, Shape{2560, 1080}, Shape{720, 1280},
                                           Shape{1600, 500}),
                         [](const auto& caseInfo) { return nameOf(caseInfo.param); });

namespace {

struct Misplaced {
    const char* what;
    std::function<void(Scene&, SceneObject&)> build;
    std::vector<std::string> expected; // fragments of the one fault it must give; none for a sound layout
};

// Positions count from the canvas's middle, so a button at {0, 0} covers -100 to 100 across and
// -50 to 50 in height; the cases below rely on that size.
Button& makeButton(Scene& scene, SceneObject& canvas, const std::string& name, Vec2 position) {
    return test::makeImage(scene, canvas, name, position, {200, 100}).sceneObject().addComponent<Button>();
}

// A list that scrolls up and down: the content that holds its entries, in its view.
SceneObject& scrolledContent(Scene& scene, SceneObject& canvas) {
    SceneObject& view = test::makeImage(scene, canvas, "Lista", {0, 0}, {600, 400}).sceneObject();
    SceneObject& content = scene.createInterfaceObject("Contenido", &view);
    content.rect().setSizeDelta({600, 800});
    view.addComponent<ScrollView>().setContent(content);
    return content;
}

} // namespace

// The check itself: each deliberately misplaced object is named with what is wrong.
TEST(LayoutFaults, NameEachButtonOrTextAChildCouldNotUse) {
    SdlRuntime sdl(false);
    FontCache fonts;
    const Misplaced cases[] = {
        {"a sound layout",
         [](Scene& scene, SceneObject& canvas) {
             makeButton(scene, canvas, "Bien", {0, 0});
             Text& text = scene.createInterfaceObject("Rotulo", &canvas).addComponent<Text>();
             text.setText("Hola");
             text.sceneObject().rect().setSizeDelta({300, 80});
             text.sceneObject().rect().setAnchoredPosition({0, 200});
         },
         {}},
        {"a pale text on a pale flat panel",
         [](Scene& scene, SceneObject& canvas) {
             SceneObject& panel = test::makeImage(scene, canvas, "Carta", {0, 200}, {400, 120}).sceneObject();
             Text& text = scene.createInterfaceObject("RotuloClaro", &panel).addComponent<Text>();
             text.setText("Hola");
             text.setColor({1, 0.78f, 0.10f, 1});
             text.sceneObject().rect().setSizeDelta({300, 80});
         },
         {"RotuloClaro", "contrast"}},
        {"a button half off the right edge",
         [](Scene& scene, SceneObject& canvas) {
             makeButton(scene, canvas, "BotonFuera", {620, 0});
         },
         {"button", "BotonFuera", "leaves the screen"}},
        {"a button whose middle a card hangs over",
         [](Scene& scene, SceneObject& canvas) {
             makeButton(scene, canvas, "BotonTapado", {0, 0});
             test::makeImage(scene, canvas, "Tapa", {80, 0}, {200, 300});
         },
         {"BotonTapado", "covered by", "Tapa"}},
        {"a band that takes no touches drawn over a button's top",
         [](Scene& scene, SceneObject& canvas) {
             makeButton(scene, canvas, "BotonCortado", {0, 0});
             test::makeImage(scene, canvas, "Banda", {0, 40}, {400, 30}).setRaycastTarget(false);
         },
         {"BotonCortado", "hidden under", "Banda"}},
        {"a button under a veil that takes every touch is waiting, not misplaced",
         [](Scene& scene, SceneObject& canvas) {
             makeButton(scene, canvas, "BotonEsperando", {0, 0});
             test::makeImage(scene, canvas, "Velo", {0, 0}, {1280, 720}, {0, 0, 0, 0.5f});
         },
         {}},
        {"a button switched off is not looked at",
         [](Scene& scene, SceneObject& canvas) {
             makeButton(scene, canvas, "Apagado", {900, 0}).setInteractable(false);
         },
         {}},
        {"a coin touching the button of its card",
         [](Scene& scene, SceneObject& canvas) {
             SceneObject& card = test::makeImage(scene, canvas, "Tarjeta", {0, 0}, {600, 400}).sceneObject();
             makeButton(scene, card, "Continuar", {0, -100});
             test::makeImage(scene, card, "Moneda", {0, -4}, {96, 96}, {1, 0.8f, 0.1f, 1});
         },
         {"picture", "Moneda", "touches", "Continuar"}},
        {"a slot touching the screen's top edge",
         [](Scene& scene, SceneObject& canvas) {
             SceneObject& slot =
                 test::makeImage(scene, canvas, "Casilla", {0, 300}, {120, 120}).sceneObject();
             slot.addComponent<BoxCollider2D>().setTrigger(true);
         },
         {"touch target", "Casilla", "from the screen's edge"}},
        {"a board of buttons cut by the screen's edges",
         [](Scene& scene, SceneObject& canvas) {
             SceneObject& board =
                 test::makeImage(scene, canvas, "Pizarra", {0, 0}, {1000, 800}).sceneObject();
             makeButton(scene, board, "Tecla", {0, 0});
         },
         {"card", "Pizarra", "Tecla", "cut by the screen's edge"}},
        {"a board of buttons reaching under the gear in the corner",
         [](Scene& scene, SceneObject& canvas) {
             SceneObject& board =
                 test::makeImage(scene, canvas, "Pizarra", {0, 0}, {1100, 600}).sceneObject();
             makeButton(scene, board, "Tecla", {0, 0});
             makeButton(scene, canvas, "Ajustes", {560, 280}).sceneObject().rect().setSizeDelta({110, 110});
         },
         {"card", "Pizarra", "overlaps", "Ajustes"}},
        {"a dialog of words cut by the screen's edge",
         [](Scene& scene, SceneObject& canvas) {
             SceneObject& card = test::makeImage(scene, canvas, "Aviso", {0, -330}, {600, 200}).sceneObject();
             Text& text = scene.createInterfaceObject("Palabras", &card).addComponent<Text>();
             text.setText("Hola");
             text.setColor({0, 0, 0, 1});
             text.sceneObject().rect().setSizeDelta({300, 80});
         },
         {"card", "Aviso", "cut by the screen's edge"}},
        {"a button too small for a finger",
         [](Scene& scene, SceneObject& canvas) {
             makeButton(scene, canvas, "Botoncito", {0, 0}).sceneObject().rect().setSizeDelta({40, 40});
         },
         {"touch target", "Botoncito", "smaller than 48 px"}},
        {"a small button given a fingertip's touch area",
         [](Scene& scene, SceneObject& canvas) {
             Button& button = makeButton(scene, canvas, "Botoncito", {0, 0});
             button.sceneObject().rect().setSizeDelta({40, 40});
             button.sceneObject().getComponent<Image>()->setLeastTouchSize(48);
         },
         {}},
        {"a fingertip's touch area reaching over the button drawn under it",
         [](Scene& scene, SceneObject& canvas) {
             makeButton(scene, canvas, "Vecino", {100, 0}).sceneObject().rect().setSizeDelta({60, 60});
             Button& small = makeButton(scene, canvas, "Botoncito", {0, 0});
             small.sceneObject().rect().setSizeDelta({40, 40});
             small.sceneObject().getComponent<Image>()->setLeastTouchSize(150);
         },
         {"touch area of", "Botoncito", "reaches over", "Vecino"}},
        {"a row too low for a finger in a list that scrolls",
         [](Scene& scene, SceneObject& canvas) {
             makeButton(scene, scrolledContent(scene, canvas), "FilaBaja", {0, 0})
                 .sceneObject()
                 .rect()
                 .setSizeDelta({300, 36});
         },
         {"touch target", "FilaBaja", "smaller than 48 px"}},
        {"letters too small in a list that scrolls",
         [](Scene& scene, SceneObject& canvas) {
             Text& text = scene.createInterfaceObject("Letritas", &scrolledContent(scene, canvas))
                              .addComponent<Text>();
             text.setText("Hola");
             text.setFontSize(12);
             text.setColor({0, 0, 0, 1}); // readable on the list's white
             text.sceneObject().rect().setSizeDelta({300, 80});
         },
         {"Letritas", "letters of 12 px, under 16 px"}},
        {"a thin line over a list that senses its entries is no place to touch",
         [](Scene& scene, SceneObject& canvas) {
             SceneObject& view = *scrolledContent(scene, canvas).parent();
             SceneObject& line = scene.createInterfaceObject("Detector", &view);
             line.rect().setSizeDelta({40, 4});
             line.addComponent<BoxCollider2D>().setTrigger(true);
         },
         {}},
        {"letters too small to read",
         [](Scene& scene, SceneObject& canvas) {
             Text& text = scene.createInterfaceObject("Letritas", &canvas).addComponent<Text>();
             text.setText("Hola");
             text.setFontSize(12);
             text.sceneObject().rect().setSizeDelta({300, 80});
         },
         {"Letritas", "letters of 12 px, under 16 px"}},
        {"a text too big for its box",
         [](Scene& scene, SceneObject& canvas) {
             Text& text = scene.createInterfaceObject("RotuloApretado", &canvas).addComponent<Text>();
             text.setText("Aprende a leer jugando");
             text.setFontSize(60);
             text.sceneObject().rect().setSizeDelta({300, 60});
         },
         {"RotuloApretado", "overflow its rectangle"}},
        {"a parrot cut by the top edge",
         [](Scene& scene, SceneObject& canvas) {
             PericoFigure::build(scene, canvas, "PericoAlto", {0, 320}, 140);
         },
         {"figure", "PericoAlto", "cut by the screen's edge"}},
        {"a text below the screen",
         [](Scene& scene, SceneObject& canvas) {
             Text& text = scene.createInterfaceObject("RotuloAbajo", &canvas).addComponent<Text>();
             text.setText("Hola");
             text.sceneObject().rect().setSizeDelta({300, 80});
             text.sceneObject().rect().setAnchoredPosition({0, -380});
         },
         {"RotuloAbajo", "leave the screen"}},
    };
    for (const Misplaced& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestEngine test;
        test.start("A", [&](Scene& scene) { c.build(scene, test::makeCanvas(scene)); });
        test.frames(1);
        std::vector<std::string> faults = test::layoutFaults(test.engine(), fonts, 720);
        if (c.expected.empty()) {
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults.front());
        for (const std::string& fragment : c.expected)
            EXPECT_NE(faults.front().find(fragment), std::string::npos) << faults.front();
    }
}
