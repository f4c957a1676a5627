#include "Scripts/Otros/ShowMoreAppsAndGames.h"

#include "Scripts/Otros/ConfiguracionServicios.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/SceneObject.h"

// With no page to open the button would be a dead end.
void ShowMoreAppsAndGames::awake() {
    if (ConfiguracionServicios::direccionPaginaDesarrollador.empty()) sceneObject().setActive(false);
}

void ShowMoreAppsAndGames::LoadMoreAppsAndGames() {
    engine().platform().browser().open(std::string(ConfiguracionServicios::direccionPaginaDesarrollador));
}
