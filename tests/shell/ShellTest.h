/*
 * Gives the shell tests a common base: an engine, ready-made overlay and navigation objects, touch
 * input and a way to read recorded events. A test starts a scene through the engine, calls the
 * static builders from inside the scene's builder function, and keeps the returned pointers to
 * inspect the objects later. Touches enter the interface system as pointer events at an object's
 * screen centre, and each is followed by one frame so that the scene reacts. Recorded events go to
 * a file in the engine's data folder, so recording has to be switched on before the actions a test
 * wants to read back.
 */
#pragma once

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/ArrastraSilabasParaFormarPalabra.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/DragAndDropSilabas.h"
#include "Scripts/MainScene/CambiaColoresBarrasWelcome.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/DontDestroyOnLoadManager.h"
#include "Scripts/Otros/loadLevel.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/animation/AnimationController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/AppRun.h"
#include "tests/support/ClassWideState.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace perico::test {

using Mensajes = mensajesParaMostrarAlCargarEscena;
using SO = SaveOpenPlayerData;
using CG = ClavesGuardado;

// A string_view does not turn into a std::string by itself, so the copy is made here, for passing
// key names to the save functions.
inline std::string key(std::string_view name) {
    return std::string(name);
}

// A silent clip of `seconds`, at a low rate so that lengths are exact.
inline std::shared_ptr<const AudioClip> silentClip(const std::string& name, float seconds) {
    // At 1000 samples a second, 0.1 s gives 100 samples and 8 s gives 8000. A fraction of a sample
    // is cut off.
    constexpr int rate = 1000;
    return std::make_shared<AudioClip>(name, 1, rate,
                                       std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.0f));
}

// The parts of an overlay built in a test scene.
struct OverlayParts {
    // The scene owns what these point to, so they are good only while those objects live.
    Mensajes* overlay = nullptr;
    SceneObject* box = nullptr;
    SceneObject* cover = nullptr;
    Text* text = nullptr;
    Image* picture = nullptr;
    AudioPlayer* music = nullptr;
};

// A navigation button: an image that takes touches, a button, a press sound and loadLevel.
struct NavigationParts {
    // The other three fields are components of this one object.
    SceneObject* object = nullptr;
    Button* button = nullptr;
    AudioPlayer* sound = nullptr;
    loadLevel* navigation = nullptr;
};

// A test engine whose class-wide app state starts as a fresh run has it, with
// builders for the shell's usual objects.
class ShellTest : public ::testing::Test {
  protected:
    // Every line the platform writes to the events file from now on.
    void recordEvents() { test.platform().events().open(eventsFile()); }
    std::filesystem::path eventsFile() const { return test.dataDir() / "events.jsonl"; }
    // Reads the file again on each call, so the answer covers what has been written up to that
    // moment. Call recordEvents() first.
    std::vector<std::string> events(const std::string& type, const std::string& field) const {
        return eventValues(readEvents(eventsFile()), type, field);
    }

    static OverlayParts buildOverlay(Scene& scene, const std::string& name = "Overlay") {
        OverlayParts parts;
        SceneObject& root = makeCanvas(scene);
        root.setName(name);
        parts.music = &root.addComponent<AudioPlayer>();
        parts.music->setClip(silentClip("musica", 8));
        parts.music->setLoop(true);
        parts.music->setVolume(0.35f);
        parts.music->setPlayOnStart(true);
        Image& box = makeImage(scene, root, "ContenedorMensaje", {0, 0}, {800, 500});
        box.sceneObject().addComponent<AnimationController>();
        // The box is switched off while the root stays active, so the overlay component on the
        // root can run with its message hidden. Cover, text and picture are children of the box
        // and are hidden with it.
        box.sceneObject().setActive(false);
        parts.box = &box.sceneObject();
        parts.cover = &scene.createInterfaceObject("Cubierta", parts.box);
        parts.cover->addComponent<AnimationController>().setEnabled(false);
        SceneObject& textObject = scene.createInterfaceObject("Texto", parts.box);
        parts.text = &textObject.addComponent<Text>();
        parts.picture = &makeImage(scene, *parts.box, "Dibujo", {0, 70}, {200, 200});
        parts.overlay = &root.addComponent<Mensajes>();
        parts.overlay->contenedorMensajeAusuario = *parts.box;
        parts.overlay->contenedorAnimLoadScene = *parts.cover;
        parts.overlay->textoMensajeAlUsuario = *parts.text;
        parts.overlay->contenedorImagenPalabraDeLeccion = *parts.picture;
        parts.overlay->silabasVenus = {"ma", "me"};
        parts.overlay->palabrasVenus = {"Mamá"};
        // One entry for the one word above, so both lists have the same length; the word simply
        // has no drawing.
        parts.overlay->dibujosPalabrasVenus = {nullptr};
        return parts;
    }

    // Touches are aimed at an object's centre, so two buttons on the same canvas need different
    // positions or they would cover each other.
    static NavigationParts buildButton(Scene& scene, SceneObject& canvas, const std::string& name,
                                       const std::string& level, Vec2 position = {0, 0}) {
        NavigationParts parts;
        Image& image = makeImage(scene, canvas, name, position, {200, 100});
        parts.object = &image.sceneObject();
        parts.button = &parts.object->addComponent<Button>();
        parts.sound = &parts.object->addComponent<AudioPlayer>();
        parts.sound->setClip(silentClip("boton", 0.2f));
        parts.navigation = &parts.object->addComponent<loadLevel>();
        parts.navigation->level = level;
        parts.button->addListener(Ref<loadLevel>(parts.navigation), &loadLevel::cargarNivelDesdeBotonCanvas);
        return parts;
    }

    // A scene that holds only a navigation button, so that the overlay's handshake completes there.
    void addButtonScene(const std::string& name, const std::string& level) {
        // The level is captured by value because the builder runs when the scene is loaded,
        // possibly long after the caller's string is gone.
        test.addScene(name, [level](Scene& scene) { buildButton(scene, makeCanvas(scene), "Boton", level); });
    }

    // The centre of an interface object on the screen, in pixels.
    static Vec2 centreOf(const SceneObject& object) {
        Vec2 corners[4];
        object.rect().worldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre: (400, 250) and
        // (600, 350) give (500, 300).
        return (corners[0] + corners[2]) / 2;
    }
    UiSystem& ui() { return *test.engine().system<UiSystem>(); }
    // Leaves pointer 1 down after the frame. A test that needs the finger lifted must call
    // release() itself.
    void press(const SceneObject& object) {
        ui().pointerDown(1, centreOf(object));
        test.frames(1);
    }
    // Takes a point and not an object, so that a test can lift the finger away from where it went
    // down.
    void release(Vec2 at) {
        ui().pointerUp(1, at);
        test.frames(1);
    }
    // Costs two frames, which matters to tests that time a delay. The centre is worked out again
    // for the release, so an object that moved during the press is still hit.
    void tap(const SceneObject& object) {
        press(object);
        release(centreOf(object));
    }

    // GoogleTest makes a new fixture object for each test, so each one gets its own engine.
    TestEngine test;
};

} // namespace perico::test
