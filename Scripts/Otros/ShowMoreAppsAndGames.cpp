#include "Scripts/Otros/ShowMoreAppsAndGames.h"

#include "Scripts/Otros/ConfiguracionServicios.h"
#include "platform/services/Platform.h"

void ShowMoreAppsAndGames::LoadMoreAppsAndGames() {
    perico::Platform::current().browser().open(
        std::string(ConfiguracionServicios::direccionPaginaDesarrollador));
}
