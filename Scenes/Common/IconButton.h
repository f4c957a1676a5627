#pragma once

#include "Scenes/Common/InterfaceKit.h"

// A round button of one colour with a picture on its face, with the pressed look
// and the press sound.
class IconButton {
  public:
    static kit::ButtonParts add(perico::Scene& scene, perico::SceneObject& parent, const std::string& name,
                                perico::Vec2 position, float size, const std::string& icon,
                                perico::Color tint);
};
