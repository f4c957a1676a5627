/*
 * Builds a small scene around a stepped lesson menu and plays the finger that drags it. The
 * constructor resets the class-wide fields, writes the saved values and starts the scene through
 * build, which leaves pointers to the menu, strip, bar and sound for a test to read. A gesture
 * sends finger_ through UiSystem and then runs frames, so the menu has had time to react when the
 * call returns. The usual order is press, move or dragSlowly, release, settle.
 */
#include "tests/menus/SteppedMenu.h"

#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MueveSilabasDelNivel.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/RectTransform.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/InterfaceBuilder.h"

#include <algorithm>
#include <cmath>

namespace perico::test {

SteppedMenu::SteppedMenu() : SteppedMenu(Setup{}) {}

SteppedMenu::SteppedMenu(const Setup& setup) {
    // Class-wide fields outlive a test; each menu starts from a fresh run.
    MueveSilabasDelNivel::noMueveSilabasSiSeMuevenLasLecciones = false;
    MueveSilabasDelNivel::numeroDeLeccionEnElMenu = 0;
    // Saved values are written here and not in build, so loading the scene again keeps the step
    // that the earlier visit stored. A saved step of 0 is written, while a 0 in the other two
    // settings leaves their keys alone.
    if (setup.pasoGuardado) SaveOpenPlayerData::SetInt(clave, *setup.pasoGuardado);
    if (setup.ayuda) SaveOpenPlayerData::SetInt("AyudaMenuPlanetaNeptuno", setup.ayuda);
    if (setup.diferencia) SaveOpenPlayerData::SetFloat("diferenciaParaEscalarContenido", setup.diferencia);
    // The builder holds its own copy of the setup, because the reference may be to a temporary.
    test.start("Nivel Neptuno", [this, setup](Scene& scene) { build(scene, setup); });
}

void SteppedMenu::build(Scene& scene, const Setup& setup) {
    SceneObject& canvas = makeCanvas(scene);
    Image& area = makeImage(scene, canvas, "ScrollMenuLecciones", {0, 0}, {1280, 720});
    SceneObject& menuObject = area.sceneObject();

    SceneObject& content = scene.createInterfaceObject("Content", &menuObject);
    // With anchor and pivot both at the left edge, an anchored x of 0 shows the first step and
    // -810 the second.
    content.rect().setAnchors({0, 0.5f}, {0, 0.5f});
    content.rect().setPivot({0, 0.5f});
    content.rect().setSizeDelta({anchoTira, 600});

    SceneObject& barObject = scene.createInterfaceObject("Scrollbar Horizontal", &menuObject);
    barObject.rect().setSizeDelta({1280, 20});
    barObject.rect().setAnchoredPosition({0, -350});
    SceneObject& slidingArea = scene.createInterfaceObject("Sliding Area", &barObject);
    Image& handle = makeImage(scene, slidingArea, "Handle", {0, 0}, {0, 0});
    bar = &handle.sceneObject().addComponent<AnimationController>();
    auto& scrollbar = barObject.addComponent<Scrollbar>();
    scrollbar.setHandle(handle.sceneObject());

    view = &menuObject.addComponent<ScrollView>();
    view->setContent(content);
    view->setVertical(false);
    // The strip may be pulled past either end, which the drags before the first step and after the
    // last rely on.
    view->setMovement(ScrollView::Movement::Unrestricted);
    view->setHorizontalScrollbar(scrollbar);

    sound = &menuObject.addComponent<AudioPlayer>();
    // 4410 samples at 44100 a second last 0.1 s, so the clip is still playing after the one frame
    // that release runs.
    sound->setClip(std::make_shared<AudioClip>(AudioClip::silent("PasoMenu", 4410, 1, 44100)));

    menu = &menuObject.addComponent<MoveNivelesLeccionesDelPlaneta>();
    menu->pasosMoverMenu = pasos;
    menu->duracionAimacion = setup.duracion;
    menu->claveGuardoDatoPosicionNivelEntroUser = clave;
    if (setup.contenedor) {
        container = &scene.createObject("ContenedorSistemaSolar");
        // The y and z are values of their own, so a test can tell that sliding the planets changes
        // x alone.
        container->transform().setLocalPosition({5, 3, 2});
        menu->contenedorObjetosSistemaSolar = *container;
    }
    strip = &content.rect();
}

UiSystem& SteppedMenu::ui() {
    return *test.engine().system<UiSystem>();
}

float SteppedMenu::x() const {
    return strip->anchoredPosition().x;
}

void SteppedMenu::press() {
    ui().pointerDown(0, finger_);
    test.frames(1);
}

void SteppedMenu::move(std::initializer_list<std::initializer_list<float>> frames) {
    for (const auto& moves : frames) {
        // Moves of one entry all arrive before the frame runs, so {-3, -3} is two events but 6
        // units in that frame.
        for (float dx : moves) {
            finger_.x += dx;
            ui().pointerMove(0, finger_);
        }
        test.frames(1);
    }
}

void SteppedMenu::dragSlowly(float distance) {
    const float sign = distance < 0 ? -1.0f : 1.0f;
    // The last move takes what is left: a distance of 5 goes as 2, 2 and 1. The rest afterwards
    // keeps the release from counting as a flick.
    for (float left = std::abs(distance); left > 0; left -= 2) {
        finger_.x += sign * std::min(2.0f, left);
        ui().pointerMove(0, finger_);
        test.frames(1);
    }
    wait(5);
}

void SteppedMenu::wait(int frames) {
    test.frames(frames);
}

void SteppedMenu::release() {
    ui().pointerUp(0, finger_);
    test.frames(1);
}

void SteppedMenu::settle() {
    test.seconds(3);
}

} // namespace perico::test
