/*
 * Builds the main menu in one pass: build calls the helpers below, and each adds objects to the
 * scene and joins their components through fields and listeners. What one helper makes is handed
 * on to the next: the parrot goes to the buttons that speak, and addButtons returns the games
 * button, its lock and the editor button for addCounter to tie to the coin manager. The order of
 * calls in build therefore matters, since a helper can only run once the objects it takes exist.
 * After that the behaviour lies with the attached components.
 */
#include "Scenes/Welcome/WelcomeScene.h"

#include "Scenes/Ayuda/HelpTutorial.h"
#include "Scenes/Ayuda/SceneTutorials.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/ParentsGate.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Common/SpokenInstruction.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/CrearEditarLecciones/PuertaParaPadres.h"
#include "Scripts/MainScene/CambiaColoresBarrasWelcome.h"
#include "Scripts/MainScene/CandadoDeJuegos.h"
#include "Scripts/MainScene/RateAppManager.h"
#include "Scripts/Otros/AdaptaContenidoCanvasAresolucionDePantalla.h"
#include "Scripts/Otros/CoinsAndEditContentTicketsManager.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Otros/ShowMoreAppsAndGames.h"
#include "Scripts/Otros/ShowPoliticasDePrivacidad.h"
#include "Scripts/Otros/TeclaAtras.h"
#include "Scripts/Otros/loadLevel.h"
#include "Scripts/Padres/OcultaEnKiosco.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/RectTransform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

// One row of the table below. The box flag picks both the picture and the collider, so the two
// keep the same outline. A round row takes its radius from the width alone and so needs equal
// width and height.
struct Floater {
    const char* name;
    Vec2 position;
    Vec2 size;
    Vec2 velocity;
    bool box;
    const char* planet; // a spinning planet it carries, or none
};

// Interface units; the walls hold them inside the screen.
const Floater floaters[] = {
    {"ObjetoFlotante (1)", {-470, 230}, {90, 90}, {60, -40}, false, nullptr},
    {"ObjetoFlotante (2)", {420, 240}, {170, 60}, {-50, -55}, true, nullptr},
    {"ObjetoFlotante (3)", {-520, -60}, {70, 70}, {45, 60}, false, nullptr},
    {"ObjetoFlotante (4)", {520, -40}, {150, 56}, {-60, 40}, true, nullptr},
    {"ObjetoFlotante (5)", {-250, -250}, {80, 80}, {55, 50}, false, nullptr},
    {"PlanetaFlotante (1)", {300, -250}, {120, 120}, {-45, 55}, false, "planetas/saturno.svg"},
    {"PlanetaFlotante (2)", {-330, 120}, {110, 110}, {50, 45}, false, "planetas/tierra.svg"},
    {"PlanetaFlotante (3)", {560, 130}, {100, 100}, {-40, -50}, false, "planetas/marte.svg"},
};

// Lines the canvas with four invisible colliders. Each is anchored to its edge and moves with it
// when the canvas changes shape, so the floaters stay inside on wide and narrow screens alike.
void addWalls(Scene& scene, SceneObject& canvas) {
    struct Wall {
        const char* name;
        Rect area;
        Vec2 thickness;
    };
    // Long enough for any screen shape; the anchors keep them on the screen's edges.
    constexpr float reach = 4000;
    // Areas are fractions of the canvas, as x, y, width and height: {1, 0, 0, 1} is the right edge
    // over the full height, and {0, 1, 1, 0} the top edge over the full width.
    const Wall walls[] = {
        {"ImageParedIzquierda", {0, 0, 0, 1}, {40, 0}},
        {"ImageParedDerecha", {1, 0, 0, 1}, {40, 0}},
        {"ImageParedArriba", {0, 1, 1, 0}, {0, 40}},
        {"ImageParedAbajo", {0, 0, 1, 0}, {0, 40}},
    };
    for (const Wall& layout : walls) {
        SceneObject& wall = kit::area(scene, canvas, layout.name, layout.area);
        wall.rect().setSizeDelta(layout.thickness);
        // The panel is clear and ignores touches, so a button near the edge still gets the taps
        // that land on the wall.
        kit::panel(wall, Color::clear()).setRaycastTarget(false);
        // A zero in the thickness marks the direction along the edge and is replaced by reach: the
        // left wall's {40, 0} gives a collider of 40 by 4000, the top wall's {0, 40} one of 4000
        // by 40.
        wall.addComponent<BoxCollider2D>().setSize({layout.thickness.x > 0 ? layout.thickness.x : reach,
                                                    layout.thickness.y > 0 ? layout.thickness.y : reach});
    }
}

// Covers the carrier with the planet's picture and turns it without end. The picture ignores
// touches, which leaves them to the carrier, and the object is returned so that the caller can
// hand it to the floater component.
SceneObject& spinningPlanet(Scene& scene, SceneObject& carrier, const char* asset) {
    SceneObject& planet = kit::area(scene, carrier, "PlanetaGirando", {0, 0, 1, 1});
    kit::picture(planet, asset).setRaycastTarget(false);
    AnimationClip spin(AnimationClip::Wrap::Loop);
    // One full turn in 6 seconds, or 60 degrees a second. Both ends of the turn look the same and
    // the easing is linear, so the loop restarts without a jump or a change of speed.
    spin.tween("", AnimationTrack::Property::Rotation, 0.0f, -360.0f, 0, 6, AnimationClip::Ease::Linear);
    planet.addComponent<AnimationController>().addLayer().addState("Gira", std::move(spin));
    return planet;
}

// Turns each row of the table into a moving body with a picture, a collider, a sound and the
// component that reacts for it. The collider must suit the picture, or shapes would seem to bounce
// before or after they touch.
void addFloaters(Scene& scene, SceneObject& canvas, SceneObject& camera) {
    for (const Floater& layout : floaters) {
        SceneObject& object = kit::box(scene, canvas, layout.name, layout.position, layout.size);
        kit::stretched(kit::picture(object, layout.box ? "formas/tarjeta.svg" : "formas/circulo.svg"));
        auto& body = object.addComponent<RigidBody2D>();
        // Without gravity the shapes drift at the velocity of their row instead of gathering on
        // the bottom wall.
        body.setGravityScale(0);
        body.setVelocity(layout.velocity);
        // Both collider types are reached through their common base, so bounce and friction are
        // set in one place after the branch.
        Collider2D* shape = nullptr;
        if (layout.box) {
            auto& box = object.addComponent<BoxCollider2D>();
            box.setSize(layout.size);
            shape = &box;
        } else {
            auto& circle = object.addComponent<CircleCollider2D>();
            // Half the width: the 90 by 90 row gets a radius of 45.
            circle.setRadius(layout.size.x / 2);
            shape = &circle;
        }
        // Full bounce and no friction keep the collisions from taking speed away; with less bounce
        // the shapes would slow down at each wall.
        shape->setBounciness(1);
        shape->setFriction(0);
        kit::sound(object, "toque", 0.5f);
        auto& floater = object.addComponent<CambiaColoresBarrasWelcome>();
        // Comes from the same flag that chose the collider above; the two must agree.
        floater.trueBoxCollider2DfalseCircleCollider2D = layout.box;
        floater.canvasBotonesWelcome = canvas;
        floater.mainCamara = camera;
        // A planet row gets two copies of one picture on the same spot, one turning and one still.
        // The still one starts inactive, so only one shows at first, and the floater holds a
        // reference to each. Rows without a planet leave both fields unset.
        if (layout.planet) {
            floater.desactivaPlanetaGirando = spinningPlanet(scene, object, layout.planet);
            SceneObject& still = kit::area(scene, object, "PlanetaQuieto", {0, 0, 1, 1});
            kit::picture(still, layout.planet).setRaycastTarget(false);
            still.setActive(false);
            floater.activaImagenPlanetaCollisionador = still;
        }
    }
}

// Gives the common options of a menu button. A caller that needs more, such as a tint or the games
// flag, changes the returned copy before passing it on. The calls in this menu all keep the
// default push.
NavigationButton::Options toScene(std::string_view level, bool push = true) {
    NavigationButton::Options options;
    options.level = level;
    options.pushCurrentScene = push;
    return options;
}

// Carries the button made by addEditorButton to addCounter, which lists it with the coin manager.
struct EditorButton {
    Button& button;
};

// What addButtons hands to addCounter. The members are references, so all three objects must exist
// when it is filled, and it is only meant to live as long as build runs.
struct MenuButtons {
    SceneObject& games;
    CandadoDeJuegos& gamesLock;
    EditorButton editor;
};

// A word under a round button, for the parents who read along.
void caption(Scene& scene, SceneObject& button, const std::string& text) {
    SceneObject& below = kit::box(scene, button, "Leyenda", {0, -88}, {200, 44});
    kit::label(scene, below, text, 28, kit::colors::paper, Text::Style::Normal).setRaycastTarget(false);
}

// NavigationButton::add returns the loadLevel component, so this form finds the button's object
// from it and passes that on.
void caption(Scene& scene, loadLevel& button, const std::string& text) {
    caption(scene, button.sceneObject(), text);
}

// In the games button's place while it is hidden: the padlock, and on a white tag
// the coins still missing. A touch has the parrot say how the games open; the
// games button itself cheers once a run when it first shows.
CandadoDeJuegos& addGamesLock(Scene& scene, SceneObject& canvas, Vec2 position, SceneObject& games,
                              SceneObject& parrot) {
    // The lock component sits on this holder and not on the locked button inside it, so hiding
    // that button leaves the component's own object active.
    SceneObject& holder = kit::area(scene, canvas, "CandadoJuegos", {0, 0, 1, 1});
    // Same place and size as the games button, in grey, so that one can stand in for the other
    // without the row shifting.
    kit::ButtonParts locked = kit::button(scene, holder, "ButtonJuegosBloqueado", position, {130, 130},
                                          "botones/juegos.svg", "", {0.62f, 0.62f, 0.66f, 1});
    NavigationButton::pressable(locked);
    caption(scene, locked.object, "Juegos");
    // The padlock, the tag and what the tag holds all ignore touches, so a tap on them still
    // reaches the locked button underneath.
    SceneObject& padlock = kit::box(scene, locked.face, "Candado", {0, -4}, {72, 72});
    kit::picture(padlock, "botones/candado.svg").setRaycastTarget(false);
    SceneObject& tag = kit::box(scene, locked.face, "MonedasQueFaltan", {46, 54}, {110, 50});
    kit::card(tag).setRaycastTarget(false);
    SceneObject& coin = kit::box(scene, tag, "Moneda", {-28, 0}, {36, 36});
    kit::picture(coin, "premios/moneda.svg").setRaycastTarget(false);
    SceneObject& amount = kit::box(scene, tag, "TextoFaltan", {18, 0}, {52, 44});
    Text& missing = kit::label(scene, amount, "10", 28, kit::colors::ink);
    missing.setRaycastTarget(false);
    SpokenInstruction::onTouch(
        locked.object, SpokenInstruction::add(scene, locked.object, OtrosSonidos::juntaMonedas, parrot));

    // The games button is already inactive when the cheer is attached, so the cheer waits for the
    // button to be switched on.
    InstruccionHablada& cheer = SpokenInstruction::add(scene, games, OtrosSonidos::aJugar, parrot);
    cheer.alAparecer = true;
    cheer.unaVezPorSesion = true;

    // The lock's monedas field stays unset here, because the coin manager does not exist yet;
    // addCounter fills it in.
    auto& lock = holder.addComponent<CandadoDeJuegos>();
    lock.botonJuegos = games;
    lock.candado = locked.object;
    lock.textoFaltan = missing;
    return lock;
}

// This button comes from ParentsGate::add, not from NavigationButton::add, so no target scene is
// named for it here.
EditorButton addEditorButton(Scene& scene, SceneObject& canvas, Vec2 position, SceneObject& parrot) {
    Button& button = ParentsGate::add(scene, canvas, position, parrot);
    caption(scene, button.sceneObject(), "Grabar");
    return {button};
}

MenuButtons addButtons(Scene& scene, SceneObject& canvas, SceneObject& parrot) {
    NavigationButton::Options course = toScene(NombresDeEscenas::SistemaSolar);
    course.tint = kit::colors::sun;
    NavigationButton::add(scene, canvas, "ButtonAprenderAleer", {120, 45}, {520, 140}, "botones/boton.svg",
                          "Aprender a leer", course);
    // The round buttons stand 160 apart, at x = -240, -80, 80, 240 and 400; being 130 wide, they
    // leave gaps of 30. The locked button shares x = 80 with the games button.
    const float row = -120;
    caption(scene,
            NavigationButton::add(scene, canvas, "ButtonAbecedario", {-240, row}, {130, 130},
                                  "botones/lapiz.svg", "", toScene(NombresDeEscenas::Abecedario)),
            "Letras");
    caption(scene,
            NavigationButton::add(scene, canvas, "ButtonTablas", {-80, row}, {130, 130}, "botones/jugar.svg",
                                  "", toScene(NombresDeEscenas::MenuTablas)),
            "Tablas");
    NavigationButton::Options games = toScene(NombresDeEscenas::MenuJuegos);
    games.gamesButton = true;
    loadLevel& gamesButton = NavigationButton::add(scene, canvas, "ButtonJuegos", {80, row}, {130, 130},
                                                   "botones/juegos.svg", "", games);
    caption(scene, gamesButton, "Juegos");
    // The padlock stands on the same spot, so without this both buttons would show at once.
    gamesButton.sceneObject().setActive(false); // shown from 10 coins
    loadLevel& settings =
        NavigationButton::add(scene, canvas, "ButtonAjustes", {240, row}, {130, 130}, "botones/ajustes.svg",
                              "", toScene(NombresDeEscenas::Ajustes));
    caption(scene, settings, "Ajustes");
    settings.sceneObject().addComponent<OcultaEnKiosco>();
    CandadoDeJuegos& lock = addGamesLock(scene, canvas, {80, row}, gamesButton.sceneObject(), parrot);
    // The editor button is created inside this list. Braced lists are evaluated from left to
    // right, so it is added after the rest of the row.
    return {gamesButton.sceneObject(), lock, addEditorButton(scene, canvas, {400, row}, parrot)};
}

// Each group hangs from an area of no size in a corner, and offsets count from there: {80, -70} at
// the top left is 80 to the right and 70 down, {-80, 70} at the bottom right is 80 to the left and
// 70 up.
void addCorners(Scene& scene, SceneObject& canvas) {
    SceneObject& topLeft = kit::area(scene, canvas, "EsquinaSalir", {0, 1, 0, 0});
    kit::ButtonParts quit =
        kit::button(scene, topLeft, "ButtonSalir", {80, -70}, {100, 100}, "botones/cerrar.svg");
    NavigationButton::pressable(quit);
    // In a kiosk neither the X nor the back key quits: with the button goes its key.
    quit.object.addComponent<OcultaEnKiosco>();
    // Gets no level, as it is here for closing the app: the back key's action below calls it.
    auto& quitLevel = quit.object.addComponent<loadLevel>();
    // The X quits, as the back key does, only when pressed twice: it stands where
    // every other screen has its back arrow, and a child's stray tap never quits.
    // On a canvas of its own, above the floating planets.
    SceneObject& hintCanvas = kit::canvas(scene, "CanvasAvisoSalir", 100);
    SceneObject& hintCorner = kit::area(scene, hintCanvas, "EsquinaAvisoSalir", {0, 1, 0, 0});
    SceneObject& hint = kit::box(scene, hintCorner, "AvisoSalir", {340, -70}, {420, 70});
    kit::panel(hint, {0, 0, 0, 0.75f}).setRaycastTarget(false);
    kit::label(scene, hint, "Pulsa otra vez para salir", 32, kit::colors::paper, Text::Style::Normal);
    auto& backKey = quit.object.addComponent<TeclaAtras>();
    backKey.pulsacionesNecesarias = 2;
    backKey.aviso = hint;
    // The action is stored and runs later, so it holds a Ref and tests it instead of keeping a
    // plain reference to a component that may be gone by then.
    backKey.accion = [level = Ref<loadLevel>(quitLevel)] {
        if (level) level->CloseAppWindowsPC();
    };
    // The X is tied to Pulsa and not straight to the loadLevel; otherwise a single tap would skip
    // the count of two presses.
    quit.button.addListener(Ref<TeclaAtras>(backKey), &TeclaAtras::Pulsa);

    SceneObject& bottomRight = kit::area(scene, canvas, "EsquinaMasApps", {1, 0, 0, 0});
    kit::ButtonParts more =
        kit::button(scene, bottomRight, "ButtonMasApps", {-80, 70}, {100, 100}, "botones/siguiente.svg");
    NavigationButton::pressable(more);
    auto& apps = more.object.addComponent<ShowMoreAppsAndGames>();
    more.button.addListener(Ref<ShowMoreAppsAndGames>(apps), &ShowMoreAppsAndGames::LoadMoreAppsAndGames);
}

// Closes the circle between coins and buttons: the manager gets the games and editor buttons, and
// the lock gets the manager. It needs the result of addButtons and so must run after it.
void addCounter(Scene& scene, SceneObject& canvas, const MenuButtons& buttons) {
    SceneObject& corner = kit::area(scene, canvas, "EsquinaMonedas", {1, 1, 0, 0});
    SceneObject& counter = kit::box(scene, corner, "ContadorMonedas", {-150, -60}, {220, 80});
    kit::panel(counter, kit::colors::shade);
    SceneObject& coin = kit::box(scene, counter, "Moneda", {-70, 0}, {64, 64});
    kit::picture(coin, "premios/moneda.svg").setRaycastTarget(false);
    SceneObject& amount = kit::box(scene, counter, "TextMonedas", {30, 0}, {130, 70});
    Text& coins = kit::label(scene, amount, "0", 48, kit::colors::sun);
    auto& manager = counter.addComponent<CoinsAndEditContentTicketsManager>();
    manager.textCoins = coins;
    manager.buttonPlayMiniGames = buttons.games;
    buttons.gamesLock.monedas = manager;
    manager.buttonsEditContent = {Ref<Button>(buttons.editor.button)};
}

void addPrivacyNotice(Scene& scene, SceneObject& canvas) {
    SceneObject& notice = kit::canvas(scene, "CanvasPoliticaPrivacidad", 150);
    notice.addComponent<AdaptaContenidoCanvasAresolucionDePantalla>();
    // Unlike the decorative pictures, the veil is left as a raycast target, so touches beside the
    // card stop here and do not reach the menu.
    kit::panel(kit::area(scene, notice, "Velo", {0, 0, 1, 1}), kit::colors::shade);
    SceneObject& card = kit::box(scene, notice, "Tarjeta", {0, 0}, {860, 440});
    kit::card(card);
    SceneObject& text = kit::box(scene, card, "Texto", {0, 105}, {760, 190});
    Text& question =
        kit::label(scene, text,
                   "Hola, mamá o papá: Perico guarda el progreso de tu hijo solo en este equipo. "
                   "¿Aceptas nuestra política de privacidad?",
                   34, kit::colors::ink, Text::Style::Normal);
    // Sits on the menu's canvas and not on the notice it controls, so it stays active when the
    // notice is hidden.
    auto& policy = canvas.addComponent<ShowPoliticasDePrivacidad>();
    policy.canvasPoliticaPrivacidad = notice;
    policy.textoAviso = question;
    // One row per button of the notice. The action is a pointer to a member function, so one loop
    // can wire them all; a new action must also take no arguments and return nothing.
    struct Choice {
        const char* name;
        const char* caption;
        Vec2 position;
        Vec2 size;
        Color tint;
        void (ShowPoliticasDePrivacidad::*action)();
    };
    const Color grey{0.85f, 0.87f, 0.9f, 1};
    // Measured from the card's centre, the text spans 10 to 200 in height, the reading button -65
    // to 5 and the two answers -188 to -92, so the rows do not overlap within the card's -220 to
    // 220.
    const Choice choices[] = {
        {"ButtonAceptar",
         "Acepto",
         {190, -140},
         {330, 96},
         kit::colors::sun,
         &ShowPoliticasDePrivacidad::AceptarPoliticaPrivacidad},
        {"ButtonCancelar",
         "No acepto",
         {-190, -140},
         {330, 96},
         grey,
         &ShowPoliticasDePrivacidad::CancelarPoliticaPrivacidad},
        {"ButtonLeerPolitica",
         "Leer la política",
         {0, -30},
         {300, 70},
         grey,
         &ShowPoliticasDePrivacidad::LinkPoliticaPrivacidad},
    };
    for (const Choice& choice : choices) {
        kit::ButtonParts parts = kit::button(scene, card, choice.name, choice.position, choice.size,
                                             "botones/boton.svg", choice.caption, choice.tint);
        NavigationButton::pressable(parts);
        kit::fingerSized(parts.object);
        parts.button.addListener(Ref<ShowPoliticasDePrivacidad>(policy), choice.action);
    }
}

} // namespace

void WelcomeScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "CanvasBotonesWelcome");
    // Walls and floaters come before the title, the parrot and the buttons, so that the shapes
    // drift behind them.
    addWalls(scene, frame.canvas);
    addFloaters(scene, frame.canvas, frame.camera);
    SceneObject& title = kit::box(scene, frame.canvas, "Titulo", {120, 178}, {700, 100});
    kit::label(scene, title, "Perico", 96, kit::colors::sun);
    // Must exist before the buttons, since the locked games button, the cheer and the parents'
    // gate are all given the parrot.
    SceneObject& parrot = PericoFigure::build(scene, frame.canvas, "Perico", {-420, -10}, 300);
    MenuButtons buttons = addButtons(scene, frame.canvas, parrot);
    addCorners(scene, frame.canvas);
    addCounter(scene, frame.canvas, buttons);
    scene.createObject("RateAppManager").addComponent<RateAppManager>();
    addPrivacyNotice(scene, frame.canvas);
    SceneTutorials::welcome(scene);
}
