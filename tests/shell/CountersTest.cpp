/*
 * Checks the menu counters that show the coin and ticket balances and switch buttons on according
 * to them, and the number reader for such texts. Balances are stored as encrypted text before a
 * scene starts; the manager then fills its texts and sets its buttons. One test runs on through a
 * paid scene change to see the reduced balance in the next menu. The reader is tested by itself,
 * without a scene.
 */
#include "Scripts/Otros/CoinsAndEditContentTicketsManager.h"
#include "Scripts/Otros/EnteroDeTexto.h"
#include "tests/shell/ShellTest.h"

using namespace perico;
using namespace perico::test;

namespace {

struct CounterScene {
    Text* coinsText = nullptr;
    Text* ticketsText = nullptr;
    SceneObject* gamesButton = nullptr;
    // build appends to this list and never clears it, so a scene built later with the same struct
    // has to empty it first or index 0 would still be a button of the earlier scene.
    std::vector<Button*> gameButtons;
    Button* editButton = nullptr;
    CoinsAndEditContentTicketsManager* manager = nullptr;

    // A menu with the coin and ticket texts, a hidden games button, two game buttons and a locked editor
    // button.
    void build(TestEngine& engine, bool showTickets = true) {
        engine.start("WELCOME", [this, showTickets](Scene& scene) {
            SceneObject& canvas = makeCanvas(scene);
            coinsText = &scene.createInterfaceObject("TextMonedas", &canvas).addComponent<Text>();
            ticketsText = &scene.createInterfaceObject("TextTickets", &canvas).addComponent<Text>();
            gamesButton = &scene.createInterfaceObject("ButtonJuegos", &canvas);
            // Hidden here, as the editor button is locked below, so that finding them switched on
            // can only be the manager's doing.
            gamesButton->setActive(false);
            for (int i = 0; i < 2; ++i)
                gameButtons.push_back(&scene.createInterfaceObject("Juego", &canvas).addComponent<Button>());
            editButton = &scene.createInterfaceObject("ButtonEditar", &canvas).addComponent<Button>();
            editButton->setInteractable(false);
            manager = &canvas.addComponent<CoinsAndEditContentTicketsManager>();
            manager->textCoins = *coinsText;
            // Without tickets the text object still exists but the manager gets no reference to
            // it, which lets a test see that it stays empty.
            if (showTickets) manager->textEditContentTickets = *ticketsText;
            manager->buttonPlayMiniGames = *gamesButton;
            for (Button* button : gameButtons)
                manager->buttonsPlayEachGame.emplace_back(*button);
            manager->buttonsEditContent = {Ref<Button>(*editButton)};
        });
    }
};

void store(const ClaveCifrada& clave, const char* value) {
    // A null value writes nothing, leaving the key absent, which is a different case from a stored
    // "0".
    if (value) SO::SetEncryptedString(key(clave.nombre), value);
}

class Counters : public ShellTest {
  protected:
    CounterScene menu;
};

// Two limits apply. The games button appears from 10 coins, so 9 leaves it hidden, while the
// buttons of the single games are usable with 9 but not with 0 or less. A negative balance is
// shown as it is, and a text that is no number counts as 0.
TEST_F(Counters, TheCoinBalanceShowsAndSwitchesOnWhatItPaysFor) {
    struct Case {
        const char* stored; // nullptr: nothing stored
        const char* shown;
        bool gamesShown;
        bool gamesUsable;
    };
    const Case cases[] = {{nullptr, "0", false, false}, {"9", "9", false, true},
                          {"10", "10", true, true},     {"25", "25", true, true},
                          {"0", "0", false, false},     {"-10", "-10", false, false},
                          {"muchas", "0", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        TestEngine fresh;
        CounterScene scene;
        store(CG::SavedCoins, c.stored);
        scene.build(fresh);
        EXPECT_EQ(scene.coinsText->text(), c.shown);
        EXPECT_EQ(scene.gamesButton->activeSelf(), c.gamesShown);
        for (Button* button : scene.gameButtons)
            EXPECT_EQ(button->interactable(), c.gamesUsable);
    }
}

// One ticket is enough. A missing or unreadable balance shows "0" and leaves the button locked.
TEST_F(Counters, ATicketUnlocksTheEditorsButtons) {
    struct Case {
        const char* stored;
        const char* shown;
        bool usable;
    };
    const Case cases[] = {{nullptr, "0", false}, {"0", "0", false}, {"1", "1", true}, {"x", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        TestEngine fresh;
        CounterScene scene;
        store(CG::SavedEditContentTickets, c.stored);
        scene.build(fresh);
        EXPECT_EQ(scene.ticketsText->text(), c.shown);
        EXPECT_EQ(scene.editButton->interactable(), c.usable);
    }
}

// The 12 coins reveal the games button at start, and the later drop to 3 must change the text
// without hiding it again.
TEST_F(Counters, NothingIsEverSwitchedBackAndAnUnsetTextIsLeftAlone) {
    SO::SetEncryptedString(key(CG::SavedCoins.nombre), "12");
    SO::SetEncryptedString(key(CG::SavedEditContentTickets.nombre), "2");
    menu.build(test, false);
    EXPECT_EQ(menu.ticketsText->text(), "") << "no ticket text is wired";
    EXPECT_FALSE(menu.editButton->interactable()) << "the tickets are not read at start without their text";
    SO::SetEncryptedString(key(CG::SavedCoins.nombre), "3");
    menu.manager->UpdateCoinsAndTickets("Coins");
    EXPECT_EQ(menu.coinsText->text(), "3");
    EXPECT_TRUE(menu.gamesButton->activeSelf()) << "the games button is never hidden again";
    // Asking for the tickets by name reads them even though no text is wired, so the 2 stored
    // tickets now unlock the editor button that the start left locked.
    menu.manager->UpdateCoinsAndTickets("Tickets");
    EXPECT_TRUE(menu.editButton->interactable());
    EXPECT_EQ(menu.manager->savedEditContentTickets, 2);
}

TEST_F(Counters, TheGamesButtonsChargeShowsInTheSceneItOpens) {
    SO::SetEncryptedString(key(CG::SavedCoins.nombre), "10");
    NavigationParts games;
    // This runs only when the scene is loaded, about two seconds after the press. It then points
    // the coin text and game buttons of menu at the new scene, so the checks at the end read the
    // new components. The other pointers in menu still belong to the scene left behind.
    test.addScene("MenuJuegos", [&](Scene& scene) {
        menu.gameButtons.clear();
        SceneObject& canvas = makeCanvas(scene);
        menu.coinsText = &scene.createInterfaceObject("TextMonedas", &canvas).addComponent<Text>();
        menu.gameButtons.push_back(&scene.createInterfaceObject("Snake", &canvas).addComponent<Button>());
        auto& counter = canvas.addComponent<CoinsAndEditContentTicketsManager>();
        counter.textCoins = *menu.coinsText;
        counter.buttonsPlayEachGame = {Ref<Button>(*menu.gameButtons[0])};
    });
    menu.build(test);
    ASSERT_TRUE(menu.gamesButton->activeSelf());
    games = buildButton(test.engine().activeScene(), *menu.gamesButton, "ButtonJugar", "MenuJuegos");
    games.navigation->soloParaBotonJuegos = true;
    games.navigation->cargarNivelDesdeBotonCanvas();
    // Slightly more than the two-second delay. The 10 coins are charged before the new scene's
    // counter reads them, so it shows 10 - 10 = 0 and its game button is locked.
    test.seconds(2.05);
    ASSERT_EQ(test.engine().activeSceneName(), "MenuJuegos");
    EXPECT_EQ(menu.coinsText->text(), "0");
    EXPECT_FALSE(menu.gameButtons[0]->interactable());
}

// Spaces around the number and a single sign are accepted, but the whole text must be one number,
// so "12abc" and "1 2" are refused. Values outside 32 bits are refused rather than wrapped:
// 2147483647 is read and 2147483648 is not.
TEST(EnteroDeTexto, ReadsWholeNumbersTheWayTheStoredTextsAreWritten) {
    struct Case {
        const char* text;
        // Empty means refused, which keeps an unreadable text apart from a real 0. The smallest
        // value is written as a subtraction below because 2147483648 does not fit an int literal.
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {{"12", 12},
                          {"-10", -10},
                          {" 7 ", 7},
                          {"+3", 3},
                          {"", std::nullopt},
                          {"  ", std::nullopt},
                          {"doce", std::nullopt},
                          {"12abc", std::nullopt},
                          {"1 2", std::nullopt},
                          {"+-3", std::nullopt},
                          {"2147483647", 2147483647},
                          {"2147483648", std::nullopt},
                          {"-2147483648", -2147483647 - 1},
                          {"1.5", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(EnteroDeTexto::Leer(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
