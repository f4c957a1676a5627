/*
 * Builds the game in which the parrot runs over blocks and collects items. The starting ground and
 * the parrot stand in the world, while the scenery, the generators and the destroyer are children
 * of the camera, which follows the parrot. Generators ahead of the view copy switched-off
 * originals, and the destroyer takes what is left behind. PericoControl holds the generators,
 * sounds, score and results screen, so build makes each of them and then fills in its fields.
 */
#include "Scenes/Juegos/Perico/PericoGameScene.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/Sounds.h"
#include "Scenes/Juegos/Common/GameFrame.h"
#include "Scenes/Juegos/Common/GameOptionsMenu.h"
#include "Scenes/Juegos/Common/ResultsScreen.h"
#include "Scenes/Juegos/Common/ScoreBadge.h"
#include "Scenes/Juegos/Common/WorldArt.h"
#include "Scenes/Juegos/Common/WorldParrot.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Juegos/JuegoPerico/CamaraSiguePerico.h"
#include "Scripts/Juegos/JuegoPerico/DestructorBloques.h"
#include "Scripts/Juegos/JuegoPerico/Generador.h"
#include "Scripts/Juegos/JuegoPerico/PericoControl.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/world/SpriteRenderer.h"

using namespace perico;

namespace {

// World units: the camera shows 5 above and below the middle and follows the parrot.
constexpr float blockHeight = 0.6f;
constexpr float ahead = 13; // generators stand past the right edge of the widest screen
// The centre of the lowest blocks, whose tops are therefore at -3 + 0.3 = -2.7. The lanes and the
// parrot's start are measured from it.
constexpr float groundY = -3;

namespace layer {
constexpr int back = 1, clouds = 2, blocks = 5, items = 6, parrot = 10;
}

// A block `width` units long; its picture and box stretch with the object.
SceneObject& block(Scene& scene, SceneObject* parent, const std::string& name, Vec2 at, float width,
                   Color tint) {
    SpriteRenderer& drawn =
        worldArt::sprite(scene, parent, name, "juegos/bloque.svg", at, blockHeight, layer::blocks, tint);
    SceneObject& object = drawn.sceneObject();
    // The starting ground is made here too, so it carries the same tag as the generated blocks.
    object.setTag("ObjetosJuegoPerico");
    // The width the picture has at the block's height, before any stretching. If it were 1.6, a
    // block 3.2 long would get a scale of 2.
    float natural = drawn.size().x;
    object.transform().setLocalScale({width / natural, 1, 1});
    auto& box = object.addComponent<BoxCollider2D>();
    // The unstretched size on purpose: the object's scale widens the box along with the picture,
    // and giving the final width here would stretch it twice.
    box.setSize(drawn.size());
    // Neither the blocks nor the parrot have friction, so it is not slowed on top of a block and
    // does not stick to the side of one.
    box.setFriction(0);
    return object;
}

// Each generator copies its own originals, which wait switched off under one
// object: it tints them in its colour.
std::vector<Ref<SceneObject>> blockTemplates(Scene& scene, SceneObject& holder) {
    // Runs once per lane, so the three block generators get nine originals in all, and tinting one
    // set leaves the others as they are.
    std::vector<Ref<SceneObject>> made;
    const std::pair<const char*, float> sizes[] = {
        {"BloqueCorto", 2.2f}, {"BloqueMedio", 3.2f}, {"BloqueLargo", 4.6f}};
    for (const auto& [name, width] : sizes)
        made.emplace_back(block(scene, &holder, name, {}, width, Color::white()));
    return made;
}

std::vector<Ref<SceneObject>> itemTemplates(Scene& scene, SceneObject& holder) {
    SceneObject& item =
        worldArt::sprite(scene, &holder, "Item", "juegos/item.svg", {}, 0.7f, layer::items).sceneObject();
    item.setTag("Item");
    auto& area = item.addComponent<BoxCollider2D>();
    area.setSize({0.6f, 0.6f});
    // A trigger, so that the parrot can take the item without bumping into it.
    area.setTrigger(true);
    return {Ref<SceneObject>(item)};
}

// Describes one generator: its name, its height relative to the camera, and the shortest and
// longest times it is given.
struct Lane {
    const char* name;
    float y;
    float minTime, maxTime;
};

using TemplateMaker = std::vector<Ref<SceneObject>> (*)(Scene&, SceneObject&);

// Serves blocks and items alike, as the function passed in templates decides what a lane produces.
// Lanes are taken as an array of exactly three, so a list of another length does not compile.
std::vector<Ref<SceneObject>> addGenerators(Scene& scene, SceneObject& camera, SceneObject& holder,
                                            TemplateMaker templates, const Lane (&lanes)[3]) {
    std::vector<Ref<SceneObject>> made;
    for (const Lane& lane : lanes) {
        SceneObject& object = scene.createObject(lane.name, &camera);
        // Relative to the camera, so the generator stays 13 units ahead however far the run goes.
        object.transform().setLocalPosition({ahead, lane.y, 10});
        auto& generator = object.addComponent<Generador>();
        generator.bloques = templates(scene, holder);
        generator.minTime = lane.minTime;
        generator.maxTime = lane.maxTime;
        made.emplace_back(object);
    }
    return made;
}

// Below the screen and behind its left edge: whatever reaches it goes, and a
// parrot that falls into it has lost.
void addDestroyer(Scene& scene, SceneObject& camera) {
    SceneObject& zone = scene.createObject("DestructorBloques", &camera);
    zone.transform().setLocalPosition({0, 0, 10});
    auto& below = zone.addComponent<BoxCollider2D>();
    below.setTrigger(true);
    below.setSize({60, 2});
    // The top of this box is at -7.5 + 1 = -6.5. When the parrot's box, 1.5 tall, touches it from
    // above, its own top is at -5, just out of view.
    below.setOffset({0, -7.5f});
    auto& behind = zone.addComponent<BoxCollider2D>();
    behind.setTrigger(true);
    behind.setSize({2, 30});
    // Spans from 18 to 16 units left of the camera's centre, and is tall enough to meet all the
    // lanes.
    behind.setOffset({-17, 0});
    kit::sound(zone, "error", 0.6f);
    zone.addComponent<DestructorBloques>();
}

// The far hills and clouds travel with the camera.
void addScenery(Scene& scene, SceneObject& camera) {
    SceneObject& back = scene.createObject("Paisaje", &camera);
    back.transform().setLocalPosition({0, 0, 10});
    // The hills reach from -5.6 to -1.2, past the bottom edge at -5, so no strip shows under them.
    worldArt::sprite(scene, &back, "Cerros", "juegos/cerros-verdes.svg", {0, -3.4f}, 4.4f, layer::back,
                     {1, 1, 1, 0.8f});
    const Vec2 clouds[] = {{-7, 3.4f}, {-1, 2.6f}, {5, 3.6f}, {10, 2.2f}};
    int i = 0;
    for (Vec2 at : clouds)
        worldArt::sprite(scene, &back, "Nube (" + std::to_string(++i) + ")", "juegos/nube.svg", at, 1.2f,
                         layer::clouds);
}

SceneObject& soundObject(Scene& scene, const std::string& name, const std::string& sound, float volume) {
    SceneObject& object = scene.createObject(name);
    kit::sound(object, sound, volume);
    return object;
}

} // namespace

void PericoGameScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    GameFrame::Parts frame = GameFrame::build(scene, course, {0.55f, 0.82f, 1.0f, 1});
    addScenery(scene, frame.camera);
    SceneObject& templates = scene.createObject("Plantillas");
    // The starting ground comes in pieces, so that the zone behind takes them one by one.
    for (int i = 0; i < 4; ++i)
        block(scene, nullptr, "SueloInicial (" + std::to_string(i + 1) + ")",
              {-11.25f + 7.5f * static_cast<float>(i), groundY}, 7.5f, {0.55f, 0.75f, 0.3f, 1});

    // The start is over the second piece of ground, which spans -7.5 to 0. The bottom of the
    // parrot's box is at -1.8 - 0.75 = -2.55, so it drops 0.15 onto the ground instead of starting
    // inside it.
    WorldParrot::Parts bird =
        WorldParrot::build(scene, nullptr, "Perico", {-1.5f, groundY + 1.2f}, 1.6f, layer::parrot);
    SceneObject& parrot = bird.root;
    // Needs the root that WorldParrot::build returned, because the animation looks for the wings
    // by name beneath it.
    WorldParrot::flapForever(parrot);
    parrot.setTag("Player");
    auto& body = parrot.addComponent<RigidBody2D>();
    body.setGravityScale(PericoControl::gravedad);
    body.setFreezeRotation(true);
    auto& box = parrot.addComponent<BoxCollider2D>();
    box.setSize({0.8f, 1.5f});
    box.setFriction(0);
    kit::sound(parrot, "toque", 0.6f);

    // Lanes 2.4 apart with blocks 0.6 tall leave 1.8 clear between them, enough for the parrot's
    // box of 1.5. The lower a lane, the shorter its times, so the ground is the densest.
    const Lane blockLanes[3] = {{"GeneradorBloquesAbajo", groundY, 0.5f, 1.3f},
                                {"GeneradorBloquesMedio", groundY + 2.4f, 1.0f, 2.4f},
                                {"GeneradorBloquesArriba", groundY + 4.8f, 1.6f, 3.2f}};
    // Each item lane is 1.3 above its block lane, which leaves an item 0.65 above the top of a
    // block, within the parrot's reach as it runs.
    const Lane itemLanes[3] = {{"GeneradorItemAbajo", groundY + 1.3f, 2.5f, 5},
                               {"GeneradorItemMedio", groundY + 3.7f, 3, 6},
                               {"GeneradorItemArriba", groundY + 6.1f, 4, 7}};

    auto& control = parrot.addComponent<PericoControl>();
    control.velox = 4.5f;
    control.fuerzaSalto = 11;
    control.scriptGeneradorBloques =
        addGenerators(scene, frame.camera, templates, blockTemplates, blockLanes);
    control.scriptGeneradorItem = addGenerators(scene, frame.camera, templates, itemTemplates, itemLanes);
    control.claveEstrellaJuego = "EstrellasJuegoPerico";
    control.jump = Sounds::effect("toque");
    SceneObject& music = soundObject(scene, "SonidoCorre", "musica", 0.5f);
    // Relies on soundObject having put an AudioPlayer on the object, as the pointer is used
    // without a test.
    music.getComponent<AudioPlayer>()->setLoop(true);
    music.getComponent<AudioPlayer>()->setPlayOnStart(true);
    control.contenedorSonidoRun = music;
    control.sonidoItem = soundObject(scene, "SonidoItem", "moneda", 0.7f);
    // Turns off the holder and not the originals themselves: they neither show nor collide while
    // under it, yet their own switches stay on.
    templates.setActive(false);
    addDestroyer(scene, frame.camera);
    // Whatever is parented to the camera moves through this link: the hills and clouds, the
    // generators and the destroyer.
    frame.camera.addComponent<CamaraSiguePerico>().perico = parrot;

    control.marcadorPuntajeActual = ScoreBadge::build(scene, frame.canvas);
    GameFrame::backButton(scene, frame.canvas);
    // Built after the score and the back button, so that it covers them at game over.
    ResultsScreen::Options results;
    results.name = "ScreenGameOver";
    results.gameScene = std::string(NombresDeEscenas::PericoGame);
    // The screen compares with the record stored under this key, so it must be the one this game
    // saves to.
    results.recordKey = std::string(ClavesGuardado::PuntajeJuegoPerico.nombre);
    ResultsScreen::Parts screen = ResultsScreen::build(scene, frame.canvas, results);
    control.screenGameOver = screen.panel;
    control.puntajeMaximoGameOver = screen.record;
    control.PuntajeActualGameOver = screen.score;
    GameFrame::instruction(scene, frame.canvas, OtrosSonidos::tocaParaSaltar, parrot);
    GameOptionsMenu::build(scene, frame.canvas);
}
