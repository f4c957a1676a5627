#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// The pencil of a table: switches the typing hint on and off. While it is on the
// quiz makes the keys of the next answer's digits dance when a question has been
// asked, after a wrong answer and after an erase.
class ActivaAyudaTocandoLapis : public perico::Behaviour {
  public:
    // The typing hint: 0 off, 1 on, 2 once the table is finished (set by the quiz).
    static inline perico::ClassWide<int> avisoDeAyuda{0};
    // The pencil's own state: 0 off, 1 on.
    int ActivaDesactivaAyuda = 0;
    // Set by scene: shown while the hint is on.
    perico::Ref<perico::SceneObject> SimboloAyuda;

    void awake() override;
    void update() override;

    // Bound to the pencil's button.
    void ActivaAyudaTablasdeMultiplicar();
};
