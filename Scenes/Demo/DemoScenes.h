#pragma once

namespace perico {
class SceneLoader;
}

// Two small scenes that show the engine working end to end: a title, a picture
// and a button that loads the other scene after a delayed call.
void addDemoScenes(perico::SceneLoader& loader);
