#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Picture.h"
#include "platform/ui/PointerHandler.h"

#include <functional>
#include <vector>

namespace perico {

class Image;

// A pressable widget. `interactable` and the component's own on/off are separate:
// a button that is not interactable still shows (greyed) but takes no clicks; a
// switched-off button takes no events at all and they go to its parents.
class Button : public Component, public PointerHandler {
  public:
    enum class Transition { ColorTint, PictureSwap };

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    // Click actions run in the order they were added; the list can grow at run time.
    void addListener(std::function<void()> action) { onClick_.push_back(std::move(action)); }
    template <class T> void addListener(Ref<T> target, void (T::*operation)());
    std::size_t listenerCount() const { return onClick_.size(); }
    // Runs the click actions as a press would.
    void click();

    Ref<Image>& targetGraphic() { return target_; }
    void setTransition(Transition transition) { transition_ = transition; }
    void setPictures(PicturePtr normal, PicturePtr highlighted, PicturePtr pressed, PicturePtr disabled);
    const PicturePtr& highlightedPicture() const { return highlighted_; }
    bool isPressed() const { return pressed_; }

    void awake() override;
    void update() override { applyState(); }
    void onDisable() override;

    bool handlesPointer(PointerEventType type) const override;
    void onPointer(PointerEventType type, const PointerEvent& event) override;

  private:
    void applyState();

    bool interactable_ = true;
    bool pressed_ = false;
    std::vector<std::function<void()>> onClick_;
    Ref<Image> target_;
    Transition transition_ = Transition::ColorTint;
    PicturePtr normal_, highlighted_, pressedPicture_, disabled_;
};

template <class T> void Button::addListener(Ref<T> target, void (T::*operation)()) {
    addListener([target, operation] {
        T* receiver = target.get();
        // A switched-off behaviour takes no button bindings.
        if (receiver && receiver->enabled()) (receiver->*operation)();
    });
}

} // namespace perico
