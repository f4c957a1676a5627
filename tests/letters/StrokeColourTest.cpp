// The stroke colour: read at creation, changed by the sliders, stored only by the
// colour button, which also opens and closes the panel and the arrows with it.

#include "Scripts/Abecedario/SeleccionColorTrazoABC.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

// The panel and stored() share this key, so the tests read the very entry that the component
// writes.
constexpr const char* key = "ColorDelTrazo";

// Builds the colour panel with its sliders, sample image and arrows as a scene on an engine that
// the test owns. A second ColourPanel on the same engine starts the scene anew, which is how the
// tests play a restart of the app.
class ColourPanel {
  public:
    explicit ColourPanel(test::TestEngine& test) {
        test.start("Color", [this](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            SceneObject& panel = test::makeImage(scene, canvas, "Panel", {0, 0}, {400, 300}).sceneObject();
            auto slider = [&](const char* name, float y) -> Slider& {
                auto& made = test::makeImage(scene, panel, name, {0, y}, {300, 30})
                                 .sceneObject()
                                 .addComponent<Slider>();
                // With a maximum of 255 a slider's value is directly the colour channel's byte
                // value, before rounding.
                made.setMaxValue(255);
                return made;
            };
            auto arrow = [&](const char* name, float x) -> SceneObject& {
                SceneObject& object = test::makeImage(scene, canvas, name, {x, -300}, {80, 80}).sceneObject();
                object.addComponent<Button>();
                return object;
            };
            SceneObject& holder = scene.createObject("Selector");
            colour_ = holder.addComponent<SeleccionColorTrazoABC>();
            colour_->pantallaSeleccionColor = panel;
            colour_->sliderColorRojo = slider("R", 60);
            colour_->sliderColorVerde = slider("G", 0);
            colour_->sliderColorAzul = slider("B", -60);
            colour_->imgaenColorElegido = test::makeImage(scene, canvas, "Muestra", {300, 0}, {60, 60});
            colour_->claveGuardaColorTrazo = key;
            colour_->botonCambiaLetraNumeroDer = arrow("Der", 400);
            colour_->botonCambiaLetraNumeroIzq = arrow("Izq", -400);
            // Each slider reports to the same handler, so moving any one of them updates the whole
            // colour.
            for (const Ref<Slider>& s :
                 {colour_->sliderColorRojo, colour_->sliderColorVerde, colour_->sliderColorAzul})
                s->onValueChanged().add(colour_, &SeleccionColorTrazoABC::CambiandoColor);
            // The panel starts closed, so the first press of the colour button opens it and the
            // second closes it.
            panel.setActive(false);
        });
        test.frames(1);
    }

    SeleccionColorTrazoABC& colour() { return *colour_; }
    // True only when both arrows are enabled; a state with just one of them on reads as off.
    bool arrowsOn() {
        return colour_->botonCambiaLetraNumeroDer->getComponent<Button>()->enabled() &&
               colour_->botonCambiaLetraNumeroIzq->getComponent<Button>()->enabled();
    }

  private:
    Ref<SeleccionColorTrazoABC> colour_;
};

// The fallback is fully transparent, unlike any colour the tests expect, so a missing entry cannot
// pass for a stored one.
Color32 stored() {
    return SaveOpenPlayerData::GetColor32(key, {0, 0, 0, 0});
}

} // namespace

TEST(StrokeColour, DarkGreyAtFirstRedAfterChoosingAndClosingAndRedAfterARestart) {
    test::TestEngine test;
    {
        ColourPanel first(test);
        EXPECT_EQ(SeleccionColorTrazoABC::colorTrazoLetra, Color32(33, 33, 33, 255));
        EXPECT_EQ(first.colour().sliderColorRojo->value(), 33);

        first.colour().MuestraPantallasSeleccionColorTrazo();
        EXPECT_TRUE(first.colour().pantallaSeleccionColor->activeSelf());
        EXPECT_FALSE(first.arrowsOn()) << "the carousel's arrows are off while the panel is open";
        // The values sit off whole numbers on purpose: 254.6 must become 255 and 0.4 must become
        // 0, where cutting off the fraction would give 254.
        first.colour().sliderColorRojo->setValue(254.6f);
        first.colour().sliderColorVerde->setValue(0);
        first.colour().sliderColorAzul->setValue(0.4f);
        EXPECT_EQ(SeleccionColorTrazoABC::colorTrazoLetra, Color32(255, 0, 0, 255))
            << "rounded to whole bytes";
        EXPECT_EQ(first.colour().imgaenColorElegido->color(), Color(1, 0, 0, 1));
        // The default is already in storage at this point, since a missing entry would read as 0,
        // 0, 0, 0.
        EXPECT_EQ(stored(), Color32(33, 33, 33, 255)) << "the sliders alone store nothing";

        // The same method closes the panel, and it is this second call that stores the colour.
        first.colour().MuestraPantallasSeleccionColorTrazo();
        EXPECT_FALSE(first.colour().pantallaSeleccionColor->activeSelf());
        EXPECT_TRUE(first.arrowsOn());
        EXPECT_EQ(stored(), Color32(255, 0, 0, 255));
    }
    // The colour is class-wide and outlives the scene, so it would still be red by itself.
    // Overwriting it proves that the next panel takes red from storage.
    SeleccionColorTrazoABC::colorTrazoLetra = {1, 2, 3, 4};
    ColourPanel again(test);
    EXPECT_EQ(SeleccionColorTrazoABC::colorTrazoLetra, Color32(255, 0, 0, 255));
    EXPECT_EQ(again.colour().sliderColorRojo->value(), 255);
    EXPECT_EQ(again.colour().sliderColorVerde->value(), 0);
}

TEST(StrokeColour, AChangeNeverFollowedByTheButtonIsNotStored) {
    test::TestEngine test;
    ColourPanel panel(test);
    // The slider changes the class-wide colour at once, even though the panel was never opened.
    panel.colour().sliderColorAzul->setValue(200);
    EXPECT_EQ(SeleccionColorTrazoABC::colorTrazoLetra.b, 200);
    // The new scene goes back to the default, so the unsaved blue of 200 survives neither in
    // storage nor in the class-wide colour.
    ColourPanel reopened(test);
    EXPECT_EQ(SeleccionColorTrazoABC::colorTrazoLetra, Color32(33, 33, 33, 255));
}
