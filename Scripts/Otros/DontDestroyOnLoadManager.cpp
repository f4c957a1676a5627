/*
 * The first instance to wake claims the static reference; a different one waking later finds it
 * taken.
 */
#include "Scripts/Otros/DontDestroyOnLoadManager.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

void DontDestroyOnLoadManager::awake() {
    if (!Instance) {
        Instance = this;
        engine().keepAcrossLoads(sceneObject());
    } else if (Instance != this) {
        engine().destroy(sceneObject());
    }
}
