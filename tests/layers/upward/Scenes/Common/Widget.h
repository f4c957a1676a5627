#pragma once

// A shared widget reaching up to one scene.
#include "Scenes/Planetas/Menu.h"
