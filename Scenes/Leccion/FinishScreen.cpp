#include "Scenes/Leccion/FinishScreen.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Leccion/LessonLayout.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/Contenido/Leccion.h"
#include "platform/animation/AnimationController.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

struct Kind {
    const char* screenName;
    int coins; // as the reward adds them
};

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

void addReward(SceneObject& screen, FinishScreen::Test test, const std::string& lessonKey) {
    auto& reward = screen.addComponent<ControlDeAprendizaje>();
    reward.claveGuardaProgresoLeccion = lessonKey;
    reward.progresoEscuchar = test == FinishScreen::Test::Listen;
    reward.progresoOrdenar = test == FinishScreen::Test::Order;
    reward.progresoEscribir = test == FinishScreen::Test::Write;
}

constexpr int starCount = 3;

// One after another each star jumps out a little too big and settles.
void addStars(Scene& scene, SceneObject& card) {
    SceneObject& stars = kit::box(scene, card, "Estrellas", {0, 40}, {520, 160});
    AnimationClip pop;
    for (int i = 0; i < starCount; ++i) {
        const std::string name = "Estrella (" + std::to_string(i) + ")";
        const float lift = i == 1 ? 24 : 0;
        SceneObject& star = kit::box(scene, stars, name, {(i - 1) * 170.0f, lift}, {140, 140});
        kit::picture(star, "premios/estrella.svg").setRaycastTarget(false);
        star.transform().setLocalScale({0, 0, 1});
        const float start = 0.3f + 0.35f * static_cast<float>(i);
        pop.tween(name, AnimationTrack::Property::Scale, Vec2{0, 0}, Vec2{0, 0}, 0, start)
            .tween(name, AnimationTrack::Property::Scale, Vec2{0, 0}, Vec2{1.25f, 1.25f}, start, 0.2f)
            .tween(name, AnimationTrack::Property::Scale, Vec2{1.25f, 1.25f}, Vec2{1, 1}, start + 0.2f,
                   0.15f);
    }
    stars.addComponent<AnimationController>().addLayer().addState("Aparecen", std::move(pop));
}

void addCoins(Scene& scene, SceneObject& card, int coins) {
    SceneObject& prize = kit::box(scene, card, "Premio", {0, -80}, {260, 100});
    SceneObject& coin = kit::box(scene, prize, "Moneda", {-55, 0}, {96, 96});
    kit::picture(coin, "premios/moneda.svg").setRaycastTarget(false);
    SceneObject& amount = kit::box(scene, prize, "TextoMonedas", {65, 0}, {130, 96});
    kit::label(scene, amount, "+" + std::to_string(coins), 64, kit::colors::ink);
    AnimationClip shine(AnimationClip::Wrap::Loop);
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
    kit::sound(screen, "acierto").setPlayOnStart(true);

    SceneObject& parrot = PericoFigure::build(scene, screen, "PericoFelicita", lessonLayout::parrot,
                                              lessonLayout::parrotHeight);
    PericoFigure::controller(parrot).setBool("AnimSi", true);

    SceneObject& card = kit::box(scene, screen, "TarjetaFinal", lessonLayout::activity, {760, 560});
    kit::card(card);
    SceneObject& title = kit::box(scene, card, "Titulo", {0, 175}, {680, 100});
    kit::label(scene, title, "¡Muy bien!", 84, kit::colors::ink);
    addStars(scene, card);
    addCoins(scene, card, kind.coins);

    NavigationButton::Options back;
    back.level = lessonMenu;
    back.goBack = true;
    back.tint = kit::colors::sun;
    NavigationButton::add(scene, card, "ButtonContinuar", {0, -178}, {340, 100}, "botones/boton.svg",
                          "Continuar", back);
    screen.setActive(false);
    return screen;
}
