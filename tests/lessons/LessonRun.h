#pragma once

#include "platform/core/SceneObject.h"
#include "tests/support/TestEngine.h"

#include <functional>
#include <string>
#include <string_view>

class Leccion;

namespace perico::test {

// A lesson scene of the course opened as its lesson menu opens it: the test group
// stored first, then the scene loaded, over a fresh data folder and with the app's
// class-wide state as a fresh run has it. A finger drives it through the interface.
class LessonRun {
  public:
    LessonRun();
    ~LessonRun();

    void open(const std::string& scene, std::string_view group);

    // The one active object of this name or path, or none.
    SceneObject* find(std::string_view path);
    SceneObject& require(std::string_view path);
    // Objects of this name or path, active or not.
    std::size_t count(std::string_view path);

    // Runs frames until `done` holds, at most `seconds`; says whether it held.
    bool runUntil(const std::function<bool()>& done, double seconds);
    bool waitActive(std::string_view path, double seconds);
    bool waitInteractable(std::string_view path, double seconds);

    // Where the object's centre is on the screen, as a finger would touch it.
    Vec2 centre(const SceneObject& object);
    void tap(const SceneObject& object);
    // Presses on `from`, moves in a straight line to the centre of `to` and lifts.
    void drag(const SceneObject& from, const SceneObject& to, int steps = 30);

    long errors();

    static const Leccion& lesson(const std::string& scene);

    TestEngine test;

  private:
    static void resetSharedState();
};

} // namespace perico::test
