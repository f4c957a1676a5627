// The letter carousel in a small scene of three letters a case: where it opens,
// what the arrows and the slider change, the guide colours and the letters' voices.

#include "Scripts/Abecedario/CambiaLetrasABC.h"
#include "Scripts/Abecedario/DrawPathChecker.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/animation/AnimationController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <array>

using namespace perico;

namespace {

// Handed to the carousel as the place to keep its position, so the tests can set the opening
// letter and read back the last one.
constexpr const char* key = "LetraGuardada";
// None of these is white, the colour that marks the current letter, so a marked guide cannot be
// mistaken for a plain one.
const std::array<Color, 3> guideColours{{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}};
const std::array<const char*, 3> guideTexts{"a", "b", "c"};

void setCase(const std::string& value) {
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::MayusculaOminuscula.nombre), value);
}

// Builds the scene and keeps references to the parts that the tests drive and read. The
// constructor starts the scene and runs its first frame, so stored settings and recordings must be
// in place before a Carousel is made.
class Carousel {
  public:
    // With `builtIn`, letters a and c have built-in voices with a word and a picture
    // of it, b a built-in voice alone.
    explicit Carousel(test::TestEngine& test, bool builtIn = false) {
        test.start("Letras", [this, builtIn](Scene& scene) {
            SceneObject& upper = scene.createObject("ABC");
            SceneObject& lower = scene.createObject("abc");
            SceneObject& canvas = test::makeCanvas(scene);
            SceneObject& guide = scene.createInterfaceObject("Guia", &canvas);
            SceneObject& sliderObject =
                test::makeImage(scene, canvas, "Slider", {0, -300}, {600, 30}).sceneObject();
            auto& slider = sliderObject.addComponent<Slider>();
            // Three letters have the indices 0 to 2, and whole numbers let the slider's value
            // serve as the index.
            slider.setMaxValue(2);
            slider.setWholeNumbers(true);
            SceneObject& verifier = scene.createObject("Verificador");
            checker_ = verifier.addComponent<DrawPathChecker>();

            SceneObject& carousel = scene.createObject("Carrusel");
            carousel.addComponent<AudioPlayer>();
            auto& cambia = carousel.addComponent<CambiaLetrasABC>();
            for (std::size_t i = 0; i < guideTexts.size(); ++i) {
                cambia.letrasABC.emplace_back(
                    scene.createObject(std::string("Letra ") + guideTexts[i] + "+", &upper));
                cambia.letras_abc.emplace_back(
                    scene.createObject(std::string("Letra ") + guideTexts[i], &lower));
                // Letters and their containers start switched off, so whatever is active later was
                // switched on by the carousel.
                cambia.letrasABC.back()->setActive(false);
                cambia.letras_abc.back()->setActive(false);
                // Guides are added in letter order because guide(i) finds a letter's text by its
                // place among the children.
                Text& text = scene.createInterfaceObject(guideTexts[i], &guide).addComponent<Text>();
                text.setText(guideTexts[i]);
                text.setColor(guideColours[i]);
            }
            upper.setActive(false);
            lower.setActive(false);
            cambia.contenedorLetrasABC = upper;
            cambia.contenedorLetras_abc = lower;
            cambia.sliderMoveLetters = slider;
            cambia.ContenedorABCguia = guide;
            cambia.drawVerifier = *checker_;
            cambia.claveGuardaPosicionUltimoElementoUsado = key;
            if (builtIn) {
                SceneObject& parrot = scene.createObject("Perico");
                parrot.addComponent<AnimationController>();
                cambia.perico = parrot;
                // 11025 samples on one channel at 22050 a second make half a second of voice.
                for (const char* name : {"a, de abeja", "be", "ce, de casa"})
                    cambia.vocesLetras.push_back(
                        std::make_shared<AudioClip>(name, 1, 22050, std::vector<float>(11025, 0.1f)));
                for (const char* picture : {"Dibujo abeja", "", "Dibujo casa"}) {
                    if (!*picture) {
                        // An empty place for b keeps the pictures in step with the letters:
                        // without it, the picture of c would sit at index 1.
                        cambia.dibujosLetras.emplace_back();
                        continue;
                    }
                    SceneObject& object = scene.createObject(picture);
                    object.setActive(false);
                    cambia.dibujosLetras.emplace_back(object);
                }
            }
            // Links the slider to the carousel, so setting its value in a test moves the letters
            // as a drag would.
            slider.onValueChanged().add(Ref<CambiaLetrasABC>(cambia),
                                        &CambiaLetrasABC::MoveLettersWithSlider);
            carousel_ = cambia;
            slider_ = slider;
            guide_ = guide;
        });
        // The carousel opens at its stored letter within this frame; the tests look at the result
        // straight away.
        test.frames(1);
    }

    CambiaLetrasABC& cambia() { return *carousel_; }
    Slider& slider() { return *slider_; }
    DrawPathChecker& checker() { return *checker_; }
    Color guide(std::size_t i) { return guide_->child(i).getComponent<Text>()->color(); }
    // The index of the letter shown in each case, -1 for none.
    int shown(bool capitals) {
        // A letter counts as shown only if its container is active too, so with both containers
        // off the answer is -1 for either case.
        const auto& letters = capitals ? carousel_->letrasABC : carousel_->letras_abc;
        int found = -1;
        for (std::size_t i = 0; i < letters.size(); ++i)
            if (letters[i]->activeInHierarchy()) {
                EXPECT_EQ(found, -1) << "one letter at a time";
                found = static_cast<int>(i);
            }
        return found;
    }
    // Needs a carousel made with built-in voices, since only then is there a parrot to ask.
    bool talking() { return carousel_->perico->getComponent<AnimationController>()->getBool("AnimSpeak"); }
    bool pictureShown(std::size_t i) {
        const auto& picture = carousel_->dibujosLetras[i];
        // The empty place of b reads as not shown instead of being dereferenced.
        return picture && picture->activeInHierarchy();
    }
    const AudioClip* playing() {
        AudioPlayer* player = carousel_->sceneObject().getComponent<AudioPlayer>();
        // A player may keep its clip after the sound has ended, so the clip counts only while it
        // plays. The pointer is for looking at and comparing; it does not own the clip.
        return player->isPlaying() ? player->clip().get() : nullptr;
    }

  private:
    Ref<CambiaLetrasABC> carousel_;
    Ref<Slider> slider_;
    Ref<DrawPathChecker> checker_;
    Ref<SceneObject> guide_;
};

// The current letter's guide is white and the others must have their own colours back, which also
// catches a guide left white after a move.
void expectGuides(Carousel& carousel, std::size_t white) {
    for (std::size_t i = 0; i < guideTexts.size(); ++i)
        EXPECT_EQ(carousel.guide(i), i == white ? Color::white() : guideColours[i]) << "guide " << i;
}

} // namespace

TEST(Carousel, OpensAtTheStoredLetterInTheStoredCase) {
    struct Case {
        const char* letterCase;
        int stored;
        int upper, lower; // the letter shown in each set
    };
    // The third case has no letter case stored: no letter is shown, yet the slider and guides
    // still go to index 1. In the last, 9 lies past the end and opens the last letter, index 2.
    const Case cases[] = {
        {"Minuscula", 2, -1, 2}, {"Mayuscula", 1, 1, -1}, {"", 1, -1, -1}, {"Minuscula", 9, -1, 2}};
    for (const Case& c : cases) {
        test::TestEngine test;
        setCase(c.letterCase);
        SaveOpenPlayerData::SetInt(key, c.stored);
        Carousel carousel(test);
        EXPECT_EQ(carousel.shown(true), c.upper) << c.letterCase << " " << c.stored;
        EXPECT_EQ(carousel.shown(false), c.lower) << c.letterCase << " " << c.stored;
        // Mirrors the limit expected of the carousel: 9 becomes 2, while 1 and 2 stay as they are.
        const int at = std::min(c.stored, 2);
        EXPECT_EQ(carousel.slider().value(), at);
        EXPECT_EQ(CambiaLetrasABC::contadorCambiaLetras, at);
        expectGuides(carousel, static_cast<std::size_t>(at));
    }
}

TEST(Carousel, ArrowsAndSliderMoveStoreAndClearTheScoreButNotPastTheEnds) {
    test::TestEngine test;
    setCase("Minuscula");
    Carousel carousel(test);
    // A score to watch: a move that takes place sets it to 0, so finding 0.5 again shows that the
    // arrow did nothing.
    carousel.checker().percentage = 0.5f;
    carousel.cambia().MoverAbcIzquierda();
    EXPECT_EQ(carousel.shown(false), 0);
    EXPECT_EQ(carousel.checker().percentage, 0.5f) << "the left arrow on the first letter clears nothing";

    carousel.cambia().MoverAbcDerecha();
    EXPECT_EQ(carousel.shown(false), 1);
    EXPECT_EQ(carousel.checker().percentage, 0);
    EXPECT_EQ(SaveOpenPlayerData::GetInt(key), 1);
    EXPECT_EQ(carousel.slider().value(), 1);
    expectGuides(carousel, 1);

    // Goes through the slider's listener rather than an arrow, and brings the carousel to the last
    // letter for the next check.
    carousel.slider().setValue(2);
    EXPECT_EQ(carousel.shown(false), 2);
    carousel.checker().percentage = 0.5f;
    carousel.cambia().MoverAbcDerecha();
    EXPECT_EQ(carousel.shown(false), 2);
    EXPECT_EQ(carousel.checker().percentage, 0.5f) << "the right arrow on the last letter clears nothing";

    // Two moves lead from index 2 back to 0, and the stored position must follow.
    carousel.cambia().MoverAbcIzquierda();
    carousel.cambia().MoverAbcIzquierda();
    EXPECT_EQ(SaveOpenPlayerData::GetInt(key), 0);
    expectGuides(carousel, 0);
}

TEST(Carousel, ALetterSpeaksOnlyWithARecordingNamedAfterItsGuideTextWhateverTheSetting) {
    test::TestEngine test;
    setCase("Minuscula");
    // Recorded audio is turned off here, and the recording of b must be heard all the same.
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::UseRecordedAudio.nombre), "No");
    AudioClip clip("b", 2, 22050, std::vector<float>(22050, 0.1f));
    // Written before the carousel is built, so the file exists when the letters' recordings are
    // looked up. It is saved for "B" while the guide text is "b".
    WavFile::savePcm16(SaveOpenPlayerData::GetFilePath(ClavesGuardado::Grabacion("OtherSounds", "B")), clip);
    Carousel carousel(test);
    // Letters without a recording still have their place in the list, so index 1 belongs to b.
    ASSERT_EQ(carousel.cambia().audioClipLetras.size(), 3u);
    EXPECT_EQ(carousel.playing(), nullptr) << "a has no recording";
    carousel.cambia().MoverAbcDerecha();
    ASSERT_NE(carousel.playing(), nullptr);
    EXPECT_EQ(carousel.playing(), carousel.cambia().audioClipLetras[1].get());
    carousel.cambia().MoverAbcDerecha();
    EXPECT_EQ(carousel.playing(), nullptr) << "c has none, and b's voice stops";
}

// A letter says its built-in voice, the parrot talking, and shows its word's picture while it does; a
// parent's recording is said instead, without a picture; a change of letter takes
// the picture away at once.
TEST(Carousel, ALetterSaysItsBuiltInVoiceWithItsPictureUnlessAParentRecordedIt) {
    test::TestEngine test;
    setCase("Minuscula");
    AudioClip clip("b", 2, 22050, std::vector<float>(22050, 0.1f));
    WavFile::savePcm16(SaveOpenPlayerData::GetFilePath(ClavesGuardado::Grabacion("OtherSounds", "B")), clip);
    Carousel carousel(test, true);
    // The opening letter speaks without any arrow being pressed.
    ASSERT_NE(carousel.playing(), nullptr);
    EXPECT_EQ(carousel.playing()->name(), "a, de abeja");
    EXPECT_TRUE(carousel.pictureShown(0));
    EXPECT_TRUE(carousel.talking());
    test.frames(40); // the half-second clip is over
    EXPECT_EQ(carousel.playing(), nullptr);
    EXPECT_FALSE(carousel.pictureShown(0)) << "the picture goes with the voice";
    EXPECT_FALSE(carousel.talking());

    carousel.cambia().MoverAbcDerecha();
    ASSERT_NE(carousel.playing(), nullptr);
    EXPECT_EQ(carousel.playing()->name(), "OtherSounds/b") << "the parent's recording wins";
    carousel.cambia().MoverAbcDerecha();
    ASSERT_NE(carousel.playing(), nullptr);
    EXPECT_EQ(carousel.playing()->name(), "ce, de casa");
    EXPECT_TRUE(carousel.pictureShown(2));
    // Short enough for c to be still speaking, so its picture has to go because of the move and
    // not because the voice ended.
    test.frames(10);
    carousel.cambia().MoverAbcIzquierda();
    // Checked with no frame in between: the move itself must hide the picture.
    EXPECT_FALSE(carousel.pictureShown(2)) << "the next letter takes the picture away";
    test.frames(40);
    // The carousel is now on b, which has no picture, so the picture of a must not appear in its
    // place.
    EXPECT_FALSE(carousel.pictureShown(0));
}
