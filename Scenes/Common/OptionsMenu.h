#pragma once

#include "platform/core/Scene.h"

#include <string>

// The options menu of a lesson or a table: the settings button in the top right
// corner (ApareceDesapareceAjustesPlanetas; the device's back key works it too) and
// the panel it drops in, with the ways out: the menu the activity was opened from
// (its picture and caption) and home.
class OptionsMenu {
  public:
    // The panel is built first so that the button stays above it; returns the button
    // ("BotonAjustes"), which the tests hide when they end.
    static perico::SceneObject& build(perico::Scene& scene, perico::SceneObject& parent,
                                      const std::string& lessonMenu, const std::string& planetPicture,
                                      const std::string& menuCaption = "Lecciones");
};
