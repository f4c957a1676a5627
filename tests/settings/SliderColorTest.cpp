/*
 * Checks that three sliders, their texts, a colour square and the store agree on one colour.
 * SliderPanel builds the scene and runs a frame, in which the sliders take their starting colour,
 * so a test that wants a stored one writes it before making the panel. Moving a slider stores all
 * three channels at once. In the other direction the store reaches the sliders only while the
 * static flag `muestraColorElegidoEnSliders` is up.
 */
#include "tests/settings/SettingsFixture.h"

#include <cmath>

using namespace perico;
using namespace perico::test;

namespace {

// The three sliders of the custom colour panel, their value texts and the square.
struct SliderPanel {
    Image* square = nullptr;
    Slider* sliders[3] = {};
    Text* texts[3] = {};
    SliderColor* colours[3] = {};

    explicit SliderPanel(TestEngine& test) {
        test.start("Ajustes", [this](Scene& scene) {
            SceneObject& canvas = makeCanvas(scene);
            square = &makeImage(scene, canvas, "CuadroColor", {400, 0}, {100, 100});
            const char* names[] = {"SliderRojo", "SliderVerde", "SliderAzul"};
            for (int i = 0; i < 3; ++i) {
                SceneObject& object =
                    makeImage(scene, canvas, names[i], {0, 100.0f - 100 * i}, {500, 40}).sceneObject();
                sliders[i] = &object.addComponent<Slider>();
                // The range matches a byte, so a slider's value is the channel itself and needs no
                // scaling.
                sliders[i]->setMaxValue(255);
                texts[i] = &scene.createInterfaceObject("Valor", &object).addComponent<Text>();
                colours[i] = &object.addComponent<SliderColor>();
                colours[i]->cuadroConElColor = *square;
                colours[i]->ValorDelSlider = *texts[i];
            }
            // A second pass, because each SliderColor needs all three sliders to put the whole
            // colour together.
            for (int i = 0; i < 3; ++i) {
                colours[i]->sliders = {Ref<Slider>(sliders[0]), Ref<Slider>(sliders[1]),
                                       Ref<Slider>(sliders[2])};
                sliders[i]->onValueChanged().add(Ref<SliderColor>(colours[i]),
                                                 &SliderColor::asignaColorSlider);
            }
        });
        test.frames(1);
    }

    // Alpha is left out of the comparison: the square has to be opaque whatever the caller passes.
    void expectShown(Color32 colour) const {
        const std::uint8_t bytes[] = {colour.r, colour.g, colour.b};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sliders[i]->value(), bytes[i]);
            EXPECT_EQ(texts[i]->text(), std::to_string(bytes[i]));
        }
        EXPECT_TRUE(square->color() == Color32(colour.r, colour.g, colour.b, 255).toColor());
    }
};

using ColourSliders = SettingsFixture;

TEST_F(ColourSliders, StartAtTheStoredColourOrTheDefaultGreyWithoutStoringIt) {
    enum Stored { Nothing, StartUpsMark, AColour };
    for (Stored stored : {Nothing, StartUpsMark, AColour}) {
        SCOPED_TRACE(stored);
        TestEngine fresh;
        // The colour's key can hold the plain number 1010 instead of a colour. The panel then
        // shows the default grey, and the number must still be there afterwards.
        if (stored == StartUpsMark) SO::SetInt(key(CG::ColorFondoElegido.nombre), 1010);
        // The stored alpha of 128 is not shown; the square comes out with 255.
        if (stored == AColour) SO::SetColor32(key(CG::ColorFondoElegido.nombre), {200, 100, 50, 128});
        SliderPanel panel(fresh);
        panel.expectShown(stored == AColour ? Color32{200, 100, 50, 255} : Color32{33, 33, 33, 255});
        if (stored == StartUpsMark) {
            EXPECT_EQ(SO::GetInt(key(CG::ColorFondoElegido.nombre)), 1010);
        }
    }
}

TEST_F(ColourSliders, MovingOneStoresTheThreeRoundedHalfToEvenAndPaintsTheSquare) {
    SliderPanel panel(test);
    struct Case {
        int slider;
        float value;
        Color32 stored;
    };
    // The cases run on one panel and add up, so each expected colour keeps the earlier channels.
    // Halves go to the even neighbour: 127.5 gives 128 but 126.5 gives 126, while 0.4 gives 0 and
    // 254.6 gives 255.
    const Case cases[] = {
        {0, 127.5f, {128, 33, 33, 255}},
        {1, 126.5f, {128, 126, 33, 255}},
        {2, 0.4f, {128, 126, 0, 255}},
        {2, 254.6f, {128, 126, 255, 255}},
    };
    for (const Case& c : cases) {
        panel.sliders[c.slider]->setValue(c.value);
        EXPECT_EQ(storedColour(), c.stored) << c.value;
        // `nearbyint` in the default rounding mode also sends halves to the even number, so text
        // and store are held to the same rule.
        EXPECT_EQ(panel.texts[c.slider]->text(), std::to_string(static_cast<int>(std::nearbyint(c.value))));
        EXPECT_TRUE(panel.square->color() == c.stored.toColor());
    }
}

TEST_F(ColourSliders, FollowTheStoredColourOnlyWhileTheyAreAskedTo) {
    SliderPanel panel(test);
    // Written past the sliders, straight into the store. With the flag down two frames change
    // nothing, and with it up one frame is enough.
    SO::SetColor32(key(CG::ColorFondoElegido.nombre), {1, 2, 3, 255});
    test.frames(2);
    panel.expectShown({33, 33, 33, 255});
    SliderColor::muestraColorElegidoEnSliders = true;
    test.frames(1);
    panel.expectShown({1, 2, 3, 255});
}

} // namespace
