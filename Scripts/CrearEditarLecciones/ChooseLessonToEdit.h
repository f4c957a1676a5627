#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

#include <cstdint>

// A button of the editor's lesson list. It takes a colour of its own when it is
// made, which the editor gives the shown lesson's boxes and buttons, and on a press
// stores its place in the list as the lesson to edit.
class ChooseLessonToEdit : public perico::Behaviour {
  public:
    std::uint8_t colorR = 0;
    std::uint8_t colorG = 0;
    std::uint8_t colorB = 0;
    perico::Color32 currentLessonColor;
    int currentLessonPos = 0;

    void awake() override;

    void SelectLesson();
};
