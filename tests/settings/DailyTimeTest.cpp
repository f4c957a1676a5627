/*
 * Checks the daily play limit from both sides: the decision that today's time is used up, and the
 * counting of the seconds behind it. The first test writes saved values directly and asks
 * TiempoDeJuego for its verdict under a fixed clock. The second lets a VigiaDelTiempoDeJuego in a
 * running scene do the counting, through a change of day, a loss of focus and a move to the
 * parents' area.
 */
#include "Scripts/Padres/TiempoDeJuego.h"
#include "Scripts/Padres/VigiaDelTiempoDeJuego.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/input/Input.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

void store(const Clave<std::string_view>& key, const std::string& value) {
    SaveOpenPlayerData::SetString(std::string(key.nombre), value);
}

// The seconds mean something only together with the day they were played on, so both are written
// at once.
void played(int seconds, const std::string& day) {
    SaveOpenPlayerData::SetInt(std::string(ClavesGuardado::SegundosJugadosHoy.nombre), seconds);
    store(ClavesGuardado::DiaDeJuego, day);
}

// A scene with the watcher on it, as the overlay carries it.
void withWatcher(Scene& scene) {
    scene.createObject("Overlay").addComponent<VigiaDelTiempoDeJuego>();
}

} // namespace

TEST(DailyTime, TheTimeIsUsedUpOnlyWithALimitReachedTodayAndNoParentLettingThePlayGoOn) {
    test::TestEngine test;
    test.platform().dateTime().fix({2027, 1, 4, 17, 30, 0, 1});
    struct Case {
        const char* what;
        std::string limit;
        int seconds;
        std::string day, playOn;
        bool usedUp;
    };
    // The limit is in minutes and reaching it is enough: 15 * 60 = 900, so 899 s still leaves time
    // and 900 s does not.
    const std::vector<Case> cases = {
        {"no limit", "", 100000, "2027-01-04", "", false},
        {"15 minutes less a second", "15", 899, "2027-01-04", "", false},
        {"15 minutes", "15", 900, "2027-01-04", "", true},
        {"60 minutes", "60", 3600, "2027-01-04", "", true},
        {"the time of yesterday", "15", 5000, "2027-01-03", "", false},
        {"a parent let play on today", "15", 5000, "2027-01-04", "2027-01-04", false},
        {"a parent let play on yesterday", "15", 5000, "2027-01-04", "2027-01-03", true},
        {"a damaged limit is none", "7", 5000, "2027-01-04", "", false},
    };
    // Each pass overwrites all four saved values, so no case inherits from the one before.
    for (const Case& c : cases) {
        store(ClavesGuardado::MinutosDeJuegoAlDia, c.limit);
        played(c.seconds, c.day);
        store(ClavesGuardado::SigueJugandoElDia, c.playOn);
        EXPECT_EQ(TiempoDeJuego::agotadoHoy(), c.usedUp) << c.what;
    }
}

TEST(DailyTime, OnlyTimeInFrontInAChildsSceneCountsAndANewDayStartsFromNothing) {
    test::TestEngine test;
    test.platform().dateTime().fix({2027, 1, 4, 17, 30, 0, 1});
    played(300, "2027-01-03");
    test.start("WELCOME", withWatcher);
    // The extra tenth keeps the total clear of the edge of a whole second.
    test.seconds(20.1);
    EXPECT_EQ(TiempoDeJuego::SegundosJugadosHoy(), 20) << "yesterday's 300 s are not today's";

    Input& input = *test.engine().system<Input>();
    input.loseFocus();
    test.seconds(30);
    input.gainFocus();
    test.seconds(10.1);
    EXPECT_EQ(TiempoDeJuego::SegundosJugadosHoy(), 30) << "hidden or unfocused, the time stood still";

    // This scene carries the watcher too, so the count stands still because of the scene and not
    // for want of a watcher.
    test.addScene("Padres", withWatcher);
    test.engine().loadScene("Padres");
    test.seconds(30);
    EXPECT_EQ(TiempoDeJuego::SegundosJugadosHoy(), 30) << "the parents' area is not play";
}
