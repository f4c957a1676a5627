#include "Scenes/SceneCatalog.h"

#include "Scenes/Demo/DemoScenes.h"

void SceneCatalog::addAll(perico::SceneLoader& loader) { addDemoScenes(loader); }

std::string SceneCatalog::firstScene() { return "Demo"; }
