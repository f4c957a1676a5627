#pragma once

#include "platform/core/Scene.h"

// The Write test group ("objetosEscribir"). Its stages come later; until then the
// group tells the child, kindly, that this test is on its way. Built inactive.
class WriteGroup {
  public:
    static perico::SceneObject& build(perico::Scene& scene, perico::SceneObject& parent);
};
