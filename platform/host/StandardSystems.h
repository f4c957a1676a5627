#pragma once

namespace perico {

class AudioDevice;
class Engine;

// Adds the systems every host runs with: input, sound (through `device` in a
// window, with the clock when headless), 2D physics, interface layout and pointers.
void addStandardSystems(Engine& engine, AudioDevice* device = nullptr);

} // namespace perico
