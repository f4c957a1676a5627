#pragma once

#include "platform/core/Scene.h"

#include <string>

// A test's instruction for the parent reading along, on one line at the top edge
// above the activity, whatever the screen's height.
class Instruction {
  public:
    static perico::SceneObject& atTop(perico::Scene& scene, perico::SceneObject& parent,
                                      const std::string& name, const std::string& text);
};
