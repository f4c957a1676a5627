// The editor's screens in the app: its long lesson list, and its button on the
// welcome screen.

#include "Scenes/Ayuda/HelpTutorial.h"
#include "Scenes/Editor/EditorScene.h"
#include "Scenes/SceneCatalog.h"
#include "platform/audio/CaptureSourceFactory.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "tests/shell/ShellTest.h"

using namespace perico;
using namespace perico::test;

namespace {
using EditorScreens = ShellTest;
}

// The list is long: a wheel notch (a touchpad swipe's step) moves one lesson.
TEST_F(EditorScreens, ANotchOfTheWheelMovesTheListByOneLesson) {
    test.platform().microphone().setSource(
        CaptureSourceFactory::fromFlag("tone:440")); // no dialog over the list
    SceneCatalog::addAll(test.engine().sceneLoader());
    test.engine().startWith(EditorScene::name);
    test.seconds(3);
    SceneObject& content = *test.engine().find("ContenidoLecciones");
    SceneObject& first = *test.engine().find("ButtonLeccion (0)");
    const float before = content.rect().anchoredPosition().y;
    Vec2 corners[4];
    first.rect().worldCorners(corners);
    const Vec2 over = (corners[0] + corners[2]) / 2;
    for (int notch = 0; notch < 10; ++notch) {
        test.engine().system<UiSystem>()->scroll(over, {0, -1});
        test.frames(1);
    }
    test.seconds(1);
    const float lesson = first.rect().size().y;
    EXPECT_GE(content.rect().anchoredPosition().y - before, 9 * lesson)
        << "ten notches, ten lessons down the list";
}

// The editor's button on the welcome screen: no tickets corner (the parents' gate
// replaced the tickets, and nothing writes them any more), and the gate's hint
// drawn over the first-use help, whose hand points close by.
TEST_F(EditorScreens, TheWelcomeScreensEditorButtonShowsNoTicketsAndItsHintStaysAboveTheHelpsHand) {
    SceneCatalog::addAll(test.engine().sceneLoader());
    test.engine().startWith("WELCOME");
    test.seconds(1);
    EXPECT_TRUE(test.engine().findAll("Tickets", true).empty());
    const SceneObject* hint = test.engine().findAll("PistaPadres", true).at(0);
    while (hint->parent())
        hint = hint->parent();
    ASSERT_NE(hint->getComponent<Canvas>(), nullptr);
    EXPECT_GT(hint->getComponent<Canvas>()->sortingOrder(), HelpTutorial::sortingOrder);
}
