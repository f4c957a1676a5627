/*
 * Lets a test put SettingAppControl buttons into a scene of its own and read back what a tap on
 * them stores. `build` starts the scene and runs a frame, its callback adds the controls, and the
 * `stored` helpers then look into the store.
 */
#pragma once

#include "Scripts/Ajustes/SettingAppControl.h"
#include "Scripts/Ajustes/SliderColor.h"
#include "tests/shell/ShellTest.h"

#include <functional>

namespace perico::test {

// A settings scene built in the test: buttons and check boxes with their check
// marks, and what each test adds.
class SettingsFixture : public ShellTest {
  protected:
    // Pointers to objects that belong to the scene, so they are good only while it lives. `mark`
    // stays null for a control made without one.
    struct Control {
        SceneObject* object = nullptr;
        SceneObject* mark = nullptr;
        Button* button = nullptr;
        SettingAppControl* control = nullptr;
    };

    // A button whose click runs `operation`; with a check mark unless `marked` is false.
    static Control addControl(Scene& scene, SceneObject& canvas, const std::string& name, Vec2 at,
                              const std::string& keyToSave, const std::string& dataToSave,
                              void (SettingAppControl::*operation)(), bool marked = true,
                              Color colour = Color::white()) {
        Control c;
        c.object = &makeImage(scene, canvas, name, at, {120, 80}, colour).sceneObject();
        if (marked) {
            c.mark = &scene.createInterfaceObject("Checkmark", c.object);
            c.mark->setActive(false);
        }
        c.button = &c.object->addComponent<Button>();
        c.object->addComponent<AudioPlayer>().setClip(silentClip("boton", 0.1f));
        c.control = &c.object->addComponent<SettingAppControl>();
        // The control gets its key and value while the scene is still being built, before it looks
        // for its stored choice.
        c.control->checkmarkToggle = c.mark;
        c.control->keyToSave = keyToSave;
        c.control->dataToSave = dataToSave;
        c.button->addListener(Ref<SettingAppControl>(c.control), operation);
        return c;
    }

    void build(const std::function<void(Scene&, SceneObject&)>& content) {
        test.start("Ajustes", [&content](Scene& scene) { content(scene, makeCanvas(scene)); });
        test.frames(1);
    }

    static std::string stored(const std::string& name) { return SO::GetString(name, "<absent>"); }
    // The fallback has an alpha of 4, so a missing colour cannot pass for a stored opaque one.
    static Color32 storedColour() { return SO::GetColor32(key(CG::ColorFondoElegido.nombre), {1, 2, 3, 4}); }
};

} // namespace perico::test
