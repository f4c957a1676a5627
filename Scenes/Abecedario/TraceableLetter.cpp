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

void addStroke(Scene& scene, SceneObject& letter, const Letra::Trazo& stroke, Color band, int number) {
    auto& shape = letter.addComponent<EdgeCollider2D>();
    shape.setTrigger(true);
    shape.setPoints(stroke);

    auto& line = letter.addComponent<LineRenderer>();
    std::vector<Vec3> points;
    for (Vec2 p : stroke) points.push_back({p, 0});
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
    dot.setPixelsPerUnit(picture->naturalSize().x);
    dot.setPicture(picture);
    dot.setColor(startColor);
    dot.setSortingOrder(startOrder);
}

} // namespace

std::string TraceableLetter::shown(const Letra& letra, bool mayuscula) {
    return mayuscula ? TextCase::upper(letra.letra()) : letra.letra();
}

std::string TraceableLetter::objectName(const Letra& letra, bool mayuscula) { return "Letra " + shown(letra, mayuscula); }

SceneObject& TraceableLetter::build(Scene& scene, SceneObject& container, const Letra& letra, bool mayuscula,
                                    SceneObject& checkpointTemplate, Color band) {
    SceneObject& letter = scene.createObject(objectName(letra, mayuscula), &container);
    letter.transform().setLocalPosition({BoardGeometry::centre, 0});
    int number = 1;
    for (const Letra::Trazo& stroke : BoardGeometry::strokes(letra, mayuscula))
        addStroke(scene, letter, stroke, band, number++);
    letter.addComponent<PointsCheckGenerator>().checkPointTemplate = checkpointTemplate;
    letter.addComponent<VerificaTrazoLetrasABC>().nombreObjetoATrazar = penName;
    letter.setActive(false);
    return letter;
}
