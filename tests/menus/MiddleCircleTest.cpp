/*
 * Checks the circle in the middle of a lesson entry, which says the name of a syllable picture
 * that enters it and later pushes the picture out. LessonEntry builds the circle as a trigger with
 * five voices and places the pictures outside it; tests move a picture in and run a few frames so
 * that its body follows and physics notices. From there the sequence is the voice, a pause of half
 * a second and a short force, unless the picture leaves first. The last test builds a bare circle
 * to see which voices are chosen when the scene starts.
 */
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/WavFile.h"
#include "platform/core/RectTransform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/services/Clock.h"
#include "platform/sound/AudioPlayer.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace perico;
using Circle = DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet;

namespace {

constexpr float mass = 0.01f;
// The order matters: index i joins the name, the built-in voice and the picture, so
// "ImageSilabaTres" goes with "mi".
const std::vector<std::string> names{"ma", "me", "mi", "mo", "mu"};
// Built-in voices of different lengths, so that the one played tells itself.
float voiceLength(std::size_t i) {
    // From 0.3 s for "ma" to 0.7 s for "mu".
    return 0.3f + 0.1f * static_cast<float>(i);
}

// The clip is silent because the tests look only at its name and length; 0.4 s becomes 17640
// samples.
std::shared_ptr<const AudioClip> voice(const std::string& name, float seconds) {
    const auto samples = static_cast<std::size_t>(std::lround(seconds * 44100));
    return std::make_shared<AudioClip>(AudioClip::silent(name, samples, 1, 44100));
}

// A parent's recording of a syllable, where the store keeps it.
void record(const std::string& syllable, float seconds) {
    // The path depends on the store in use, so an engine with its own data folder must exist
    // before this is called.
    const std::filesystem::path path = SaveOpenPlayerData::GetFilePath("Syllables/" + syllable + ".data");
    // A fresh data folder does not have the subfolder yet, and the file cannot be written without
    // it.
    std::filesystem::create_directories(path.parent_path());
    WavFile::savePcm16(path, *voice(syllable, seconds));
}

// A lesson entry's middle circle with its five voices, and floating pictures
// waiting outside it without gravity.
class LessonEntry {
  public:
    LessonEntry() {
        test.start("Nivel Neptuno", [this](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            SceneObject& circleObject = scene.createInterfaceObject("CirculoMedio", &canvas);
            circleObject.rect().setSizeDelta({120, 120});
            auto& area = circleObject.addComponent<CircleCollider2D>();
            area.setRadius(60);
            // A trigger notices a picture lying over it without the collision pushing it away,
            // which would spoil the check that it stays still until its name has been said.
            area.setTrigger(true);
            // The player is added first, so it is already on the object when the circle component
            // is created.
            player = &circleObject.addComponent<AudioPlayer>();
            circle = &circleObject.addComponent<Circle>();
            for (std::size_t i = 0; i < names.size(); ++i) {
                circle->audioSilabas[i] = voice(names[i], voiceLength(i));
                circle->syllablesName[i] = names[i];
            }
            float x = -500;
            // x grows before each use, so the pictures stand at -400, -300 and on to 100. At a
            // height of 250 they are well clear of the circle's radius of 60.
            for (const char* name : {"ImageSilabaUno", "ImageSilabaDos", "ImageSilabaTres",
                                     "ImageSilabaCuatro", "ImageSilabaCinco", "Estrella"})
                picture(scene, canvas, name, {x += 100, 250});
        });
    }

    // Code moves a picture into the circle (or back out); its body follows.
    void place(const std::string& name, Vec2 at) { test.engine().find(name)->rect().setAnchoredPosition(at); }
    void moveIn(const std::string& name) { place(name, {0, 0}); }
    // Below the circle and not back in its row, so it cannot land on a picture still waiting
    // there.
    void moveOut(const std::string& name) { place(name, {0, -250}); }
    RigidBody2D& body(const std::string& name) {
        return *test.engine().find(name)->getComponent<RigidBody2D>();
    }

    test::TestEngine test;
    Circle* circle = nullptr;
    AudioPlayer* player = nullptr;

  private:
    void picture(Scene& scene, SceneObject& canvas, const std::string& name, Vec2 at) {
        SceneObject& object = scene.createInterfaceObject(name, &canvas);
        object.rect().setSizeDelta({40, 40});
        object.rect().setAnchoredPosition(at);
        object.addComponent<BoxCollider2D>().setSize({40, 40});
        auto& body = object.addComponent<RigidBody2D>();
        // With no gravity a picture keeps a velocity of exactly zero until it is pushed, so the
        // tests can compare for equality.
        body.setGravityScale(0);
        body.setMass(mass);
    }
};

} // namespace

TEST(MiddleCircle, SaysTheNameOfEachSyllablePictureThatFloatsIn) {
    struct Case {
        const char* picture;
        // The index of the voice expected, or nothing for a picture that is not a syllable. Such a
        // picture is still recorded as the one in the circle, but starts neither a voice nor a
        // push.
        std::optional<std::size_t> says;
    };
    for (const Case& c : {Case{"ImageSilabaUno", 0}, Case{"ImageSilabaTres", 2}, Case{"ImageSilabaCinco", 4},
                          Case{"Estrella", std::nullopt}}) {
        SCOPED_TRACE(c.picture);
        LessonEntry entry;
        entry.test.frames(2);
        ASSERT_FALSE(entry.player->isPlaying());
        entry.moveIn(c.picture);
        // Leaves time for the body to follow the moved picture and for a physics step to report
        // it.
        entry.test.frames(3);
        ASSERT_TRUE(entry.circle->silabaUbicada);
        EXPECT_EQ(entry.circle->silabaUbicada->objectName(), c.picture);
        EXPECT_EQ(entry.player->isPlaying(), c.says.has_value());
        // The push is a delayed call looked up by its name, so this text has to match the method's
        // name exactly.
        EXPECT_EQ(entry.circle->isInvoking("impulsarSilabaDespuesDeDecirSuNombre"), c.says.has_value());
        if (c.says) {
            EXPECT_EQ(entry.player->clip()->name(), names[*c.says]);
            EXPECT_FALSE(entry.player->loop());
        }
    }
}

TEST(MiddleCircle, PushesTheSyllableOutHalfASecondAfterItsName) {
    std::set<float> sides;
    // Each seed draws a side; over a few seeds both come up.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        LessonEntry entry;
        // Seeded after the scene has started and before the picture enters, so that the side drawn
        // for the push depends on this seed.
        entry.test.platform().random().seed(seed);
        entry.test.frames(2);
        entry.moveIn("ImageSilabaDos");
        entry.test.frames(3);
        ASSERT_TRUE(entry.player->isPlaying());
        const RigidBody2D& body = entry.body("ImageSilabaDos");
        // A few frames before the name's 0.4 s and the pause of 0.5 s are over.
        entry.test.seconds(voiceLength(1) + 0.5 - 0.1);
        EXPECT_EQ(body.velocity(), Vec2{});
        EXPECT_TRUE(entry.circle->aplicarFuerza);
        entry.test.seconds(0.2);
        // A force of (2, 1) or (-2, 1) for one physics step: up and to one side.
        const float up = 1 * static_cast<float>(Clock::fixedStep) / mass;
        // The step's length divided by 0.01, within a thousandth; a force lasting two steps would
        // give twice as much and fail.
        EXPECT_NEAR(body.velocity().y, up, up * 1e-3);
        EXPECT_NEAR(std::abs(body.velocity().x), 2 * up, up * 1e-3);
        // Only the sign is kept, as -1 or 1, so the set holds at most two values and both are
        // required at the end.
        sides.insert(std::copysign(1.0f, body.velocity().x));
    }
    EXPECT_EQ(sides.size(), 2u);
}

TEST(MiddleCircle, ASyllableThatLeavesBeforeThePushIsNotPushed) {
    LessonEntry entry;
    entry.test.frames(2);
    entry.moveIn("ImageSilabaCuatro");
    // "mo" lasts 0.6 s, so the picture leaves while its name is still being said.
    entry.test.seconds(0.3);
    entry.moveOut("ImageSilabaCuatro");
    entry.test.frames(3);
    EXPECT_FALSE(entry.circle->aplicarFuerza);
    // The name and the pause take 1.1 s together, so a push that had not been cancelled would have
    // happened by now.
    entry.test.seconds(1.5);
    EXPECT_FALSE(entry.circle->isInvoking("impulsarSilabaDespuesDeDecirSuNombre"));
    EXPECT_EQ(entry.body("ImageSilabaCuatro").velocity(), Vec2{});
}

TEST(MiddleCircle, TheParentsRecordingsReplaceTheVoicesOnlyWhenTheSettingIsExactlyYes) {
    struct Case {
        std::optional<std::string> setting;
        bool recorded;
    };
    for (const Case& c : {Case{"Yes", true}, Case{"yes", false}, Case{"No", false}, Case{"", false},
                          Case{std::nullopt, false}}) {
        SCOPED_TRACE("UseRecordedAudio " + c.setting.value_or("absent"));
        // The setting and the recording are both written before the scene starts, because the
        // voices are checked right after the start with no frame run in between.
        test::TestEngine isolated; // a fresh data folder for the recordings
        if (c.setting) SaveOpenPlayerData::SetString("UseRecordedAudio", *c.setting);
        // 1.25 s is longer than every built-in voice, so the length alone tells which clip is in
        // use.
        record("mi", 1.25f);
        Circle* circle = nullptr;
        isolated.start("Nivel Neptuno", [&circle](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            // No player or collider is needed here, as nothing enters the circle and only the
            // choice of voices is examined.
            circle = &scene.createInterfaceObject("CirculoMedio", &canvas).addComponent<Circle>();
            for (std::size_t i = 0; i < names.size(); ++i) {
                circle->audioSilabas[i] = voice(names[i], voiceLength(i));
                circle->syllablesName[i] = names[i];
            }
        });
        // Index 2 is "mi", the one syllable recorded; its built-in voice lasts 0.5 s.
        EXPECT_FLOAT_EQ(circle->audioSilabas[2]->length(), c.recorded ? 1.25f : voiceLength(2));
        // Syllables without a recording keep their built-in voices.
        EXPECT_FLOAT_EQ(circle->audioSilabas[0]->length(), voiceLength(0));
        EXPECT_EQ(circle->syllableFolder, "Syllables");
    }
}
