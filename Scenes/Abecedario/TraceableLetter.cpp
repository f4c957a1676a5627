/*
 * Builds one letter object for the board. The strokes come from BoardGeometry already scaled and
 * centred, and addStroke uses the same points for the collider and the visible band, so the two
 * cannot drift apart. Each stroke also gets a dot and an arrow as children, and the letter then
 * gets the scripts that make checkpoints and watch the pen.
 */
#include "Scenes/Abecedario/TraceableLetter.h"

#include "Scenes/Abecedario/BoardGeometry.h"
#include "Scripts/Abecedario/PointsCheckGenerator.h"
#include "Scripts/Abecedario/VerificaTrazoLetrasABC.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/render/Picture.h"
#include "platform/text/TextCase.h"
#include "platform/world/LineRenderer.h"
#include "platform/world/SpriteRenderer.h"

using namespace perico;

namespace {

constexpr int bandOrder = 1;
constexpr int startOrder = 2;
constexpr Color startColor{0.30f, 0.75f, 0.40f, 1};
constexpr float startSize = 0.34f;
constexpr Color arrowColor{0.18f, 0.55f, 0.28f, 1};
constexpr float arrowLength = 0.6f; // world units along the stroke
constexpr float arrowWidth = 0.07f;
constexpr float arrowHead = 0.2f;

// The points are in the letter's own space, since the arrow object stays at the letter's origin
// and world space is off.
LineRenderer& arrowLine(SceneObject& arrow, std::vector<Vec2> points) {
    auto& line = arrow.addComponent<LineRenderer>();
    std::vector<Vec3> placed;
    for (Vec2 p : points)
        placed.push_back({p, 0});
    line.setPositions(std::move(placed));
    line.setUseWorldSpace(false);
    line.setWidth(arrowWidth);
    line.setRounded(true);
    line.setStartColor(arrowColor);
    line.setEndColor(arrowColor);
    line.setSortingOrder(startOrder);
    return line;
}

// A thin arrow along the first part of the stroke: which way the finger goes.
void addArrow(Scene& scene, SceneObject& letter, const Letra::Trazo& stroke, int number) {
    std::vector<Vec2> shaft{stroke.front()};
    float run = 0;
    // Follows the stroke until 0.6 units are covered, cutting the last segment short. With
    // segments of 0.4 and 0.6 it takes 0.4, then 0.2, a third of the way along the second. A
    // shorter stroke is followed to its end, and a repeated point uses 0 to avoid dividing by
    // zero.
    for (std::size_t i = 1; i < stroke.size() && run < arrowLength; ++i) {
        float step = Vec2::distance(stroke[i - 1], stroke[i]);
        float take = std::min(step, arrowLength - run);
        shaft.push_back(Vec2::lerp(stroke[i - 1], stroke[i], step > 0 ? take / step : 0));
        run += take;
    }
    // Needs a stroke of at least two points, so that the shaft has a point before its tip.
    Vec2 tip = shaft.back(), from = shaft[shaft.size() - 2];
    float length = Vec2::distance(from, tip);
    if (length <= 0) return;
    // Unit vectors from the tip backwards and across. For an arrow pointing right with its tip at
    // (1, 0), the barbs end at (0.8, -0.14) and (0.8, 0.14).
    Vec2 back = (from - tip) / length, side{-back.y, back.x};
    SceneObject& arrow = scene.createObject("Flecha" + std::to_string(number), &letter);
    arrowLine(arrow, shaft);
    arrowLine(arrow, {tip + (back + side * 0.7f) * arrowHead, tip, tip + (back - side * 0.7f) * arrowHead});
}

// Adds one collider and one line to the letter itself, so a letter with three strokes carries
// three of each.
void addStroke(Scene& scene, SceneObject& letter, const Letra::Trazo& stroke, Color band, int number) {
    auto& shape = letter.addComponent<EdgeCollider2D>();
    shape.setTrigger(true);
    shape.setPoints(stroke);

    auto& line = letter.addComponent<LineRenderer>();
    std::vector<Vec3> points;
    for (Vec2 p : stroke)
        points.push_back({p, 0});
    line.setPositions(std::move(points));
    line.setUseWorldSpace(false);
    line.setWidth(BoardGeometry::bandWidth);
    line.setRounded(true);
    line.setStartColor(band);
    line.setEndColor(band);
    line.setSortingOrder(bandOrder);

    SceneObject& start = scene.createObject("Inicio" + std::to_string(number), &letter);
    start.transform().setLocalPosition({stroke.front(), 0});
    start.transform().setLocalScale({startSize, startSize, 1});
    auto& dot = start.addComponent<SpriteRenderer>();
    auto picture = Picture::asset("formas/circulo.svg");
    // Makes the circle one unit wide, so the local scale is its size in world units.
    dot.setPixelsPerUnit(picture->naturalSize().x);
    dot.setPicture(picture);
    dot.setColor(startColor);
    dot.setSortingOrder(startOrder);
    addArrow(scene, letter, stroke, number);
}

} // namespace

std::string TraceableLetter::shown(const Letra& letra, bool mayuscula) {
    return mayuscula ? TextCase::upper(letra.letra()) : letra.letra();
}

std::string TraceableLetter::objectName(const Letra& letra, bool mayuscula) {
    return "Letra " + shown(letra, mayuscula);
}

SceneObject& TraceableLetter::build(Scene& scene, SceneObject& container, const Letra& letra, bool mayuscula,
                                    SceneObject& checkpointTemplate, Color band) {
    SceneObject& letter = scene.createObject(objectName(letra, mayuscula), &container);
    letter.transform().setLocalPosition({BoardGeometry::centre, 0});
    int number = 1;
    for (const Letra::Trazo& stroke : BoardGeometry::strokes(letra, mayuscula))
        addStroke(scene, letter, stroke, band, number++);
    letter.addComponent<PointsCheckGenerator>().checkPointTemplate = checkpointTemplate;
    // The watcher knows the pen by name, so the pen's object must be created with this same
    // constant.
    letter.addComponent<VerificaTrazoLetrasABC>().nombreObjetoATrazar = penName;
    letter.setActive(false);
    return letter;
}
