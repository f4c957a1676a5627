#pragma once

#include "platform/math/Vec2.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace perico {

// A script of timed input for headless runs, one action a line:
//   1.5 tap "ButtonAprenderAleer"          a tap at the centre of a named object
//   4.0 tap 640 360                        a tap at a pixel (origin top left, as in a screenshot)
//   6.0 drag "Card (1)" "Slot (1)" 0.5     press, move over 0.5 s, release
//   7.0 trace 1.2 100 200 150 260 220 240  press at the first pixel, move through the
//                                          others at an even speed for 1.2 s, release
//   8.0 key escape                         a key press
//   9.0 screenshot shots/lesson.png        a picture of the frame (into a folder that exists)
//   +0 wait "Carita" active 20             wait until active for a whole frame, for up to
//                                          20 s; "interactable": a button that takes
//                                          presses; "tappable": also reached by a hit test
//                                          at its centre, with nothing over it
//   +0 wait "Puntos" text "3" 5            wait until the object's text (its own or its
//                                          first child's) reads exactly "3"
// A time is seconds from the script's start, or "+T" seconds after the previous
// action; after a wait, later times count from the moment the wait ended.
// Objects are named by name or by a path of names ("Entrada (2)/Title").
// Lines that are empty or start with # are skipped.
struct InputAction {
    enum class Kind { Tap, Drag, Trace, Key, Screenshot, Wait };
    enum class Condition { Active, Interactable, Tappable, Text };

    Kind kind = Kind::Tap;
    double time = 0;
    bool relative = false;
    std::optional<std::string> object; // tap/drag start/wait target
    std::optional<std::string> target; // drag end object
    Vec2 point, endPoint;              // positions, when not by name
    std::vector<Vec2> path;            // a trace's pixels, two or more
    double duration = 0;               // drag length, wait limit
    std::string text;                  // key name, screenshot path or awaited text
    Condition condition = Condition::Active;
    int line = 0;
};

class InputScript {
  public:
    // Throws InputScriptError with the file, line and reason for a bad line: an
    // unknown action, a time or duration that is not a finite number of seconds
    // from 0 up, a screenshot whose folder does not exist.
    static InputScript parse(const std::string& text, const std::string& source = "script");
    static InputScript load(const std::filesystem::path& file);

    const std::vector<InputAction>& actions() const { return actions_; }

    // When the last action is due at the earliest (every wait ending at once), and its line.
    struct Due {
        double time;
        int line;
    };
    std::optional<Due> lastDue() const;

  private:
    std::vector<InputAction> actions_;
};

} // namespace perico
