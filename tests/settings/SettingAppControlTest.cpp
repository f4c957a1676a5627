/*
 * Taps settings controls and checks what follows in the store, in the check marks and in the
 * sliding colour panel. The tests build their scenes in code, and a tap runs the SettingAppControl
 * method that was wired to the button. CustomColourPanel adds an opening and a closing button that
 * refer to each other and a strip they lock while the panel is open. Its tests count frames for
 * the slide and seconds for the hand-over, because the two end at different times. Some state is
 * static, in SliderColor and Mensajes, and reaches the controls while frames run.
 */
#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "tests/settings/SettingsFixture.h"

using namespace perico;
using namespace perico::test;

namespace {

using Settings = SettingsFixture;

TEST_F(Settings, ACheckBoxStoresItsValueWhenTickedAndNullWhenCleared) {
    Control box;
    build([&](Scene& scene, SceneObject& canvas) {
        box = addControl(scene, canvas, "ToggleVoces", {}, "UseRecordedAudio", "Yes",
                         &SettingAppControl::ToggleButton);
    });
    EXPECT_FALSE(box.mark->activeSelf());
    tap(*box.object);
    EXPECT_TRUE(box.mark->activeSelf());
    EXPECT_EQ(stored("UseRecordedAudio"), "Yes");
    tap(*box.object);
    EXPECT_FALSE(box.mark->activeSelf());
    // Clearing writes the text "Null" and does not remove the key: `stored` would give "<absent>"
    // for a missing one.
    EXPECT_EQ(stored("UseRecordedAudio"), "Null");
}

TEST_F(Settings, AControlShowsItsStoredChoiceWhenFirstEnabledOnly) {
    // Stored before the scene is built, because the controls read the key when they are first
    // enabled.
    SO::SetString("MayusculaOminuscula", "Mayuscula");
    Control lower, upper;
    build([&](Scene& scene, SceneObject& canvas) {
        lower = addControl(scene, canvas, "Minuscula", {-200, 0}, "MayusculaOminuscula", "Minuscula",
                           &SettingAppControl::ToggleListButton);
        upper = addControl(scene, canvas, "Mayuscula", {200, 0}, "MayusculaOminuscula", "Mayuscula",
                           &SettingAppControl::ToggleListButton);
    });
    EXPECT_FALSE(lower.mark->activeSelf());
    EXPECT_TRUE(upper.mark->activeSelf());
    // The mark is hidden by hand while the store still says "Mayuscula". If enabling the control
    // again read the store again, the mark would come back and the last check would fail.
    upper.mark->setActive(false);
    upper.control->setEnabled(false);
    upper.control->setEnabled(true);
    EXPECT_FALSE(upper.mark->activeSelf());
}

TEST_F(Settings, ARadioListKeepsOneChoiceAndATextEnabledAfterwardsTakesIt) {
    Control lower, upper;
    build([&](Scene& scene, SceneObject& canvas) {
        lower = addControl(scene, canvas, "Minuscula", {-200, 0}, "MayusculaOminuscula", "Minuscula",
                           &SettingAppControl::ToggleListButton);
        upper = addControl(scene, canvas, "Mayuscula", {200, 0}, "MayusculaOminuscula", "Mayuscula",
                           &SettingAppControl::ToggleListButton);
        // Both controls get the same list, themselves included, so whichever is pressed can clear
        // the other's mark. This waits until both exist, since each list needs both objects.
        for (Control* c : {&lower, &upper})
            c->control->toggleListButtons = {Ref<SceneObject>(lower.object), Ref<SceneObject>(upper.object)};
    });
    const struct {
        Control* pressed;
        // The third press repeats the second: a choice pressed again stays chosen, where a check
        // box would be cleared.
        const char* value;
    } presses[] = {{&lower, "Minuscula"}, {&upper, "Mayuscula"}, {&upper, "Mayuscula"}};
    for (const auto& press : presses) {
        tap(*press.pressed->object);
        EXPECT_EQ(stored("MayusculaOminuscula"), press.value);
        EXPECT_EQ(lower.mark->activeSelf(), press.pressed == &lower);
        EXPECT_EQ(upper.mark->activeSelf(), press.pressed == &upper);
    }

    Text* text = nullptr;
    // The presses leave "Mayuscula" stored, so a text in a scene loaded afterwards turns to
    // capitals. The accented letters and the ñ show that the change is not limited to ASCII.
    test.addScene("Leccion", [&](Scene& scene) {
        SceneObject& object = scene.createInterfaceObject("Silaba", &makeCanvas(scene));
        text = &object.addComponent<Text>();
        text->setText("Mamá Ñandú");
        object.addComponent<cambiaMayusculasMinusculas>();
    });
    test.engine().loadScene("Leccion");
    test.frames(1);
    EXPECT_EQ(text->text(), "MAMÁ ÑANDÚ");
}

TEST_F(Settings, APresetColourButtonStoresItsOwnColourCutToBytesAndMarksTheChoice) {
    struct Case {
        Color image;
        Color32 stored;
    };
    // Channels are cut, not rounded: 0.5 * 255 = 127.5 gives 127, and 0.999 * 255 = 254.745 gives
    // 254. The 33 must survive the trip to float and back without falling to 32. Alpha is stored
    // as 255 even where the image has 0.3.
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f, 1}, {127, 127, 127, 255}},
        {Color32(33, 33, 33, 255).toColor(), {33, 33, 33, 255}},
        {{1, 0.999f, 0, 0.3f}, {255, 254, 0, 255}},
    };
    for (const Case& c : cases) {
        TestEngine fresh;
        Control preset;
        fresh.start("Ajustes", [&](Scene& scene) {
            preset =
                addControl(scene, makeCanvas(scene), "ColorPreset", {}, "usuarioCambioColorFondopantalla",
                           "Si", &SettingAppControl::ToggleListButton, false, c.image);
            preset.control->seccionCambiarColorFondo = true;
            // The same number serves all three cases while the stored colours differ, so the
            // colour comes from the button's image and not from here.
            preset.control->ordenColorSeleccionado = 3;
        });
        fresh.frames(1);
        // The key already holds something else, so the expected colour can only come from the tap.
        SO::SetInt(key(CG::ColorFondoElegido.nombre), 1010);
        // Press and release go to this case's own engine, with a frame after each so that they are
        // handled one after the other.
        fresh.engine().system<UiSystem>()->pointerDown(1, centreOf(*preset.object));
        fresh.frames(1);
        fresh.engine().system<UiSystem>()->pointerUp(1, centreOf(*preset.object));
        fresh.frames(1);
        EXPECT_EQ(storedColour(), c.stored);
        EXPECT_EQ(stored("usuarioCambioColorFondopantalla"), "Si");
    }
}

// The colour page: its content slides up to show the sliders' panel, opened by
// the button 1010 and closed by the button 2020, over a settings strip.
class CustomColourPanel : public SettingsFixture {
  protected:
    static constexpr float closedAt = 0;
    static constexpr float openAt = 300;

    CustomColourPanel() {
        build([this](Scene& scene, SceneObject& canvas) {
            strip = &makeImage(scene, canvas, "ScrollAjustes", {}, {1280, 720}).sceneObject();
            SceneObject& pages = scene.createInterfaceObject("Paginas", strip);
            view = &strip->addComponent<ScrollView>();
            view->setContent(pages);
            mover = &strip->addComponent<MoveNivelesLeccionesDelPlaneta>();
            mover->pasosMoverMenu = {0, -810};
            page = &scene.createInterfaceObject("ContenidoColor", &pages);
            opener = addPanelButton(scene, *page, "ButtonColorPersonalizado", {0, -100}, 1010);
            closer = addPanelButton(scene, *page, "ButtonCerrarColor", {0, -400}, 2020);
            // The links are made after both buttons exist, because each control needs to know the
            // pair.
            for (Control* c : {&opener, &closer}) {
                c->control->apareceCustomColor = opener.control;
                c->control->ocultaCustomColor = closer.control;
            }
            // The panel starts closed, so only the opening button may answer at first.
            closer.control->setEnabled(false);
        });
    }

    // The two buttons differ only in name, place and code. Both get the closed and the open
    // position in the same order, so the code alone decides which way the page slides. They have
    // no check mark, so `checkmarkToggle` is null here.
    Control addPanelButton(Scene& scene, SceneObject& parent, const std::string& name, Vec2 at, int code) {
        Control c = addControl(scene, parent, name, at, "usuarioCambioColorFondopantalla", "Si",
                               &SettingAppControl::ToggleListButton, false);
        c.control->seccionCambiarColorFondo = true;
        c.control->ordenColorSeleccionado = code;
        c.control->ContentScrollView = *page;
        c.control->scrollView = *strip;
        c.control->posInicioCustomColor = closedAt;
        c.control->posFinalCustomColor = openAt;
        return c;
    }

    float pageY() const { return page->transform().localPosition().y; }
    // The strip is free only with both components on. A false result may mean that just one is
    // off, which is why the opening test looks at each by itself.
    bool stripOn() const { return view->enabled() && mover->enabled(); }

    SceneObject* strip = nullptr;
    SceneObject* page = nullptr;
    ScrollView* view = nullptr;
    MoveNivelesLeccionesDelPlaneta* mover = nullptr;
    Control opener, closer;
};

TEST_F(CustomColourPanel, OpeningSlidesIn17FramesLocksTheStripAndHandsOverAfterASecond) {
    SO::SetColor32(key(CG::ColorFondoElegido.nombre), {10, 20, 30, 255});
    tap(*opener.object);
    // While this static flag is up the sliders take over the stored colour, so the panel opens on
    // 10, 20, 30.
    EXPECT_TRUE(SliderColor::muestraColorElegidoEnSliders);
    EXPECT_FALSE(view->enabled());
    EXPECT_FALSE(mover->enabled());
    EXPECT_EQ(storedColour(), Color32(10, 20, 30, 255)) << "opening keeps the colour";
    test.frames(7); // the slide has run eight frames
    EXPECT_GT(pageY(), closedAt);
    EXPECT_LT(pageY(), openAt);
    // 8 + 9 = 17 frames, the first of them run inside the tap. The page must land on 300 exactly,
    // so the comparison has no tolerance.
    test.frames(9);
    EXPECT_EQ(pageY(), openAt);
    EXPECT_FALSE(closer.control->enabled()) << "the closing button waits for the hand-over";

    // The slide is long over, but the buttons change places only when the second has passed. The
    // flag for the sliders drops then too, so they stop following the store, while the strip keeps
    // its lock.
    test.seconds(1);
    EXPECT_FALSE(opener.control->enabled());
    EXPECT_TRUE(closer.control->enabled());
    EXPECT_FALSE(SliderColor::muestraColorElegidoEnSliders);
    EXPECT_FALSE(stripOn()) << "the strip stays locked while the panel is open";

    tap(*opener.object);
    test.seconds(0.5);
    EXPECT_EQ(pageY(), openAt) << "the opening button is off once open";
}

TEST_F(CustomColourPanel, ClosingSlidesBackAndFreesTheStripAfterItsSecond) {
    tap(*opener.object);
    // Longer than the one-second hand-over, so the closing button is enabled when it is tapped.
    test.seconds(1.2);
    tap(*closer.object);
    // With the frame inside the tap this makes 17 again, the same length as the opening. The strip
    // is still locked here and comes free only after the second.
    test.frames(16);
    EXPECT_EQ(pageY(), closedAt);
    EXPECT_FALSE(stripOn());
    test.seconds(1);
    EXPECT_TRUE(stripOn());
    EXPECT_TRUE(opener.control->enabled());
    EXPECT_FALSE(closer.control->enabled());
    tap(*opener.object);
    test.seconds(0.5);
    EXPECT_EQ(pageY(), openAt) << "it opens again";
}

TEST_F(CustomColourPanel, TheInteractionOrderSwitchesTheButtonsOffAndOn) {
    // The order is a static text that the controls look at while frames run, so a frame follows
    // each new value.
    Mensajes::activaOdesactivaInteraccionConBotones = "DesactivarInterraccion";
    test.frames(1);
    EXPECT_FALSE(opener.button->enabled());
    // This order changes nothing: the button stays as the previous one left it, off, until the
    // activating order arrives.
    Mensajes::activaOdesactivaInteraccionConBotones = "NoHaceNada";
    test.frames(1);
    EXPECT_FALSE(opener.button->enabled());
    Mensajes::activaOdesactivaInteraccionConBotones = "ActivarInterraccion";
    test.frames(1);
    EXPECT_TRUE(opener.button->enabled());
}

} // namespace
