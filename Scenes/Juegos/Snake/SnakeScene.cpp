/*
 * Assembles the snake game from objects and components, then leaves the play to those components,
 * chiefly PlayerSnake on the head. The camera of the game frame goes to the four walls, the walls
 * go to each piece of fruit as its limits, and the texts and panel of the results screen go to the
 * snake. That path fixes the order in build: frame, walls, food, snake, then the interface parts
 * the snake points to. Head, body, fruit and walls carry trigger colliders, which report a touch
 * without pushing anything.
 */
#include "Scenes/Juegos/Snake/SnakeScene.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/Sounds.h"
#include "Scenes/Juegos/Common/GameFrame.h"
#include "Scenes/Juegos/Common/GameOptionsMenu.h"
#include "Scenes/Juegos/Common/ResultsScreen.h"
#include "Scenes/Juegos/Common/ScoreBadge.h"
#include "Scenes/Juegos/Common/WorldArt.h"
#include "Scripts/Ajustes/ApplyColorManager.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Juegos/JuegoSnake/AjustaPosicionParedesSnake.h"
#include "Scripts/Juegos/JuegoSnake/ControladorDeComidaSnake.h"
#include "Scripts/Juegos/JuegoSnake/PlayerSnake.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/animation/AnimationController.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/LineRenderer.h"
#include "platform/world/SpriteRenderer.h"

#include <array>

using namespace perico;

namespace {

// World units: the camera shows 18 above and below the middle.
constexpr float halfHeight = 18;
constexpr float speed = 8;
constexpr float foodDelay = 2;
constexpr float partGap = 4; // where the body settles behind a straight-running head
constexpr float wallThickness = 2;
constexpr float wallLength = 200; // longer than any screen is wide

constexpr Color field{0.55f, 0.80f, 0.42f, 1};
constexpr Color snakeColour{1.0f, 0.58f, 0.12f, 1};
constexpr Color wallColour{0.50f, 0.33f, 0.18f, 1};

// Drawing order, back to front.
enum Order { FlowerOrder = 0, FruitOrder, LeafOrder, LineOrder, PartOrder, HeadOrder, FaceOrder };

// The pointers are null until buildWalls has filled the four of them. buildFood follows them
// without a check, so it needs a finished set.
struct Walls {
    SceneObject* right = nullptr;
    SceneObject* left = nullptr;
    SceneObject* top = nullptr;
    SceneObject* bottom = nullptr;
};

// The wall gets its size from its scale but no position: the side word and the camera go to
// AjustaPosicionParedesSnake for that. The side is plain text, so a misspelt word would still
// compile.
SceneObject& buildWall(Scene& scene, Camera& camera, const char* name, const char* side, bool upright) {
    SceneObject& wall = scene.createObject(name);
    wall.transform().setLocalScale(upright ? Vec3{wallThickness, wallLength, 1}
                                           : Vec3{wallLength, wallThickness, 1});
    SpriteRenderer& drawn = wall.addComponent<SpriteRenderer>();
    drawn.setColor(wallColour);
    // Walls share the head's order, 5, so they cover the line (3) and the body parts (4), while
    // the eyes (6) stay in front.
    drawn.setSortingOrder(HeadOrder);
    wall.addComponent<BoxCollider2D>().setTrigger(true);
    auto& fit = wall.addComponent<AjustaPosicionParedesSnake>();
    fit.direccionParedSnake = side;
    fit.mainCamera = camera;
    return wall;
}

Walls buildWalls(Scene& scene, Camera& camera) {
    Walls walls;
    walls.top = &buildWall(scene, camera, "ParedSnakeArriba", "Arriba", false);
    walls.bottom = &buildWall(scene, camera, "ParedSnakeAbajo", "Abajo", false);
    walls.right = &buildWall(scene, camera, "ParedSnakeDerecha", "Derecha", true);
    walls.left = &buildWall(scene, camera, "ParedSnakeIzquierda", "Izquierda", true);
    return walls;
}

void buildFood(Scene& scene, const char* name, const Walls& walls) {
    SpriteRenderer& fruit =
        worldArt::sprite(scene, nullptr, name, "snake/fruta.svg", {0, 0}, 2.4f, FruitOrder);
    SceneObject& food = fruit.sceneObject();
    // A child of the fruit, so it moves along with it, and one order higher, so the fruit doesn't
    // hide it.
    worldArt::sprite(scene, &food, "Hoja", "snake/hoja.svg", {0, 0}, 2.4f, LeafOrder);
    auto& area = food.addComponent<BoxCollider2D>();
    area.setTrigger(true);
    // The touching box is 1.8 wide against a picture of 2.4, so a near miss at the fruit's rim
    // doesn't count as a bite.
    area.setSize({1.8f, 1.8f});
    kit::sound(food, "toque", 0.5f);
    // The fruit's sprite is made without a tint because its colour is chosen here, at random
    // between the two limits below.
    auto& colour = food.addComponent<ApplyColorManager>();
    colour.ColorAleatorio = true;
    colour.cambiarColorSprite = true;
    // Bright fruit on the grass.
    colour.valorMinimoColorAleatorio = 70;
    colour.valorMaximoColorAleatorio = 255;
    auto& controller = food.addComponent<ControladorDeComidaSnake>();
    // The controller receives the wall objects and not numbers, since no wall position is known at
    // this point. Right and top serve as the upper limits, left and bottom as the lower ones.
    controller.maxPosX = *walls.right;
    controller.minPosX = *walls.left;
    controller.maxPosY = *walls.top;
    controller.minPosY = *walls.bottom;
    controller.tiempoEnAparecerComidaSnake = foodDelay;
}

// Both the starting body and the template for later parts come from here, so they match in size
// and collider. Parts have no parent: moving the head doesn't carry them along, and PlayerSnake
// has to place them.
SceneObject& buildPart(Scene& scene, const std::string& name, Vec2 position) {
    SpriteRenderer& ball =
        worldArt::sprite(scene, nullptr, name, "formas/circulo.svg", position, 2, PartOrder);
    auto& area = ball.sceneObject().addComponent<CircleCollider2D>();
    area.setTrigger(true);
    area.setRadius(0.8f);
    return ball.sceneObject();
}

// Flowers on the grass, behind everything that plays.
void buildMeadow(Scene& scene) {
    struct Flower {
        const char* picture;
        Vec2 at;
    };
    // The camera's half width is 18 times the screen's aspect: 24 at 4:3, 32 at 16:9. The flowers
    // at -36 and 35 are therefore seen on wider screens only, while heights stay within 13 of the
    // middle.
    const Flower flowers[] = {
        {"palabras/flor.svg", {-24, 9}},    {"palabras/girasol.svg", {-14, -13}},
        {"palabras/flor.svg", {-6, 12}},    {"palabras/flor.svg", {9, -10}},
        {"palabras/girasol.svg", {20, 11}}, {"palabras/flor.svg", {26, -4}},
        {"palabras/flor.svg", {-28, -6}},   {"palabras/flor.svg", {4, 5}},
        {"palabras/girasol.svg", {-36, 2}}, {"palabras/girasol.svg", {35, -12}},
    };
    for (const Flower& flower : flowers)
        worldArt::sprite(scene, nullptr, "Flor", flower.picture, flower.at, 1.8f, FlowerOrder,
                         {1, 1, 1, 0.8f});
}

PlayerSnake& buildSnake(Scene& scene) {
    SpriteRenderer& headBall = worldArt::sprite(scene, nullptr, "SnakeCabeza", "formas/circulo.svg", {0, 0},
                                                2.8f, HeadOrder, snakeColour);
    SceneObject& head = headBall.sceneObject();
    worldArt::sprite(scene, &head, "Cara", "snake/ojos.svg", {0, 0.1f}, 2.2f, FaceOrder);
    auto& area = head.addComponent<CircleCollider2D>();
    area.setTrigger(true);
    area.setRadius(1.1f);
    LineRenderer& line = head.addComponent<LineRenderer>();
    // Thinner than the parts, which are 2 across, and ordered beneath them, so the line looks like
    // a body joining the balls.
    line.setWidth(1.6f);
    line.setSortingOrder(LineOrder);
    head.addComponent<AudioPlayer>();

    auto& snake = head.addComponent<PlayerSnake>();
    snake.speed = speed;
    // The list runs from head to tail, so the head must go in first. The loop then adds parts at x
    // = -4 and x = -8, behind a head that faces right.
    snake.bodyParts.emplace_back(head);
    for (int i = 1; i <= 2; ++i)
        snake.bodyParts.emplace_back(buildPart(scene, "SnakeCuerpo (" + std::to_string(i) + ")",
                                               {-partGap * static_cast<float>(i), 0}));
    // The template for new parts. It is inactive, and also parked at y = -100, far below the 18
    // units the camera shows.
    SceneObject& prefab = buildPart(scene, "SnakePart", {0, -100});
    prefab.setActive(false);
    snake.bodyPrefab = prefab;
    // The order counts: the losing sound comes first and the eating sound second, as in the
    // field's name.
    snake.sonidoLoseAndEatSnake = {Sounds::effect("error"), Sounds::effect("moneda")};
    return snake;
}

// How to play, at the bottom: it goes away by itself after a few seconds.
void buildHint(Scene& scene, SceneObject& canvas) {
    constexpr float shown = 5;
    SceneObject& bottom = kit::area(scene, canvas, "AbajoCentro", {0.5f, 0, 0, 0});
    SceneObject& hint = kit::box(scene, bottom, "Pista", {0, 70}, {760, 80});
    // The card takes no touches, because the game is steered by touching the screen and the hint
    // lies over it.
    kit::card(hint, {1, 1, 1, 0.9f}).setRaycastTarget(false);
    kit::label(scene, hint, "Toca a un lado de la pantalla para girar", 36, kit::colors::ink,
               Text::Style::Normal);
    AnimationClip away;
    // Three tweens laid end to end: full size until 5 s, a swell to 1.08 until 5.15 s, then down
    // to nothing at 5.4 s. Each start must equal the previous start plus its duration, or the size
    // would jump.
    away.tween("", AnimationTrack::Property::Scale, Vec2{1, 1}, Vec2{1, 1}, 0, shown)
        .tween("", AnimationTrack::Property::Scale, Vec2{1, 1}, Vec2{1.08f, 1.08f}, shown, 0.15f)
        .tween("", AnimationTrack::Property::Scale, Vec2{1.08f, 1.08f}, Vec2{0, 0}, shown + 0.15f, 0.25f);
    hint.addComponent<AnimationController>().addLayer().addState("SeVa", std::move(away));
}

} // namespace

void SnakeScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    GameFrame::Parts frame = GameFrame::build(scene, course, field, halfHeight);
    buildMeadow(scene);
    // Needs the frame's camera, and must come before the food, which takes the walls as its
    // limits.
    Walls walls = buildWalls(scene, frame.view);
    for (const char* food : {"ComidaSnakeUno", "ComidaSnakeDos", "ComidaSnakeTres"})
        buildFood(scene, food, walls);
    PlayerSnake& snake = buildSnake(scene);

    buildHint(scene, frame.canvas);
    snake.marcadorComidas = ScoreBadge::build(scene, frame.canvas, "MarcadorComidas", "palabras/manzana.svg");
    ResultsScreen::Options results;
    results.gameScene = name;
    results.recordKey = std::string(ClavesGuardado::RecordSnakeGame.nombre);
    ResultsScreen::Parts screen = ResultsScreen::build(scene, frame.canvas, results);
    // The texts' names are the stored keys they show when the game starts.
    screen.record.sceneObject().setName("RecordSnakeGame");
    screen.score.sceneObject().setName("PuntosSnakeGame");
    snake.puntosRecord = screen.record;
    snake.puntosRecientes = screen.score;
    snake.canvasInterfazSnake = screen.panel;
    GameFrame::backButton(scene, frame.canvas);
    GameFrame::instruction(scene, frame.canvas, OtrosSonidos::tocaAUnLado, frame.canvas);
    GameOptionsMenu::build(scene, frame.canvas);
}
