/*
 * Builds the game in which a parrot flies through the gaps of passing columns. Clouds, bushes,
 * columns and fruit each carry the same kind of mover, which shifts them and brings them back, so
 * a fixed set of objects serves a flight of any length. The sky and hills are made first, then the
 * parrot, then the obstacles and food. PlayerPajaroVolador is the centre of it all: build hands it
 * the wings, sky, hills, sounds, hunger bar, score, countdown and results screen.
 */
#include "Scenes/Juegos/PajaroVolador/PajaroVoladorScene.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Juegos/Common/Countdown.h"
#include "Scenes/Juegos/Common/GameFrame.h"
#include "Scenes/Juegos/Common/GameOptionsMenu.h"
#include "Scenes/Juegos/Common/ResultsScreen.h"
#include "Scenes/Juegos/Common/ScoreBadge.h"
#include "Scenes/Juegos/Common/WorldArt.h"
#include "Scenes/Juegos/Common/WorldParrot.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Juegos/JuegoPajaroVolador/MueveObjetosPericoVolador.h"
#include "Scripts/Juegos/JuegoPajaroVolador/PlayerPajaroVolador.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/core/RectTransform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/world/SpriteRenderer.h"

using namespace perico;

namespace {

// World units: the camera shows 5 above and below the middle.
constexpr float columnSpeed = 2.5f;
constexpr float wrap = 12;         // objects leave at -12 and come back at +12
// Must fill the loop evenly: a column that comes back at 12 finds the one ahead of it at 6, the
// same distance as between the others. Another count or spacing would leave an uneven step where
// the loop joins.
constexpr float columnSpacing = 6; // four columns over the 24 units of the loop
constexpr float gap = 3.8f;        // the opening between the two halves of a column
constexpr float columnHeight = 10;
constexpr float parrotX = -4;

// Drawing orders, back to front.
namespace layer {
constexpr int glow = 1, sunMoon = 2, stars = 3, clouds = 4, hills = 5, columns = 6, food = 7, bushes = 8,
              parrot = 10;
}

// Carries the sky's objects from addSky to build, which hands them to the player script.
struct Sky {
    SceneObject& sun;
    SceneObject& moon;
    SceneObject& stars;
    SceneObject& glow;
};

// The sun, the moon and the dawn glow move on local heights from -12 to 12;
// the sky object maps that range from behind the hills to high in the sky.
Sky addSky(Scene& scene) {
    SceneObject& sky = scene.createObject("Cielo");
    // With the scale of 0.62 below, a local height of 12 lands at -4.4 + 7.44 = 3.04, inside the
    // view, and -12 lands at -11.84, far under the bottom edge at -5.
    sky.transform().setLocalPosition({0, -4.4f, 0});
    sky.transform().setLocalScale({0.62f, 0.62f, 1});
    SpriteRenderer& glowArt =
        worldArt::sprite(scene, &sky, "Atardecer", "juegos/albor.svg", {0, 0}, 22, layer::glow);
    glowArt.setRasterScale(1.0f / 8); // a soft gradient: 2048 px of it show no more than 256
    SceneObject& glow = glowArt.sceneObject();
    // The stretch is set on the glow's own object, so the sun and the moon, which are its
    // siblings, stay round.
    glow.transform().setLocalScale({2.4f, 1, 1});
    SceneObject& sun =
        worldArt::sprite(scene, &sky, "Sol", "planetas/sol.svg", {9, 0}, 5, layer::sunMoon).sceneObject();
    SceneObject& moon =
        worldArt::sprite(scene, &sky, "Luna", "palabras/luna.svg", {-9, 0}, 3.6f, layer::sunMoon)
            .sceneObject();

    // The stars hang from a root of their own and not from the sky, so their places are plain
    // world units, untouched by the 0.62 scale, and the player receives them as one group.
    SceneObject& stars = scene.createObject("Estrellas");
    const Vec2 places[] = {{-10, 4.2f},   {-7.5f, 2.6f}, {-5, 4.5f},   {-2.5f, 3.1f},
                           {0.5f, 4.3f},  {3, 2.4f},     {5.5f, 4.0f}, {8, 3.0f},
                           {10.5f, 4.4f}, {-9, 1.4f},    {1.8f, 1.6f}, {7, 1.2f}};
    int i = 0;
    for (Vec2 place : places) {
        ++i;
        // The count starts at 1, so stars 3, 6, 9 and 12 are the larger ones.
        worldArt::sprite(scene, &stars, "Estrella (" + std::to_string(i) + ")", "premios/estrella.svg", place,
                         i % 3 == 0 ? 0.45f : 0.3f, layer::stars);
    }
    return {sun, moon, stars, glow};
}

void addClouds(Scene& scene) {
    for (int i = 1; i <= 5; ++i) {
        SpriteRenderer& cloud = worldArt::sprite(scene, nullptr, "Nube (" + std::to_string(i) + ")",
                                                 "juegos/nube.svg", {}, 1.4f, layer::clouds);
        auto& mover = cloud.sceneObject().addComponent<MueveObjetosPericoVolador>();
        // From 0.75 for the first cloud to 1.35 for the fifth: they drift apart instead of moving
        // as a block, and all are slower than the columns' 2.5, which makes them look far away.
        mover.velocidadMovimiento = 0.6f + 0.15f * static_cast<float>(i);
        mover.posInicialObjeto = 15;
        mover.sonNubes = true;
    }
}

std::vector<Ref<SceneObject>> addHills(Scene& scene) {
    // Both ranges stand on the same spot, from -5.6 to -1.6, because they are alternatives. The
    // returned list holds the green one first and the snowy one second.
    SceneObject& green = worldArt::sprite(scene, nullptr, "CerrosVerdes", "juegos/cerros-verdes.svg",
                                          {0, -3.6f}, 4, layer::hills)
                             .sceneObject();
    SceneObject& snowy = worldArt::sprite(scene, nullptr, "CerrosNevados", "juegos/cerros-nevados.svg",
                                          {0, -3.6f}, 4, layer::hills)
                             .sceneObject();
    return {Ref<SceneObject>(green), Ref<SceneObject>(snowy)};
}

void addBushes(Scene& scene) {
    for (int i = 1; i <= 3; ++i) {
        SpriteRenderer& bush = worldArt::sprite(scene, nullptr, "Arbusto (" + std::to_string(i) + ")",
                                                "juegos/arbusto.svg", {0, -4.55f}, 1.0f, layer::bushes);
        auto& mover = bush.sceneObject().addComponent<MueveObjetosPericoVolador>();
        // The same speed as the columns, so that the bushes seem to stand on the same ground.
        mover.velocidadMovimiento = columnSpeed;
        mover.posInicialObjeto = 15;
    }
}

// One half of a column: the picture and its solid box share an object, placed relative to the
// column so that both halves move with it.
SceneObject& obstacle(Scene& scene, SceneObject& column, const char* name, float y, bool top) {
    SpriteRenderer& drawn =
        worldArt::sprite(scene, &column, name, "juegos/columna.svg", {0, y}, columnHeight, layer::columns);
    // The upper half is the same picture mirrored, so both halves show the same end to the gap.
    drawn.setFlipY(top);
    drawn.sceneObject().addComponent<BoxCollider2D>().setSize({1.2f, columnHeight});
    return drawn.sceneObject();
}

void addColumns(Scene& scene) {
    // Distance from the column's middle to the middle of a half: 1.9 + 5 = 6.9. The upper half
    // then spans 1.9 to 11.9 and the lower one -11.9 to -1.9, which leaves exactly the 3.8 of the
    // gap.
    const float reach = gap / 2 + columnHeight / 2;
    for (int i = 0; i < 4; ++i) {
        SceneObject& column = scene.createObject("ColumnaObstaculos (" + std::to_string(i + 1) + ")");
        // The columns start at 6, 12, 18 and 24, so the first one is 10 units ahead of the parrot
        // at -4.
        column.transform().setLocalPosition({6 + columnSpacing * static_cast<float>(i), 0, 0});
        obstacle(scene, column, "ObstaculoArriba", reach, true);
        obstacle(scene, column, "ObstaculoAbajo", -reach, false);
        // A thin trigger that fills the gap from one half to the other. It notices the parrot
        // passing without stopping it, and moves along as a child of the column.
        SceneObject& detector = scene.createObject("DetectaPasoObstaculoGanaPunto", &column);
        auto& area = detector.addComponent<BoxCollider2D>();
        area.setSize({0.3f, gap});
        area.setTrigger(true);
        auto& mover = column.addComponent<MueveObjetosPericoVolador>();
        mover.velocidadMovimiento = columnSpeed;
        mover.posInicialObjeto = wrap;
        // One mover class serves clouds, columns, fruit and bushes. A flag tells it which kind it
        // has; the bushes set none.
        mover.sonObstaculos = true;
    }
}

void addFood(Scene& scene) {
    const char* fruits[] = {"palabras/fresa.svg", "palabras/platano.svg", "palabras/cereza.svg",
                            "palabras/uva.svg"};
    // Tied to the four entries of fruits, which the loop indexes: change both together.
    for (int i = 0; i < 4; ++i) {
        std::string name = "ComidaPajaroVolador (" + std::to_string(i + 1) + ")";
        // The fruits start at 9, 15, 21 and 27, each 3 units behind a column. They have the
        // columns' speed and return point as well, so that the distance holds.
        SpriteRenderer& fruit =
            worldArt::sprite(scene, nullptr, name, fruits[i], {9 + columnSpacing * static_cast<float>(i), 0},
                             0.8f, layer::food + 1);
        SceneObject& food = fruit.sceneObject();
        auto& area = food.addComponent<BoxCollider2D>();
        area.setSize({0.8f, 0.8f});
        area.setTrigger(true);
        // As a child of the fruit the glow goes wherever it goes, and one order lower it is drawn
        // behind it.
        worldArt::sprite(scene, &food, "Brillo", "juegos/brillo.svg", {}, 1.5f, layer::food);
        auto& mover = food.addComponent<MueveObjetosPericoVolador>();
        mover.velocidadMovimiento = columnSpeed;
        mover.posInicialObjeto = wrap;
        mover.comidaPajaroVolador = true;
    }
}

// Each sound gets its own object under the parrot, so the player script can hold and play them
// separately.
SceneObject& soundObject(Scene& scene, SceneObject& parent, const std::string& name,
                         const std::string& sound) {
    SceneObject& object = scene.createObject(name, &parent);
    kit::sound(object, sound, 0.6f);
    return object;
}

// The hunger bar, top left beside the back button: its fill slides out to the
// left inside a mask as the parrot gets hungry.
SceneObject& addHungerBar(Scene& scene, SceneObject& canvas) {
    // An area without size at the top left corner, from which the bar's position is measured.
    SceneObject& corner = kit::area(scene, canvas, "EsquinaHambre", {0, 1, 0, 0});
    SceneObject& frame = kit::box(scene, corner, "BarraHambre", {290, -70}, {196, 56});
    kit::card(frame, {1, 1, 1, 0.85f}).setRaycastTarget(false);
    kit::picture(kit::box(scene, frame, "Icono", {-122, 0}, {60, 60}), "palabras/fresa.svg")
        .setRaycastTarget(false);
    SceneObject& track = kit::box(scene, frame, "Carril", {0, 0}, {156, 30});
    kit::panel(track, {0.85f, 0.85f, 0.85f, 1}).setRaycastTarget(false);
    // Clips the fill to the track; without it, the part that slides out would show over the frame
    // and the icon.
    track.addComponent<RectMask>();
    // Covers the whole track when the bar is full. Moved 78 units to the left, half of the track's
    // 156, it shows a bar half full.
    SceneObject& life = kit::area(scene, track, "VidaPajaroVolador", {0, 0, 1, 1});
    kit::panel(life, {0.95f, 0.35f, 0.3f, 1}).setRaycastTarget(false);
    return life;
}

} // namespace

void PajaroVoladorScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    GameFrame::Parts frame = GameFrame::build(scene, course, kit::colors::sky);
    Sky sky = addSky(scene);
    addClouds(scene);
    std::vector<Ref<SceneObject>> hills = addHills(scene);

    // The parrot comes before the columns: its start draws the scenery they are tinted for.
    WorldParrot::Parts bird =
        WorldParrot::build(scene, nullptr, "PajaroVolador", {parrotX, 0.5f}, 1.5f, layer::parrot);
    SceneObject& parrot = bird.root;
    auto& body = parrot.addComponent<RigidBody2D>();
    body.setBodyType(RigidBody2D::BodyType::Static); // still during the countdown
    body.setGravityScale(1.3f);
    body.setFreezeRotation(true);
    auto& area = parrot.addComponent<CircleCollider2D>();
    // Only 0.84 across for a figure 1.5 tall, so a wing tip or the tail can brush a column without
    // counting as a hit.
    area.setRadius(0.42f);
    // Being a trigger itself, the parrot has its contacts with the solid columns reported without
    // being pushed aside by them.
    area.setTrigger(true);

    addColumns(scene);
    addFood(scene);
    addBushes(scene);

    auto& player = parrot.addComponent<PlayerPajaroVolador>();
    player.setExecutionOrder(-1);
    player.mainCamera = frame.view;
    player.fuerzaSalto = 4.2f;
    // These are the shoulder pivots, which rest at 0: an angle set on them adds to the opening
    // already built into the wing.
    player.alaDerecha = bird.alaDerecha;
    player.alaIzquierda = bird.alaIzquierda;
    player.cerrosVerdesYNevados = hills;
    player.sol = sky.sun;
    player.luna = sky.moon;
    player.estrellas = sky.stars;
    player.atardecer = sky.glow;
    player.sonidoPierde = soundObject(scene, parrot, "SonidoPierde", "error");
    player.sonidoCome = soundObject(scene, parrot, "SonidoCome", "acierto");
    player.sonidoSalta = soundObject(scene, parrot, "SonidoSalta", "toque");
    player.sonidoPunto = soundObject(scene, parrot, "SonidoPunto", "moneda");

    player.vidapajaroVolador = addHungerBar(scene, frame.canvas);
    player.textMarcadorPuntosPajaroVolador = ScoreBadge::build(scene, frame.canvas);
    player.pantallaContadorRegresivo = Countdown::build(scene, frame.canvas);
    GameFrame::backButton(scene, frame.canvas);
    // The results screen comes after the hunger bar, score, countdown and back button, so that it
    // covers them.
    ResultsScreen::Options results;
    results.name = "PantallaResultadosPajaroVolador";
    results.gameScene = std::string(NombresDeEscenas::PajaroVoladorGame);
    // Must be the key this game stores its record under, or the points would be measured against
    // another record.
    results.recordKey = std::string(ClavesGuardado::RecordPajaroVoladorGame.nombre);
    ResultsScreen::Parts screen = ResultsScreen::build(scene, frame.canvas, results);
    player.pantallaResultadosPajaroVolador = screen.panel;
    // Both fields refer to the same panel, so switching it through one shows in the other.
    player.canvasInterfazPajaroVolador = screen.panel;
    player.textRecordPajaroVolador = screen.record;
    player.textRecientePajaroVolador = screen.score;
    GameFrame::instruction(scene, frame.canvas, OtrosSonidos::tocaParaVolar, parrot);
    GameOptionsMenu::build(scene, frame.canvas);
}
