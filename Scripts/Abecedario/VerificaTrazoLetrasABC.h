#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/physics/ContactHandler.h"

#include <string>

namespace perico {
class Collider2D;
}

// Watches whether the object named `nombreObjetoATrazar` (the pen) is inside the
// letter's shape: the trigger areas of the watcher's object, one open line per
// stroke, which the pen's circle touches while its centre is within the band drawn
// around them. The pen touches each line on its own, so the watcher counts the lines
// it touches: a pen passing from one stroke onto the next stays inside.
class VerificaTrazoLetrasABC : public perico::Behaviour, public perico::ContactHandler {
  public:
    // The pen is outside the letter's shape.
    static inline perico::ClassWide<bool> trazoIncorrecto{false};

    std::string nombreObjetoATrazar;

    void onTriggerEnter2D(perico::Collider2D& other) override;
    void onTriggerStay2D(perico::Collider2D& other) override;
    void onTriggerExit2D(perico::Collider2D& other) override;
    // Contacts that end while the watcher is off are not heard.
    void onDisable() override { tocando_ = 0; }

  private:
    bool EsObjetoATrazar(const perico::Collider2D& other) const;

    int tocando_ = 0;
};
