// The parents' "Progreso" pages show one child's figures at a time: the one who
// plays first, the next on a touch of the child's button, which a family of one
// does not have.

#include "Scenes/Padres/PadresScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;
using SO = SaveOpenPlayerData;

namespace {

// A missing object or text comes back as a message instead of an empty string, so a failed
// comparison names what was not found and no null pointer is followed.
std::string shown(test::TestEngine& test, const std::string& name) {
    SceneObject* box = test.engine().find(name);
    if (!box) return "no " + name;
    Text* text = box->getComponentInChildren<Text>();
    return text ? text->text() : "no text in " + name;
}

} // namespace

TEST(ChildProgressPage, EachChildsFiguresInTurnOnTheChildsButton) {
    test::TestEngine test;
    const std::string listen = ClavesGuardado::Progreso("AEIOU", ClavesGuardado::pruebaEscuchar);
    const std::string coins(ClavesGuardado::SavedCoins.nombre);
    // The order of these writes decides whose they are. Before any child is added the store is
    // child 1's, who gets 100 and 4 coins; after Juega(2) the 2 coins are Luis's. His listen
    // figure is left unset, which is why the page must show "0" for him.
    SO::SetInt(listen, 100);
    SO::SetEncryptedString(coins, "4");
    Familia::Agrega(5, "Luis");
    Familia::Juega(2);
    SO::SetEncryptedString(coins, "2");
    SceneCatalog::addAll(test.engine().sceneLoader());
    test.engine().startWith(PadresScene::name);
    test.frames(2);
    SceneObject* child = test.engine().find("ButtonNinoProgreso");
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(shown(test, "ButtonNinoProgreso/Cara/Nombre"), "Luis") << "the child who plays first";
    EXPECT_EQ(shown(test, "AEIOU EscucharValor"), "0");
    EXPECT_EQ(shown(test, "Cifra (0)"), "2");
    // With two children the button goes from Luis to the first child and back. That child was
    // given no name, so the card shows the animal, "Gato".
    child->getComponent<Button>()->click();
    test.frames(1);
    EXPECT_EQ(shown(test, "ButtonNinoProgreso/Cara/Nombre"), "Gato");
    EXPECT_EQ(shown(test, "AEIOU EscucharValor"), "100");
    EXPECT_EQ(shown(test, "Cifra (0)"), "4");
    child->getComponent<Button>()->click();
    test.frames(1);
    EXPECT_EQ(shown(test, "Cifra (0)"), "2") << "and round again";
    EXPECT_EQ(SO::GetDecryptedString(coins, "0"), "2") << "the store is back with the child who plays";
}

TEST(ChildProgressPage, AFamilyOfOneHasNoChildsButton) {
    test::TestEngine test;
    SceneCatalog::addAll(test.engine().sceneLoader());
    test.engine().startWith(PadresScene::name);
    test.frames(2);
    // The button exists but is switched off, so the search has to take in inactive objects. The
    // count is asserted first because front() of an empty vector is undefined.
    const auto buttons = test.engine().findAll("ButtonNinoProgreso", true);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_FALSE(buttons.front()->activeSelf());
}
