#include "Scenes/SceneCatalog.h"

#include "Scenes/Abecedario/AbecedarioScene.h"
#include "Scenes/Inicio/InicioScene.h"
#include "Scenes/Leccion/LeccionScene.h"
#include "Scenes/Placeholder/PlaceholderScene.h"
#include "Scenes/Planetas/PlanetMenuScene.h"
#include "Scenes/SistemaSolar/SistemaSolarScene.h"
#include "Scenes/Welcome/WelcomeScene.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "platform/core/SceneLoader.h"

#include <utility>

using perico::Scene;

namespace {

// Scenes whose activities come later: their name and the title they show.
const std::pair<const char*, const char*> placeholders[] = {
    {"Menu Tablas", "Las tablas de multiplicar"},
    {"MenuJuegos", "Los juegos"},
    {"Ajustes", "Ajustes"},
    {"CrearEditarLecciones", "Graba tus lecciones"},
    {"Store", "Más juegos"},
};

} // namespace

const BibliotecaDeContenido& SceneCatalog::course() {
    static const BibliotecaDeContenido library = BibliotecaDeContenido::cargarDeLaApp();
    return library;
}

void SceneCatalog::addAll(perico::SceneLoader& loader) {
    const BibliotecaDeContenido& content = course();
    loader.add(InicioScene::name, [&content](Scene& scene) { InicioScene::build(scene, content); });
    loader.add(WelcomeScene::name, [&content](Scene& scene) { WelcomeScene::build(scene, content); });
    for (const auto& [name, title] : placeholders) {
        std::string heading = title;
        loader.add(name, [&content, heading](Scene& scene) { PlaceholderScene::build(scene, content, heading); });
    }
    LeccionScene::addTo(loader, content);
    SistemaSolarScene::addTo(loader, content);
    PlanetMenuScene::addTo(loader, content);
    AbecedarioScene::addTo(loader, content);
}

std::string SceneCatalog::firstScene() { return InicioScene::name; }
