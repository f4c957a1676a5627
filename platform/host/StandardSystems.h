#pragma once

namespace perico {

class Engine;

// Adds the systems every host runs with: interface layout and pointers.
void addStandardSystems(Engine& engine);

} // namespace perico
