#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace perico;

// The whole app from a fresh data folder, driven by object names as a script
// writer sees them: each name must lead to one object on screen. Taps come 0.6 s
// after a button is usable, when the overlay's message has slid away.
TEST(MenuFlow, WelcomeToTheSolarSystemToNeptunesMenuAndBack) {
    test::TemporaryFolder folder;
    const auto script = folder.path() / "menus.txt";
    const auto events = folder.path() / "events.jsonl";
    std::ofstream(script) << "+0 wait \"ButtonAceptar\" tappable 15\n"
                             "+0.5 tap \"ButtonAceptar\"\n"
                             "+0 wait \"ButtonAprenderAleer\" tappable 15\n"
                             "+0.6 tap \"ButtonAprenderAleer\"\n"
                             "+0 wait \"ButtonNeptuno\" tappable 15\n"
                             "+0.6 tap \"ButtonNeptuno\"\n"
                             "+0 wait \"ButtonEscucharMaMeMiMoMu\" interactable 15\n"
                             "+0.6 tap \"ButtonAtras\"\n"
                             "+0 wait \"ButtonNeptuno\" interactable 15\n"
                             "+0.6 tap \"ButtonAtras\"\n";
    auto run =
        test::AppRun::run(PERICO_BINARY, {"--headless", "--frames", "1800", "--data-dir",
                                          folder.path().string(), "--device", "Tableta_Prueba", "--seed", "3",
                                          "--input", script.string(), "--events", events.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(test::eventValues(test::readEvents(events), "scene", "name"),
              (std::vector<std::string>{"Inicio", "WELCOME", "SistemaSolar", "Nivel Neptuno", "SistemaSolar",
                                        "WELCOME"}));
}
