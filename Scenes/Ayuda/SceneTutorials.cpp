/*
 * Builds the tutorials of the app's scenes on top of objects that already exist. Each function
 * makes a HelpTutorial, finds its targets by name, adds the steps and then sets, on the behaviour
 * that add returns, the references the step watches. The order of the add calls is the order of
 * the steps in the sequencer. The HelpTutorial itself is a local helper: what it built stays in
 * the scene after it goes. Lookups through named throw std::logic_error, so the scene must be
 * fully built before these functions run.
 */
#include "Scenes/Ayuda/SceneTutorials.h"

#include "Scenes/Ayuda/HelpTutorial.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/PreguntaElNombreDeLasSilabasQueDebeTocar.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "Scripts/AyudaUsarAppUsuario/ControlDeManosAyudaUsarApp.h"
#include "Scripts/AyudaUsarAppUsuario/controlTextosDeAyudaUsarApp.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

#include <stdexcept>

using namespace perico;

namespace {

// Depth first, the object itself included. The search goes on below a match, so a second object of
// the same name nested inside the first is also counted.
void collect(SceneObject& object, const std::string& name, std::vector<SceneObject*>& found) {
    if (object.name() == name) found.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i)
        collect(object.child(i), name, found);
}

// The one object of that name in the scene: the tutorials name what they watch
// as the scene names it, and a name that is missing or taken twice is a mistake
// of the builders.
SceneObject& named(Scene& scene, const std::string& path) {
    // Only the first part of a path has to be unique in the scene; the rest is found below it. The
    // lesson has a ButtonContinuar under both ScreenFinishEscuchar and ScreenFinishOrdenar, so
    // that name alone would throw, while the path that starts at its finish screen picks one.
    // Without a slash the whole path is the name.
    const std::size_t slash = path.find('/');
    const std::string name = path.substr(0, slash);
    std::vector<SceneObject*> found;
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        collect(scene.root(i), name, found);
    if (found.size() != 1)
        throw std::logic_error("a tutorial needs one object named " + name + ", the scene has " +
                               std::to_string(found.size()));
    if (slash == std::string::npos) return *found.front();
    SceneObject* below = found.front()->find(path.substr(slash + 1));
    if (!below) throw std::logic_error("a tutorial needs the object " + path);
    return *below;
}

// The component may sit on the named object or below it, and inactive objects count too, since
// much of what a tutorial watches is hidden when the scene is built. The name itself follows the
// rules of named, so it may be a path.
template <class T> T& on(Scene& scene, const std::string& name) {
    SceneObject& object = named(scene, name);
    T* component = object.getComponentInChildren<T>(true);
    if (!component)
        throw std::logic_error("a tutorial watches " + name + ", which has not the part it needs");
    return *component;
}

// A tutorial of one of the lesson's test groups. Its "?" stands beside the back
// arrow: a planet picture fills the lesson's lower corner.
HelpTutorial lessonTutorial(Scene& scene, const std::string& key, const char* canvas,
                            std::string_view group) {
    // Corner {0, 1} is the upper left of the screen, and the centre lies 180 to the right of it
    // and 46 down.
    HelpTutorial help(scene, key, canvas, {{0, 1}, {180, -46}});
    help.sequencer().esEscenaMaMeMiMoMu = true;
    // The lesson's three tutorials live in one scene; this reference ties the sequencer to the
    // group of objects its own test uses.
    help.sequencer().verifyCanvasEscucharOrdenarEscribirIsActived = named(scene, std::string(group));
    return help;
}

// Unlike on, this looks at the object itself and gives null when it has no Button. PalabraFormada
// (1) must have one, because writeTutorial goes through that pointer to reach its object.
Button* buttonOf(Scene& scene, const std::string& path) {
    return named(scene, path).getComponent<Button>();
}

// Below the centre, for steps done on the test itself. The steps on a finish screen use {0, 236}
// instead, above it.
constexpr Vec2 lessonPanel{0, -236};

void listenTutorial(Scene& scene) {
    HelpTutorial help = lessonTutorial(scene, SceneTutorials::claveEscuchar, "CanvasAyudaEscuchar",
                                       InterruptorDECamaras::objetosEscuchar);
    auto& listen = help.add(
        HelpTutorial::pointing("AyudaMaMeMiMoMuEscuchar-1", lessonPanel, named(scene, "SilabaEscuchar (0)")));
    // The hand points at the first syllable, number 0, but the step watches the fifth, number 4,
    // together with the finish screen.
    listen.silabaEscucharMu = named(scene, "SilabaEscuchar (4)");
    listen.screenFinishTestEscuchar = named(scene, "ScreenFinishEscuchar");
    const std::string next = "ScreenFinishEscuchar/TarjetaFinal/ButtonContinuar";
    help.add(HelpTutorial::pointing("AyudaMaMeMiMoMuEscuchar-2", {0, 236}, named(scene, next)))
        .buttonContinuarEscuchar = buttonOf(scene, next);
}

void orderTutorial(Scene& scene) {
    HelpTutorial help = lessonTutorial(scene, SceneTutorials::claveOrdenar, "CanvasAyudaOrdenar",
                                       InterruptorDECamaras::objetosOrdenar);
    const char* drags[] = {"AyudaMaMeMiMoMuOrdenar-1", "AyudaMaMeMiMoMuOrdenar-2",
                           "AyudaMaMeMiMoMuOrdenar-3"};
    SceneObject& parrot = named(scene, "Carita");
    // Three drags, each pointing at the card it watches. The third also gets the parrot, whose
    // questions are what the next two steps deal with.
    for (int i = 0; i < 3; ++i) {
        SceneObject& card = named(scene, "SilabaOrdenar (" + std::to_string(i) + ")");
        auto& drag = help.add(HelpTutorial::pointing(drags[i], lessonPanel, card));
        drag.silabaToDrag = card;
        if (i == 2) drag.pericoPreguntaSilabas = parrot;
    }
    // The hand goes to the syllable the parrot asks for, wherever it was shuffled to.
    auto& questions = on<PreguntaElNombreDeLasSilabasQueDebeTocar>(scene, "Carita");
    // Keeps the step added last, so after the loop it is step 5, and that one alone gets the
    // finish screen. The list of names must not be empty, or the line after the loop would go
    // through null.
    controlTextosDeAyudaUsarApp* touch = nullptr;
    for (const char* step : {"AyudaMaMeMiMoMuOrdenar-4", "AyudaMaMeMiMoMuOrdenar-5"}) {
        // SilabaTocar (0) is just a starting target; preguntaSilabas is what lets the step find
        // the syllable asked for.
        touch = &help.add(HelpTutorial::pointing(step, lessonPanel, named(scene, "SilabaTocar (0)")));
        touch->pericoPreguntaSilabas = parrot;
        touch->preguntaSilabas = questions;
    }
    touch->screenFinishTestOrdenar = named(scene, "ScreenFinishOrdenar");
    const std::string next = "ScreenFinishOrdenar/TarjetaFinal/ButtonContinuar";
    help.add(HelpTutorial::pointing("AyudaMaMeMiMoMuOrdenar-6", {0, 236}, named(scene, next)))
        .buttonContinuarOrdenar = buttonOf(scene, next);
}

// The two words formed tile by tile, the first said aloud, then the first
// sentence dictated and begun.
void writeTutorial(Scene& scene) {
    HelpTutorial help = lessonTutorial(scene, SceneTutorials::claveEscribir, "CanvasAyudaEscribir",
                                       InterruptorDECamaras::objetosEscribir);
    Button* mom = buttonOf(scene, "PalabraFormada (1)");
    Button* mimo = buttonOf(scene, "PalabraFormada (2)");
    SceneObject& next = named(scene, "BotonIrAEscribirOracion");
    // Tile k belongs in box k, so the two names share their number. The four steps also get both
    // word buttons and the button that leads to the sentence.
    for (int k = 1; k <= 4; ++k) {
        SceneObject& tile = named(scene, "ImageSilabaArrastrarFormarPalabra (" + std::to_string(k) + ")");
        auto& step = help.add(
            HelpTutorial::pointing("AyudaMaMeMiMoMuEscribir-" + std::to_string(k), lessonPanel, tile));
        step.silabaObjetivoPalabra =
            named(scene, "CasillaFormarPalabra (" + std::to_string(k) + ")").getComponent<Image>();
        step.silabaToDragEscribirPalabra = tile;
        step.buttonPalabraMom = mom;
        step.buttonPalabraMimo = mimo;
        step.buttonNextOracion = next.getComponent<Button>();
    }
    // Points at the first word's own object, reached through its button, and watches both word
    // buttons.
    auto& say =
        help.add(HelpTutorial::pointing("AyudaMaMeMiMoMuEscribir-5", lessonPanel, mom->sceneObject()));
    say.buttonPalabraMom = mom;
    say.buttonPalabraMimo = mimo;
    auto& onward = help.add(HelpTutorial::pointing("AyudaMaMeMiMoMuEscribir-6", lessonPanel, next));
    onward.buttonNextOracion = next.getComponent<Button>();
    // The step watches the sentence's container as well as the button that leads to it.
    onward.contenedorOracion1 = named(scene, "FormarOracionUno");
    SceneObject& parrot = named(scene, "PericoDictaUno");
    help.add(HelpTutorial::pointing("AyudaMaMeMiMoMuEscribir-7", lessonPanel, parrot))
        .buttonPericoDiceOracion = parrot.getComponent<Button>();
    // A tile of the sentence goes by a drag into the box: the hand shows it.
    SceneObject& box = named(scene, "ImageContenedorOracionAformarUno");
    // Steps 8 and 9 use sentence tiles 1 and 2, hence k - 7. The path starts at FormarOracionUno,
    // so the tile is taken from this sentence's board. Both drags end at the same box and repeat
    // at the default loop of 2 seconds.
    for (int k = 8; k <= 9; ++k) {
        SceneObject& tile = named(scene, "FormarOracionUno/TableroOracion/SilabasOracion/SilabaOracion (" +
                                             std::to_string(k - 7) + ")");
        help.add(HelpTutorial::dragging("AyudaMaMeMiMoMuEscribir-" + std::to_string(k), lessonPanel, tile,
                                        box))
            .silabaToDragEscribirPalabra = tile;
    }
}

} // namespace

// Two steps, one for each main button, and both set buttonWelcome to the button the hand points
// at. The panel is at {120, 215} in both, so it does not move between them.
void SceneTutorials::welcome(Scene& scene) {
    HelpTutorial help(scene, std::string(ClavesGuardado::AyudaWelcome.nombre));
    // Its first words are for the child, once the parent has answered the privacy notice.
    help.sequencer().avisoQueCubre = named(scene, "CanvasPoliticaPrivacidad");
    SceneObject& learn = named(scene, "ButtonAprenderAleer");
    SceneObject& tables = named(scene, "ButtonTablas");
    help.add(HelpTutorial::pointing("AyudaWelcome-1", {120, 215}, learn)).buttonWelcome =
        learn.getComponent<Button>();
    help.add(HelpTutorial::pointing("AyudaWelcome-2", {120, 215}, tables)).buttonWelcome =
        tables.getComponent<Button>();
}

void SceneTutorials::solarSystem(Scene& scene) {
    HelpTutorial help(scene, claveSistemaSolar);
    SceneObject& book = named(scene, "ButtonListaLeccionesNeptuno");
    SceneObject& list = named(scene, "ListaLeccionesNeptuno");
    SceneObject& planet = named(scene, "ButtonNeptuno");
    auto& open = help.add(HelpTutorial::pointing("AyudaSistemaSolar-1", {0, -236}, book));
    open.containerLessonsInfo = list;
    // Steps 1 and 2 have the same target and watch the same list. What tells them apart is their
    // name, which becomes nameHelp, and their place in the sequence, so neither the names nor the
    // order can be swapped freely.
    auto& close = help.add(HelpTutorial::pointing("AyudaSistemaSolar-2", {0, -236}, book));
    close.containerLessonsInfo = list;
    help.add(HelpTutorial::pointing("AyudaSistemaSolar-3", {0, -236}, planet)).buttonPlaneta =
        planet.getComponent<Button>();
}

void SceneTutorials::neptuneMenu(Scene& scene) {
    HelpTutorial help(scene, std::string(ClavesGuardado::AyudaMenuPlanetaNeptuno.nombre));
    // The level mover and the scrollbar are both looked up from the one scroll menu, on it or
    // below it; if either is absent, the build stops with an error that names the menu.
    auto& menu = on<MoveNivelesLeccionesDelPlaneta>(scene, "ScrollMenuLecciones");
    auto& bar = on<Scrollbar>(scene, "ScrollMenuLecciones");
    // The hand shows the swipe from right to left, once a loop.
    auto& swipe =
        help.add(HelpTutorial::sliding("AyudaNivelNeptuno-1", {0, 236}, {320, -60}, {-220, -60}, 2));
    swipe.mueveNivelesNeptuno = menu;
    swipe.scrollbarNivelNeptuno = bar;
    // The second step leaves the swipe and points at the lesson's listening button, which it also
    // watches.
    SceneObject& listen = named(scene, "ButtonEscucharMaMeMiMoMu");
    help.add(HelpTutorial::pointing("AyudaNivelNeptuno-2", {0, 236}, listen)).buttonEscucharMaMeMiMoMu =
        listen.getComponent<Button>();
}

// Three tutorials in one scene, so each has its own saved key and canvas name; with a shared key,
// the steps done in one test would count for the others.
void SceneTutorials::firstLesson(Scene& scene) {
    listenTutorial(scene);
    orderTutorial(scene);
    writeTutorial(scene);
}

void SceneTutorials::tablesMenu(Scene& scene) {
    HelpTutorial help(scene, claveMenuTablas);
    // The hand travels 540 units to the left, as in neptuneMenu, but the panel is lower, at 160
    // instead of 236.
    auto& swipe = help.add(HelpTutorial::sliding("AyudaMenuTablas-1", {0, 160}, {320, -60}, {-220, -60}, 2));
    swipe.mueveNivelesTablas = on<MoveNivelesLeccionesDelPlaneta>(scene, "ScrollMenuTablas");
    swipe.scrollbarMenuTablas = on<Scrollbar>(scene, "ScrollMenuTablas");
    SceneObject& play = named(scene, "ButtonTabla2");
    help.add(HelpTutorial::pointing("AyudaMenuTablas-2", {0, 160}, play)).buttonTabla2 =
        play.getComponent<Button>();
}

// The quiz's first question answered with a detour by the eraser, then the
// second with the pencil's hint. The keypad's keys go 1 to 9 and 0, so that the
// key of 4, the second answer, is the fourth.
void SceneTutorials::tableOfTwo(Scene& scene) {
    HelpTutorial help(scene, claveTablaDelDos);
    SceneObject& parrot = named(scene, "ButtonPerico");
    SceneObject& equals = named(scene, "ButtonIgual");
    SceneObject& eraser = named(scene, "ButtonBorrador");
    SceneObject& pencil = named(scene, "ButtonLapiz");
    SceneObject& answer = named(scene, "CajaRespuesta");
    // Digit d from 1 to 9 stands at index d - 1 and 0 stands last, at index 9. The targets two and
    // four are looked up by name and do not depend on this order.
    std::vector<Ref<Button>> keys;
    for (int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
        keys.emplace_back(buttonOf(scene, "ButtonTeclaNumero (" + std::to_string(digit) + ")"));
    SceneObject& two = named(scene, "ButtonTeclaNumero (2)");
    SceneObject& four = named(scene, "ButtonTeclaNumero (4)");
    // One row of the table below. The target is where the hand points; the notice object goes to
    // objectSentNoticeHelpUsed and often differs from it. The members are references, so the
    // objects must be found before the table is made.
    struct Step {
        const char* name;
        SceneObject& target;
        SceneObject& notice;
        const char* number; // the multiplied number whose drop ends the step, if any
    };
    // In step 2 the hand points at the key of 2 while the notice object is the answer box; step 3
    // points at the eraser, step 4 at the 2 again and step 5 at the equals button. Steps 6 to 9 go
    // through the pencil, the parrot, the key of 4 and equals. Two rows name a number: Numero (1)
    // in step 1 and Numero (2) in step 5.
    const Step steps[] = {
        {"AyudaTablaDelDos-1", parrot, parrot, "Numero (1)"},
        {"AyudaTablaDelDos-2", two, answer, nullptr},
        {"AyudaTablaDelDos-3", eraser, answer, nullptr},
        {"AyudaTablaDelDos-4", two, answer, nullptr},
        {"AyudaTablaDelDos-5", equals, parrot, "Numero (2)"},
        {"AyudaTablaDelDos-6", pencil, named(scene, "SimboloAyuda"), nullptr},
        {"AyudaTablaDelDos-7", parrot, parrot, nullptr},
        {"AyudaTablaDelDos-8", four, answer, nullptr},
        {"AyudaTablaDelDos-9", equals, equals, nullptr},
    };
    for (const Step& step : steps) {
        auto& s = help.add(HelpTutorial::pointing(step.name, {0, 236}, step.target));
        s.objectSentNoticeHelpUsed = step.notice;
        // Rows with a null number leave numMultiplicado unset, and named is not called for them.
        if (step.number) s.numMultiplicado = named(scene, step.number);
        // From here on, each step gets the same references, whatever its target: all ten keys, the
        // answer's text and the four buttons. The table is thus the place to change a step, and
        // this block the place to change what they share.
        s.objectsToDesactive = keys;
        s.textWriteAnswer = answer.getComponentInChildren<Text>(true);
        s.buttonIgual = equals.getComponent<Button>();
        s.buttonBorrador = eraser.getComponent<Button>();
        s.buttonPerico = parrot.getComponent<Button>();
        s.buttonActiveHelp = pencil.getComponent<Button>();
    }
}
