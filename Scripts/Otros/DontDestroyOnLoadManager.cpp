#include "Scripts/Otros/DontDestroyOnLoadManager.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

void DontDestroyOnLoadManager::awake() {
    if (!Instance) {
        Instance = this;
    } else if (Instance != this) {
        engine().destroy(sceneObject());
    }
}

void DontDestroyOnLoadManager::start() {
    // Moved once the scene's objects have all been created: moving a root while its
    // scene is still being brought up would leave the next root of that scene down.
    if (Instance == this) engine().keepAcrossLoads(sceneObject());
}
