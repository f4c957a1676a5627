/*
 * Registers four systems on the engine in a fixed order, handing the device to the sound system
 * and the engine to the interface system.
 */
#include "platform/host/StandardSystems.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/sound/AudioSystem.h"
#include "platform/ui/UiSystem.h"

namespace perico {

void addStandardSystems(Engine& engine, AudioDevice* device) {
    engine.addSystem<Input>();
    engine.addSystem<AudioSystem>(device);
    engine.addSystem<PhysicsWorld>();
    engine.addSystem<UiSystem>(engine);
}

} // namespace perico
