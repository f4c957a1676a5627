/*
 * Gathers the points of all the edge colliders on the letter first, then places one checkpoint on
 * each, so the numbering runs on from line to line and `pointsCount` ends as the letter's total.
 */
#include "Scripts/Abecedario/PointsCheckGenerator.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/EdgeCollider2D.h"

#include <vector>

void PointsCheckGenerator::start() {
    perico::SceneObject& letra = sceneObject();
    std::vector<perico::Vec2> puntos;
    for (const perico::EdgeCollider2D* linea : letra.getComponents<perico::EdgeCollider2D>())
        for (perico::Vec2 punto : linea->points())
            puntos.push_back(punto + linea->offset());

    for (std::size_t i = 0; i < puntos.size(); ++i) {
        perico::SceneObject& punto = engine().instantiate(checkPointTemplate.require(), &letra);
        // The number keeps names unique within the letter; `DrawPathChecker` counts by name and
        // would take equal ones for a single checkpoint.
        punto.setName(punto.name() + std::to_string(i));
        punto.transform().setLocalRotation(0);
        punto.transform().setLocalPosition({puntos[i].x, puntos[i].y, 0});
        punto.setActive(true);
        ++pointsCount;
    }
}
