#pragma once

namespace perico {
class SceneObject;
}

// Locks and unlocks a stepped menu strip (its scroll view and its stepped mover)
// while a panel stands over it. The view goes off after the mover and on before
// it, so that the mover never acts on a view that is off.
class InterruptorDeTira {
  public:
    static void Bloquea(perico::SceneObject* tira, bool bloqueada);
};
