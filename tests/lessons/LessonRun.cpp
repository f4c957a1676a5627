/*
 * Drives a lesson scene for the tests: it stores the chosen group, starts the scene, then advances
 * frames and sends pointer gestures until a condition holds. Objects are looked up afresh by name
 * or path through the engine, and the waits and checks build on that lookup. Class-wide state is
 * reset on both sides of a run, so runs must follow one another and not overlap.
 */
#include "tests/lessons/LessonRun.h"

#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "tests/platform/widgets/PointerDriver.h"
#include "tests/support/ClassWideState.h"
#include "tests/support/LoggedErrors.h"

#include <stdexcept>

namespace perico::test {

LessonRun::LessonRun() {
    resetSharedState();
    // Every scene of the app, so that the ways out of a lesson lead somewhere.
    SceneCatalog::addAll(test.engine().sceneLoader());
}

// This body runs before the member `test` is destroyed, so the reset happens while the engine
// still exists.
LessonRun::~LessonRun() {
    resetSharedState();
}

void LessonRun::resetSharedState() {
    resetClassWideState();
}

const Leccion& LessonRun::lesson(const std::string& scene) {
    const Leccion* found = SceneCatalog::course().leccionDeEscena(scene);
    if (!found) throw std::invalid_argument("no lesson has the scene " + scene);
    return *found;
}

// The group is stored before the scene starts, so the scene can read the choice as it loads.
void LessonRun::open(const std::string& scene, std::string_view group) {
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::ObjetosPruebasAprenderLeer.nombre),
                                  std::string(group));
    test.engine().startWith(scene);
}

// Null means no active match or several, so a null result alone doesn't prove that the object is
// absent.
SceneObject* LessonRun::find(std::string_view path) {
    std::vector<SceneObject*> found = test.engine().findAll(path, false);
    return found.size() == 1 ? found.front() : nullptr;
}

SceneObject& LessonRun::require(std::string_view path) {
    SceneObject* object = find(path);
    if (!object) throw std::runtime_error("no single active object is named " + std::string(path));
    return *object;
}

std::size_t LessonRun::count(std::string_view path) {
    return test.engine().findAll(path, true).size();
}

// The time is cut down to whole frames and `done` is tested before each one, then once after the
// last. If a frame were 0.25 s, 0.9 s would give 3 frames and up to 4 tests; zero seconds still
// gives one.
bool LessonRun::runUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds / TestEngine::frameTime);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        test.frames(1);
    }
    return done();
}

bool LessonRun::waitActive(std::string_view path, double seconds) {
    return runUntil([&] { return find(path) != nullptr; }, seconds);
}

bool LessonRun::waitInteractable(std::string_view path, double seconds) {
    return runUntil(
        [&] {
            SceneObject* object = find(path);
            Button* button = object ? object->getComponent<Button>() : nullptr;
            return button && button->isActiveAndEnabled() && button->interactable();
        },
        seconds);
}

// Corners 0 and 2 are opposite, so their mean is the middle: (100, 200) and (300, 260) give (200,
// 230).
Vec2 LessonRun::centre(const SceneObject& object) {
    Vec2 corners[4];
    object.rect().worldCorners(corners);
    return (corners[0] + corners[2]) / 2;
}

void LessonRun::tap(const SceneObject& object) {
    PointerDriver(test, *test.engine().system<UiSystem>()).tap(centre(object));
}

// Both centres are taken before the gesture begins, so a target that moves meanwhile is not
// followed.
void LessonRun::drag(const SceneObject& from, const SceneObject& to, int steps) {
    PointerDriver(test, *test.engine().system<UiSystem>()).drag(centre(from), centre(to), steps);
}

long LessonRun::errors() {
    return loggedErrors(test.platform().log());
}

} // namespace perico::test
