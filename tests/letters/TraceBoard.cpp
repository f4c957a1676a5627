/*
 * Builds the tracing board as one scene and turns world positions into finger events on it. The
 * constructor creates the letter, the pen and verifier triggers and the score's interface, then
 * the stroke drawer, which it wires to them. Press, move and lift all pass through send, which
 * informs the interface and the touch input and runs one frame, so each call also moves time on. A
 * press has to come before its moves and a lift after them. Results are read back from the
 * checker, the bar and the drawer's list of strokes.
 */
#include "tests/letters/TraceBoard.h"

#include "Scripts/Abecedario/PointsCheckGenerator.h"
#include "Scripts/Abecedario/VerificaTrazoLetrasABC.h"
#include "platform/core/RectTransform.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/world/BoxCollider3D.h"
#include "platform/world/Camera.h"
#include "platform/world/LineRenderer.h"
#include "tests/support/InterfaceBuilder.h"

using namespace perico;

namespace letters {

namespace {

// Each event carries the same id, so that press, moves and lift belong to one finger.
constexpr int finger = 7;
enum { Down, Move, Up };

SceneObject& trigger(Scene& scene, SceneObject* parent, const std::string& name, float radius) {
    SceneObject& object = scene.createObject(name, parent);
    // At the default position, the origin, the circle would lie on the letter and touch it before
    // any finger came down.
    object.transform().setPosition(DibujarLetrasABC::posicionAparcado);
    auto& circle = object.addComponent<CircleCollider2D>();
    circle.setRadius(radius);
    circle.setTrigger(true);
    return object;
}

} // namespace

TraceBoard::TraceBoard() {
    test_.start("Pizarra", [this](Scene& scene) {
        SceneObject& eye = scene.createObject("Main Camera");
        eye.transform().setPosition({0, 0, -10});
        Camera& camera = eye.addComponent<Camera>();
        camera_ = camera;

        SceneObject& checkpoint = scene.createObject("Punto");
        checkpoint.setTag(DrawPathChecker::tagCheckpoint);
        auto& dot = checkpoint.addComponent<CircleCollider2D>();
        dot.setRadius(0.12f);
        dot.setTrigger(true);
        // The template stays inactive, as it would otherwise be a checkpoint of its own at the
        // origin, on top of the letter.
        checkpoint.setActive(false);

        SceneObject& letter = scene.createObject("Letra");
        auto& shape = letter.addComponent<EdgeCollider2D>();
        std::vector<Vec2> line;
        // Points are 0.1 apart: i = 0 gives x = -2, i = 20 gives 0 and i = 39 gives 1.9.
        for (int i = 0; i < letterPoints; ++i)
            line.push_back({-2 + 0.1f * static_cast<float>(i), 0});
        shape.setPoints(line);
        shape.setTrigger(true);
        letter.addComponent<PointsCheckGenerator>().checkPointTemplate = checkpoint;
        // This has to match the name given to the pen object below.
        letter.addComponent<VerificaTrazoLetrasABC>().nombreObjetoATrazar = "Lapiz";

        SceneObject& controller = scene.createObject("ControladorPizarra");
        SceneObject& board = scene.createObject("Pizarra", &controller);
        board.setTag(DibujarLetrasABC::tagPizarra);
        board.addComponent<BoxCollider3D>().setSize({12, 8, 0.1f});
        SceneObject& stroke = scene.createObject("Trazo", &controller);
        stroke.addComponent<LineRenderer>();
        stroke.setActive(false);
        // The pen's circle touches the line up to 0.375 away, while the verifier and a checkpoint,
        // 0.12 each, meet only when their centres are within 0.24. A finger can therefore be
        // inside the letter without counting anything.
        SceneObject& pen = trigger(scene, &controller, "Lapiz", 0.375f);
        SceneObject& verifier = trigger(scene, &controller, "Verificador", 0.12f);
        checker_ = verifier.addComponent<DrawPathChecker>();

        SceneObject& canvas = test::makeCanvas(scene);
        SceneObject& barObject = test::makeImage(scene, canvas, "Barra", {0, 300}, {200, 30}).sceneObject();
        bar_ = barObject.addComponent<Slider>();
        bar_->setInteractable(false);
        checker_->sliderPercentDrawText = bar_;
        // buttonCentre() repeats this position, so the two must change together.
        test::makeImage(scene, canvas, "Boton", {-540, 280}, {120, 120});
        SceneObject& screen = test::makeImage(scene, canvas, "Completado", {0, 0}, {400, 300}).sceneObject();
        SceneObject& label = scene.createInterfaceObject("Porcentaje", &screen);
        checker_->textPercentageDraw = label.addComponent<Text>();
        checker_->screenCompleteDraw = screen;
        screen.setActive(false);

        auto& drawer = controller.addComponent<DibujarLetrasABC>();
        drawer.mainCamera = camera;
        drawer.maxDraws = maxDraws;
        drawer.templateDibujaTrazoLetra = stroke;
        drawer.drawVerifier = verifier;
        drawer.drawer = pen;
        drawer_ = drawer;
    });
    // The flag is class-wide, so an earlier test that ended outside the letter could have left it
    // true.
    VerificaTrazoLetrasABC::trazoIncorrecto = false;
    test_.frames(2);
}

Vec2 TraceBoard::screen(Vec2 world) const {
    return camera_->worldToScreenPoint({world, 0}).xy();
}

// The button's centre on screen: the canvas measures 1280 x 720 at this screen size.
Vec2 TraceBoard::buttonCentre() const {
    // Canvas positions count from the centre and screen positions from the bottom left corner,
    // which gives (100, 640).
    return {640 - 540, 360 + 280};
}

void TraceBoard::send(int kind, Vec2 at) {
    UiSystem& ui = *test_.engine().system<UiSystem>();
    Input& input = *test_.engine().system<Input>();
    if (kind == Down) {
        ui.pointerDown(finger, at);
        input.touchBegan(finger, at);
    } else if (kind == Move) {
        ui.pointerMove(finger, at);
        input.touchMoved(finger, at);
    } else {
        ui.pointerUp(finger, at);
        input.touchEnded(finger, at);
    }
    // Remembered so that lift() can raise the finger where it last was.
    finger_ = at;
    test_.frames(1);
}

void TraceBoard::press(Vec2 world) {
    send(Down, screen(world));
}
void TraceBoard::moveTo(Vec2 world) {
    send(Move, screen(world));
}
void TraceBoard::lift() {
    send(Up, finger_);
}
// The finger stays down afterwards; the caller moves it on or lifts it.
void TraceBoard::pressButton() {
    send(Down, buttonCentre());
}

// The first move already lies one step along and the last lands on `to`. With 20 steps the stroke
// takes 26 frames: press, 20 moves, two to settle, lift and two more.
void TraceBoard::stroke(Vec2 from, Vec2 to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i)
        moveTo(Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    frames(2);
    lift();
    frames(2);
}

// Erased strokes may linger in draws as empty or dying entries, so an index into this result
// counts live strokes only and can differ from the index in draws.
std::vector<LineRenderer*> TraceBoard::strokes() const {
    std::vector<LineRenderer*> lines;
    for (const auto& stroke : drawer_->draws)
        if (stroke && !stroke->isDestroyPending()) lines.push_back(stroke->getComponent<LineRenderer>());
    return lines;
}

int TraceBoard::strokePoints(std::size_t stroke) const {
    // An index past the live strokes throws here instead of reading beyond the list.
    return strokes().at(stroke)->positionCount();
}

} // namespace letters
