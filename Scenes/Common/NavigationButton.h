#pragma once

#include "Scenes/Common/InterfaceKit.h"

#include <functional>
#include <string>

class loadLevel;

// A button that changes scene: the pressed look, the press sound and loadLevel.
class NavigationButton {
  public:
    struct Options {
        std::string level;
        bool pushCurrentScene = false; // guardaScenaDesdeDondeEntro
        bool goBack = false;           // regresarScenaDondeEntro
        bool gamesButton = false;      // soloParaBotonJuegos
        std::string testGroup;         // camaraDeJuegoAactivar (with SoloParaJuegosSilabas)
        perico::Color tint = kit::colors::paper;
        // Called with the way out instead of taking it: a screen that may have to ask first.
        std::function<void(std::function<void()>)> askFirst;
    };

    static loadLevel& add(perico::Scene& scene, perico::SceneObject& parent, const std::string& name,
                          perico::Vec2 position, perico::Vec2 size, const std::string& faceAsset,
                          const std::string& caption, const Options& options);
    // The round back button of the menus, top left. The device's back key presses it,
    // unless the scene gives that key to something else (a lesson's options menu).
    static loadLevel& back(perico::Scene& scene, perico::SceneObject& parent, bool backKey = true,
                           std::function<void(std::function<void()>)> askFirst = {});
    // Gives a kit button the pressed look and the press sound.
    static void pressable(kit::ButtonParts& parts);
};
