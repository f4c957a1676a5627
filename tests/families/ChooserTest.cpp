// "¿Quién juega?": an animal per child; a touch chooses and opens the welcome
// screen; an animal asleep shows its sleeping picture and takes no choice.

#include "Scenes/Inicio/QuienJuegaScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/Familia/EligeQuienJuega.h"
#include "Scripts/Padres/DespedidaDelDia.h"
#include "Scripts/Padres/TiempoDeJuego.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "Scripts/SaveOpenPlayerData/ValoresDelNino.h"
#include "platform/ui/Button.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

class Chooser : public ::testing::Test {
  protected:
    test::TestEngine test;

    // Child 1 exists without being added, so Eva becomes 2 and the unnamed child 3. Whatever the
    // chooser should find when it opens, such as a replaced `duerme`, has to be set before this
    // call.
    void open() {
        Familia::Agrega(4, "Eva");
        Familia::Agrega(2, "");
        SceneCatalog::addAll(test.engine().sceneLoader());
        test.engine().startWith(QuienJuegaScene::name);
        test.frames(2);
    }
    // Cards are named by the child's number, which starts at 1. The exception ends the test with
    // the number that had no card, where a null reference would crash it.
    SceneObject& card(int child) {
        SceneObject* found = test.engine().find("Nino (" + std::to_string(child) + ")");
        if (!found) throw std::runtime_error("no card of child " + std::to_string(child));
        return *found;
    }
    // Comparing the two flags fails both when the two pictures show together and when neither
    // does, so the returned flag speaks for the whole card.
    bool asleep(int child) {
        SceneObject* awake = card(child).find("Animal");
        SceneObject* sleeping = card(child).find("AnimalDormido");
        EXPECT_TRUE(awake && sleeping);
        EXPECT_NE(awake->activeSelf(), sleeping->activeSelf()) << "one picture at a time";
        return sleeping->activeSelf();
    }
};

} // namespace

TEST_F(Chooser, ATouchOnAnAnimalMakesThatChildTheOneWhoPlays) {
    open();
    // The || goes on to the next card only while the cards so far are awake, so in a passing run
    // all three are looked at.
    EXPECT_FALSE(asleep(1) || asleep(2) || asleep(3));
    card(3).getComponent<Button>()->click();
    test.seconds(1);
    EXPECT_EQ(Familia::QuienJuega(), 3);
    EXPECT_EQ(test.engine().activeSceneName(), "WELCOME");
}

TEST_F(Chooser, AnAnimalAsleepShowsItsSleepingPictureAndIsNotChosen) {
    // Only child 2, Eva, sleeps. The touch on her card must leave child 1 as the one who plays and
    // the chooser as the active scene.
    EligeQuienJuega::duerme = [](const Nino& nino) { return nino.numero == 2; };
    open();
    EXPECT_TRUE(asleep(2));
    EXPECT_FALSE(asleep(1));
    card(2).getComponent<Button>()->click();
    test.seconds(1);
    EXPECT_EQ(Familia::QuienJuega(), 1);
    EXPECT_EQ(test.engine().activeSceneName(), QuienJuegaScene::name);
}

// The daily time and the family: the child whose time is used up is told goodbye,
// then the chooser comes with that child's animal asleep and a brother awake.
TEST_F(Chooser, AfterTheDailyGoodbyeTheChooserComesWithThatChildAsleep) {
    // The clock is fixed so that the day stored here is still today when the app compares it. The
    // limit of 15 minutes is the family's and so holds for Eva too; the 15 * 60 = 900 seconds
    // reach it exactly and, written before she is added, are child 1's alone.
    test.platform().dateTime().fix({2027, 1, 4, 17, 30, 0, 1});
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::MinutosDeJuegoAlDia.nombre), "15");
    SaveOpenPlayerData::SetInt(std::string(ClavesGuardado::SegundosJugadosHoy.nombre), 15 * 60);
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::DiaDeJuego.nombre), TiempoDeJuego::Hoy());
    Familia::Agrega(4, "Eva");
    SceneCatalog::addAll(test.engine().sceneLoader());
    test.engine().startWith(std::string(TiempoDeJuego::escenaDespedida));
    // The change of scene is caught between one second before `hastaElegir` and one second after
    // it.
    test.seconds(DespedidaDelDia::hastaElegir - 1);
    EXPECT_EQ(test.engine().activeSceneName(), TiempoDeJuego::escenaDespedida) << "the goodbye is said first";
    test.seconds(2);
    ASSERT_EQ(test.engine().activeSceneName(), QuienJuegaScene::name);
    test.frames(2);
    EXPECT_TRUE(asleep(1));
    EXPECT_FALSE(asleep(2)) << "Eva has played nothing today";
}

// A parent's "Seguir jugando hoy" lets every child whose time is used up play on.
TEST_F(Chooser, PlayingOnTodayWakesEveryChildWhoseTimeIsUsedUp) {
    test.platform().dateTime().fix({2027, 1, 4, 17, 30, 0, 1});
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::MinutosDeJuegoAlDia.nombre), "15");
    // Writes to whichever child's values are open at the moment of the call: first child 1's, then
    // Eva's inside the block below.
    const auto usedUp = [] {
        SaveOpenPlayerData::SetInt(std::string(ClavesGuardado::SegundosJugadosHoy.nombre), 15 * 60);
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::DiaDeJuego.nombre), TiempoDeJuego::Hoy());
    };
    usedUp();
    const Nino eva = Familia::Agrega(4, "Eva");
    const Nino luis = Familia::Agrega(2, "Luis");
    {
        // While this object lives the store reads and writes Eva's values; the end of the block
        // gives it back to the child who plays.
        ValoresDelNino asEva(eva.numero);
        usedUp();
    }
    ASSERT_EQ(TiempoDeJuego::dormidosHoy().size(), 2u) << "the first child and Eva; Luis has played nothing";
    TiempoDeJuego::SigueJugandoHoy();
    EXPECT_TRUE(TiempoDeJuego::dormidosHoy().empty());
    EXPECT_TRUE(TiempoDeJuego::alguienPuedeJugar());
    // Luis has no seconds stored, so he must be able to play both before and after the parent's
    // permission.
    EXPECT_FALSE(TiempoDeJuego::agotadoHoyPara(luis));
}
