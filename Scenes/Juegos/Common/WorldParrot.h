#pragma once

#include "platform/core/Scene.h"

// The parrot in a game's world, drawn from the parts of Assets/art/perico as
// sprites: tail, body, two wings that turn about their shoulders, and the head.
class WorldParrot {
  public:
    struct Parts {
        perico::SceneObject& root;
        perico::SceneObject& alaDerecha; // turned by the game; at rest the wings spread out
        perico::SceneObject& alaIzquierda;
    };

    // A parrot `height` world units tall centred at `position`; its sprites are
    // drawn from sorting order `order` up.
    static Parts build(perico::Scene& scene, perico::SceneObject* parent, const std::string& name,
                       perico::Vec2 position, float height, int order);
    // Flaps the wings without end, for a parrot whose wings no game drives.
    static void flapForever(perico::SceneObject& root);
};
