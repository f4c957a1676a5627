/*
 * Lists the scenes to draw and brings an engine to the state each one describes. all() takes the
 * names from the catalogue and adds the variants by hand. setUp registers the catalogue, fills the
 * store, starts the scene and steps the caller's frame function; the store comes before startWith
 * so that the scene finds its values from the start.
 */
#include "tests/support/SceneShot.h"

#include "Scenes/SceneCatalog.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"

#include <stdexcept>

namespace perico::test {

std::vector<SceneShot> SceneShot::all() {
    SceneLoader loader;
    SceneCatalog::addAll(loader);
    std::vector<SceneShot> shots;
    // These leave the store at its defaults, which is why WELCOME comes again below with the
    // notice accepted.
    for (const std::string& name : loader.names())
        shots.push_back({name, name, "", false, ""});
    shots.push_back({"WELCOME accepted", "WELCOME", "", true, ""});
    for (const char* test : {"objetosEscuchar", "objetosOrdenar", "objetosEscribir"})
        shots.push_back({std::string("LeccionMaMeMiMoMu ") + test, "LeccionMaMeMiMoMu", test, true, ""});
    // The finish screen's zoom, halfway.
    shots.push_back(
        {"LeccionMaMeMiMoMu finish", "LeccionMaMeMiMoMu", "objetosEscuchar", true, "ScreenFinishEscuchar"});
    return shots;
}

void SceneShot::setUp(HeadlessApp& app) const {
    setUp(app.engine(), [&] { app.host().frame(); });
}

void SceneShot::setUp(Engine& engine, const std::function<void()>& frame) const {
    SceneCatalog::addAll(engine.sceneLoader());
    if (!lessonTest.empty())
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::ObjetosPruebasAprenderLeer.nombre),
                                      lessonTest);
    // False leaves the key untouched; it does not store false.
    if (noticeAccepted)
        SaveOpenPlayerData::SetBool(std::string(ClavesGuardado::AceptaPoliticaPrivacidad.nombre), true);
    engine.startWith(scene);
    // The object to show is looked up after this frame, when the scene has been loaded and has run
    // once.
    frame();
    if (!shown.empty()) {
        std::vector<SceneObject*> found = engine.findAll(shown, true);
        SceneObject* object = found.empty() ? nullptr : found.front();
        if (!object) throw std::runtime_error(scene + " has no " + shown);
        object->setActive(true);
    }
    // Counts from 1 because one frame has already run: 60 frames means 59 more here, all of them
    // after the object was shown.
    for (int i = 1; i < frames; ++i)
        frame();
}

} // namespace perico::test
