/*
 * Ties scene names to the functions that build them and supplies the course they share. addAll
 * loads the course if nothing has yet, then gives the loader one builder per name; a builder runs
 * only when its scene is loaded. The name from firstScene has to be among those registered, so
 * addAll must run before the loader is asked for it.
 */
#include "Scenes/SceneCatalog.h"

#include "Scenes/Abecedario/AbecedarioScene.h"
#include "Scenes/Ajustes/AjustesScene.h"
#include "Scenes/Despedida/PorHoyYaEstaScene.h"
#include "Scenes/Editor/EditorScene.h"
#include "Scenes/Inicio/InicioScene.h"
#include "Scenes/Inicio/QuienJuegaScene.h"
#include "Scenes/Juegos/MenuJuegosScene.h"
#include "Scenes/Juegos/PajaroVolador/PajaroVoladorScene.h"
#include "Scenes/Juegos/Perico/PericoGameScene.h"
#include "Scenes/Juegos/Snake/SnakeScene.h"
#include "Scenes/Juegos/XCero/XCeroScene.h"
#include "Scenes/Leccion/LeccionScene.h"
#include "Scenes/Padres/PadresScene.h"
#include "Scenes/Planetas/PlanetMenuScene.h"
#include "Scenes/SistemaSolar/SistemaSolarScene.h"
#include "Scenes/Tablas/TablaScene.h"
#include "Scenes/Tablas/TablasMenuScene.h"
#include "Scenes/Welcome/WelcomeScene.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "platform/core/SceneLoader.h"

using perico::Scene;

// The library is loaded on the first call and lives until the program ends; later calls return the
// same object. C++ makes this first initialisation happen once even with several threads, and if
// loading throws, the next call tries again.
const BibliotecaDeContenido& SceneCatalog::course() {
    static const BibliotecaDeContenido library = BibliotecaDeContenido::cargarDeLaApp();
    return library;
}

// The lambdas capture the course by reference and are kept after this function returns. That holds
// because the reference leads to the static object in course(), not to a local copy; a course held
// in a local variable here would leave them dangling.
void SceneCatalog::addAll(perico::SceneLoader& loader) {
    const BibliotecaDeContenido& content = course();
    loader.add(InicioScene::name, [&content](Scene& scene) { InicioScene::build(scene, content); });
    loader.add(QuienJuegaScene::name, [&content](Scene& scene) { QuienJuegaScene::build(scene, content); });
    loader.add(WelcomeScene::name, [&content](Scene& scene) { WelcomeScene::build(scene, content); });
    loader.add(MenuJuegosScene::name, [&content](Scene& scene) { MenuJuegosScene::build(scene, content); });
    loader.add(PajaroVoladorScene::name,
               [&content](Scene& scene) { PajaroVoladorScene::build(scene, content); });
    loader.add(PericoGameScene::name, [&content](Scene& scene) { PericoGameScene::build(scene, content); });
    loader.add(XCeroScene::name, [&content](Scene& scene) { XCeroScene::build(scene, content); });
    loader.add(SnakeScene::name, [&content](Scene& scene) { SnakeScene::build(scene, content); });
    LeccionScene::addTo(loader, content);
    SistemaSolarScene::addTo(loader, content);
    // The addTo calls leave the registration to the scene class; this one adds as many scenes as
    // the course has planets, so a new planet needs no line here.
    PlanetMenuScene::addTo(loader, content);
    loader.add(EditorScene::name, [&content](Scene& scene) { EditorScene::build(scene, content); });
    loader.add(TablasMenuScene::name, [&content](Scene& scene) { TablasMenuScene::build(scene, content); });
    TablaScene::addTo(loader, content);
    loader.add(AjustesScene::name, [&content](Scene& scene) { AjustesScene::build(scene, content); });
    loader.add(PadresScene::name, [&content](Scene& scene) { PadresScene::build(scene, content); });
    loader.add(PorHoyYaEstaScene::name,
               [&content](Scene& scene) { PorHoyYaEstaScene::build(scene, content); });
    AbecedarioScene::addTo(loader, content);
}

// Must stay a name that addAll registers.
std::string SceneCatalog::firstScene() {
    return InicioScene::name;
}
