#pragma once

#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <string>
#include <vector>

namespace perico::test {

// Whole-app runs of a game over one data folder: the coins to open the games
// menu are stored first, the run follows a script, and the store is read after.
class GameFlow {
  public:
    static constexpr const char* device = flowDevice;

    // The welcome screen of a first run, through the privacy notice, to a game of the games menu.
    static std::string fromWelcomeTo(const std::string& gameButton) {
        return acceptNotice +
               "+0 wait \"ButtonJuegos\" tappable 15\n"
               "+0.3 tap \"ButtonJuegos\"\n"
               "+0 wait \"" +
               gameButton +
               "\" tappable 15\n"
               "+0.3 tap \"" +
               gameButton + "\"\n";
    }

    void storeCoins(int coins) {
        StoredData store(folder_.path(), device);
        SaveOpenPlayerData::SetEncryptedString("SavedCoins", std::to_string(coins));
    }
    int storedInt(const std::string& key) {
        StoredData store(folder_.path(), device);
        return SaveOpenPlayerData::GetInt(key);
    }
    std::string storedCoins() {
        StoredData store(folder_.path(), device);
        return SaveOpenPlayerData::GetDecryptedString("SavedCoins", "0");
    }

    // Runs the app headless with --seed 7 over the script; more flags may follow.
    AppRun run(const std::string& name, const std::string& script, int frames,
               const std::vector<std::string>& more = {}) {
        events_ = folder_.path() / (name + ".jsonl");
        return runApp(folder_, writeScript(folder_, name + ".txt", script), events_, frames, more);
    }
    // The scenes the last run loaded, in order.
    std::vector<std::string> scenes() const { return eventValues(readEvents(events_), "scene", "name"); }

  private:
    TemporaryFolder folder_;
    std::filesystem::path events_;
};

} // namespace perico::test
