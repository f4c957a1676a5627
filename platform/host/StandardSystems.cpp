#include "platform/host/StandardSystems.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiSystem.h"

namespace perico {

void addStandardSystems(Engine& engine) { engine.addSystem<UiSystem>(engine); }

} // namespace perico
