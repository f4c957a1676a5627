/*
 * Builds the screen shown when one of a lesson's three tests is done, and leaves it switched off.
 * The test picks the screen's name, the coins displayed and the flag given to the reward
 * component. A veil, the parrot and a card with title, stars, coins and button are then put on top
 * of each other in that order. Cheer, spoken praise and reward all hang on the screen or its
 * children, so they wait for it to be activated.
 */
#include "Scenes/Leccion/FinishScreen.h"

#include "Scenes/Common/FittedBoard.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Common/PopStars.h"
#include "Scenes/Leccion/Instruction.h"
#include "Scenes/Leccion/LessonLayout.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/Contenido/Leccion.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "platform/animation/AnimationController.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

struct Kind {
    const char* screenName;
    // Only displayed. addReward passes no amount on, so a changed prize has to be changed in
    // ControlDeAprendizaje as well.
    int coins; // as the reward adds them
};

// The switch has no default, so a compiler can warn when a new test is left out. The last return
// covers a value outside the enum, with no name and no coins.
Kind kindOf(FinishScreen::Test test) {
    switch (test) {
    case FinishScreen::Test::Listen:
        return {"ScreenFinishEscuchar", 1};
    case FinishScreen::Test::Order:
        return {"ScreenFinishOrdenar", 2};
    case FinishScreen::Test::Write:
        return {"ScreenFinishEscribir", 3};
    }
    return {"", 0};
}

// Exactly one flag comes out true for a known test: Order gives false, true, false. The key says
// which lesson's progress is meant.
void addReward(SceneObject& screen, FinishScreen::Test test, const std::string& lessonKey) {
    auto& reward = screen.addComponent<ControlDeAprendizaje>();
    reward.claveGuardaProgresoLeccion = lessonKey;
    reward.progresoEscuchar = test == FinishScreen::Test::Listen;
    reward.progresoOrdenar = test == FinishScreen::Test::Order;
    reward.progresoEscribir = test == FinishScreen::Test::Write;
}

// The card from top to bottom; the shining coin (15 % bigger at its height) keeps
// clear of "Continuar", and the button of the card's lower edge.
constexpr Vec2 cardSize{760, 600};
constexpr float titleY = 205;
constexpr float starsY = 50;
constexpr float prizeY = -70;
// At its largest the coin is 84 * 1.15 = 96.6 high and reaches down to -70 - 48.3 = -118.3. The
// button's top is at -185 + 50 = -135, so about 17 stays free.
constexpr float coinSize = 84;
constexpr float continueY = -185;

void addCoins(Scene& scene, SceneObject& card, int coins) {
    SceneObject& prize = kit::box(scene, card, "Premio", {0, prizeY}, {260, 100});
    SceneObject& coin = kit::box(scene, prize, "Moneda", {-55, 0}, {coinSize, coinSize});
    kit::picture(coin, "premios/moneda.svg").setRaycastTarget(false);
    SceneObject& amount = kit::box(scene, prize, "TextoMonedas", {65, 0}, {130, 96});
    kit::label(scene, amount, "+" + std::to_string(coins), 64, kit::colors::ink);
    AnimationClip shine(AnimationClip::Wrap::Loop);
    // Grows for 0.45 s and shrinks for 0.45 s, ending at the size it began with so that the loop
    // shows no jump. The controller sits on the prize, and "Moneda" must stay the name of its
    // child.
    shine.tween("Moneda", AnimationTrack::Property::Scale, Vec2{1, 1}, Vec2{1.15f, 1.15f}, 0, 0.45f)
        .tween("Moneda", AnimationTrack::Property::Scale, Vec2{1.15f, 1.15f}, Vec2{1, 1}, 0.45f, 0.45f);
    prize.addComponent<AnimationController>().addLayer().addState("Brilla", std::move(shine));
}

} // namespace

SceneObject& FinishScreen::build(Scene& scene, SceneObject& parent, Test test, const Leccion& lesson,
                                 const std::string& lessonMenu) {
    const Kind kind = kindOf(test);
    SceneObject& screen = kit::area(scene, parent, kind.screenName, {0, 0, 1, 1});
    kit::panel(screen, kit::colors::shade); // the veil keeps the test below from being touched
    addReward(screen, test, lesson.clave());
    AudioPlayer& cheer = kit::sound(screen, "acierto");
    cheer.setPlayOnStart(true);

    SceneObject& parrot = PericoFigure::build(scene, screen, "PericoFelicita", lessonLayout::parrot,
                                              lessonLayout::parrotHeight);
    PericoFigure::controller(parrot).setBool("AnimSi", true);

    SceneObject& card = kit::box(scene, screen, "TarjetaFinal", lessonLayout::activity, cardSize);
    kit::card(card);
    FittedBoard::card(card);
    SceneObject& title = kit::box(scene, card, "Titulo", {0, titleY}, {680, 90});
    // The same constant is the written title and the voice spoken below, so changing it changes
    // both.
    kit::label(scene, title, OtrosSonidos::muyBien, 84, kit::colors::ink);
    // Said once the cheer has sounded.
    Instruction::spoken(scene, title, OtrosSonidos::muyBien, parrot, true).retraso = cheer.clip()->length();
    PopStars::build(scene, card, {0, starsY});
    addCoins(scene, card, kind.coins);

    NavigationButton::Options back;
    back.level = lessonMenu;
    back.goBack = true;
    back.tint = kit::colors::sun;
    NavigationButton::add(scene, card, "ButtonContinuar", {0, continueY}, {340, 100}, "botones/boton.svg",
                          "Continuar", back);
    screen.setActive(false);
    return screen;
}
