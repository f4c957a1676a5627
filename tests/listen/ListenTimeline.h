#pragma once

#include <array>
#include <vector>

namespace perico::test {

// What a Listen test did, frame by frame. Frames count from the start of the
// run (frame 1 is its first); -1 is "never".
struct ListenTimeline {
    static constexpr int cards = 10;

    std::vector<int> repitePlays;   // frames the Repite voice started
    std::array<int, cards> shown;   // the card became visible
    std::array<int, cards> sounded; // its own voice started
    std::array<int, cards> full;    // its x scale first passed 0.99
    int finishShown = -1;
    int settingsHidden = -1;
    int ownControllerOff = -1;
    // Index = frame: the parrot's "AnimSpeak" at the end of that frame.
    std::vector<bool> speaking;

    ListenTimeline() {
        shown.fill(-1);
        sounded.fill(-1);
        full.fill(-1);
    }
};

} // namespace perico::test
