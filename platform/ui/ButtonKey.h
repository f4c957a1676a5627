#pragma once

#include "platform/core/Component.h"
#include "platform/input/Key.h"

namespace perico {

// A keyboard key for the button on the same object: the key going down clicks the
// button, through the same actions as a touch, and only while a touch would (the
// object active, the button switched on and interactable).
class ButtonKey : public Component {
  public:
    explicit ButtonKey(Key key = Key::Enter) : key_(key) {}

    Key key() const { return key_; }
    void setKey(Key key) { key_ = key; }

    void update() override;

  private:
    Key key_;
};

} // namespace perico
