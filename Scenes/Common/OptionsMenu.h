#pragma once

#include "platform/core/Scene.h"

#include <string>
#include <vector>

// The options menu of an activity: the settings button in the top right corner
// (ApareceDesapareceAjustesPlanetas; the device's back key works it too) and the
// panel it drops in, which raises "Pausa" while open. The panel shows the ways out
// and either a cross in its corner or a "Seguir" button beside them that closes it.
class OptionsMenu {
  public:
    struct WayOut {
        std::string name;    // the button's object
        std::string picture; // its face
        std::string level;
        std::string caption;
        bool goBack = false; // pops the back stack instead of going to `level` alone
    };
    struct Layout {
        std::string title;
        std::vector<WayOut> waysOut;
        bool resumeButton = false; // "Seguir" beside the ways out instead of a cross
    };
    struct Parts {
        perico::SceneObject& button; // "BotonAjustes"
        perico::SceneObject& panel;  // "PantallaBotones", shown while the menu is open
    };

    // The panel is built first so that the button stays above it.
    static Parts build(perico::Scene& scene, perico::SceneObject& parent, const Layout& layout);

    // A lesson's or a table's: back to the menu it was opened from (its picture and
    // caption) or home. Returns the button, which the tests hide when they end.
    static perico::SceneObject& build(perico::Scene& scene, perico::SceneObject& parent,
                                      const std::string& lessonMenu, const std::string& planetPicture,
                                      const std::string& menuCaption = "Lecciones");
};
