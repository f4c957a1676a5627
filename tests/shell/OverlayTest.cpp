/*
 * Exercises the overlay that covers the screen between scenes: which message it picks for a
 * target, what it does to the soundtrack and the ads, and when it lets buttons work again. The two
 * sides talk through static fields of Mensajes. A request is a target name plus a raised flag,
 * answered in the next frame; a loaded scene raises a second flag that hides the message, and half
 * a second later the buttons are released. The overlay has to be created before a request is made,
 * because its creation clears the request flag. It survives scene loads, so its parts can be read
 * afterwards.
 */
#include "Scripts/Otros/MyAdsManager.h"
#include "tests/shell/FakeServices.h"
#include "tests/shell/ShellTest.h"

#include <regex>

using namespace perico;
using namespace perico::test;

namespace {

const std::string recommendation(Mensajes::textoRecomendacion);
const std::string farewell(Mensajes::textoDespedida);

class Overlay : public ShellTest {
  protected:
    // The first scene: the overlay, and the advertising object when asked for.
    void startWithOverlay(bool withAds = true) {
        test.start("Inicio", [&, withAds](Scene& scene) {
            parts = buildOverlay(scene);
            if (withAds) scene.createObject("MyAdsManager").addComponent<MyAdsManager>();
        });
        // Lets the overlay finish starting before a test asks for anything. By then it has shown a
        // recommendation of its own, which is why recorded texts begin with one.
        test.frames(1);
    }

    // Asks the overlay to cover the screen for `target`, as a navigation button does.
    void requestLoad(const std::string& target) {
        // The name is written before the frame in which the overlay sees the flag and reads both.
        // This asks for the message alone: no scene changes unless the test calls loadScene
        // itself.
        Mensajes::nombreDeNivelACargar = target;
        Mensajes::activaEfectoCubrirPantalla = true;
        test.frames(1);
    }

    // "none" is the fallback for a missing key and is the word the case table uses for it.
    std::string storedType() const {
        return SO::GetString(key(CG::TipoMensajeAlCargarEscena.nombre), "none");
    }
    // Reads the animation's flag and not whether the box object is active, because this flag is
    // what changes when the message is hidden.
    bool showFlag() const {
        return parts.box->getComponent<AnimationController>()->getBool("mostrarMensaje");
    }

    OverlayParts parts;
};

// The shared values start out different from what creation leaves, so that each change shows: the
// delay goes from 5 to 2 and the request from raised to lowered. The box takes the user colour,
// where 51, 102 and 153 over 255 give 0.2, 0.4 and 0.6.
TEST_F(Overlay, ItsCreationSetsTheSharedValuesAndItsFirstEnableStoresTheDefaultColours) {
    Mensajes::colorElegidoUser = {51, 102, 153, 255};
    Mensajes::tiempoParaCargarNivel = 5;
    Mensajes::activaEfectoCubrirPantalla = true;
    startWithOverlay();
    EXPECT_FLOAT_EQ(Mensajes::volumenEfectosDeSonidoBotonesYScrolls, 0.35f + 0.05f);
    EXPECT_FLOAT_EQ(Mensajes::tiempoParaCargarNivel, 2);
    EXPECT_FALSE(Mensajes::activaEfectoCubrirPantalla);
    EXPECT_EQ(Mensajes::Instance.get(), parts.overlay);
    EXPECT_TRUE(parts.box->getComponent<Image>()->color().approximately(Color(0.2f, 0.4f, 0.6f, 1)));
    auto color = [](const Clave<Color32>& clave) {
        // A colour that was not stored would read as colorAusente and fail the comparison.
        return SO::GetColor32(key(clave.nombre), CG::colorAusente);
    };
    EXPECT_EQ(color(CG::AppDeafaultColorLight), Color32(0, 230, 118, 255));
    EXPECT_EQ(color(CG::AppDeafaultColorDark), Color32(0, 178, 72, 255));
    EXPECT_EQ(color(CG::AppDeafaultColorAccent), Color32(102, 255, 166, 255));
    EXPECT_EQ(parts.overlay->_myAdsManager.get(),
              test.engine().find("MyAdsManager")->getComponent<MyAdsManager>());
}

// The length decides, not the value: "ab" is replaced at two characters, while "abc" is kept at
// three although it names no letter case.
TEST_F(Overlay, ItDefaultsTheLetterCaseWhenItHoldsAtMostTwoCharacters) {
    struct Case {
        const char* stored;
        const char* after;
    };
    for (const Case c : {Case{"", "Minuscula"}, Case{"ab", "Minuscula"}, Case{"abc", "abc"}}) {
        resetClassWideState();
        TestEngine fresh;
        SO::SetString(key(CG::MayusculaOminuscula.nombre), c.stored);
        fresh.start("Inicio", [](Scene& scene) { buildOverlay(scene); });
        EXPECT_EQ(SO::GetString(key(CG::MayusculaOminuscula.nombre), ""), c.after) << c.stored;
    }
}

TEST_F(Overlay, OneOverlaySurvivesEveryLoadAndALaterCopyGoesAway) {
    recordEvents();
    // A Ref tests false once its object is gone, which a plain pointer could not tell.
    Ref<SceneObject> copy, after;
    test.addScene("WELCOME", [&](Scene& scene) {
        buildButton(scene, makeCanvas(scene), "Boton", "Otro");
        // After the button: a copy that took part would undo the button's signal.
        copy = buildOverlay(scene, "Copia").overlay->sceneObject();
    });
    test.start("Inicio", [&](Scene& scene) {
        parts = buildOverlay(scene);
        // An ordinary object for contrast: it goes away with its scene while the overlay stays.
        after = scene.createObject("Despues");
    });
    test.frames(1);
    requestLoad("WELCOME");
    // Loads directly after the request, without a button's two-second wait. The steps are a cover
    // request, a scene change and then the loaded signal from the new scene's button.
    test.engine().loadScene("WELCOME");
    test.frames(3);
    EXPECT_EQ(test.engine().activeSceneName(), "WELCOME");
    EXPECT_EQ(Mensajes::Instance.get(), parts.overlay);
    EXPECT_FALSE(copy) << "the copy destroys itself";
    EXPECT_FALSE(after);
    EXPECT_EQ(parts.text->text(), recommendation);
    EXPECT_FALSE(showFlag()) << "the new scene's button told the surviving overlay to hide its message";
    // One recommendation comes from the overlay's start and one from the request. A third line
    // would mean that the copy had taken part.
    EXPECT_EQ(events("overlay", "text"), (std::vector<std::string>{recommendation, recommendation}))
        << "the copy shows nothing";
}

// A behaviour that asks for a scene load as soon as it is created.
struct RequestsALoad : Behaviour {
    // The object is created after the copy in the same scene, so the request is raised when the
    // copy already exists, and the surviving overlay has to be the one that takes it.
    void awake() override {
        Mensajes::nombreDeNivelACargar = "Menu Tablas";
        Mensajes::activaEfectoCubrirPantalla = true;
    }
};

TEST_F(Overlay, ACopyOnItsWayOutTakesNoRequest) {
    test.addScene("WELCOME", [&](Scene& scene) {
        buildOverlay(scene, "Copia");
        scene.createObject("Pide").addComponent<RequestsALoad>();
    });
    startWithOverlay();
    test.engine().loadScene("WELCOME");
    test.frames(2);
    // The multiplication has to appear on the first overlay's text. Had the copy taken the
    // request, this text would still hold the recommendation from the start.
    EXPECT_TRUE(std::regex_match(parts.text->text(), std::regex(R"([1-9] × [1-9] = \d+)")))
        << parts.text->text();
    EXPECT_TRUE(showFlag());
}

struct MessageCase {
    // The name written to nombreDeNivelACargar. No scene with this name has to exist, since the
    // message is chosen from the name alone.
    const char* target;
    const char* shown;      // "recommendation", "icon", "multiplication", "planet" or "farewell"
    const char* storedType; // what "TipoMensajeAlCargarEscena" holds after, "none" for nothing
    bool musicPlaying;      // the soundtrack was paused before the request
};

// GoogleTest prints the parameter of a failing row with this operator; without it the struct would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const MessageCase& c) {
    return out << c.target;
}

class MessageForTarget : public Overlay, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageForTarget, ShowsTheMessageStoresTheTypeAndDrivesTheSoundtrack) {
    const MessageCase& c = GetParam();
    startWithOverlay();
    ASSERT_TRUE(parts.music->isPlaying());
    // Paused first so that musicPlaying tells the targets that start the soundtrack again from
    // those that leave it silent.
    parts.music->pause();
    requestLoad(c.target);
    const std::string text = parts.text->text();
    const std::string shown = c.shown;
    // Text and layout go together: next to a picture the text sits at y = -60, and without one it
    // is centred at 0.
    if (shown == "recommendation") {
        EXPECT_EQ(text, recommendation);
        EXPECT_TRUE(parts.picture->enabled());
        EXPECT_EQ(parts.text->transform().localPosition(), Vec3(0, -60, 0));
    } else if (shown == "icon") {
        EXPECT_EQ(text, "") << "the invitation to share is never shown before a lesson or a game";
        EXPECT_TRUE(parts.picture->enabled());
    } else if (shown == "multiplication") {
        std::smatch m;
        // The factors and the product are captured so that the sum itself can be checked: "7 × 8 =
        // 56" passes because 7 * 8 is 56.
        ASSERT_TRUE(std::regex_match(text, m, std::regex(R"(([1-9]) × ([1-9]) = (\d+))"))) << text;
        EXPECT_EQ(std::stoi(m[1]) * std::stoi(m[2]), std::stoi(m[3]));
        EXPECT_FALSE(parts.picture->enabled());
        EXPECT_EQ(parts.text->transform().localPosition(), Vec3(0, 0, 0));
    } else if (shown == "planet") {
        // The choice is random, so each text the overlay was built with for this planet is
        // accepted.
        EXPECT_TRUE(text == "ma" || text == "me" || text == "mamá") << text;
    } else {
        EXPECT_EQ(text, farewell);
        EXPECT_FALSE(parts.cover->activeSelf());
        EXPECT_EQ(parts.text->transform().localPosition(), Vec3(0, 0, 0));
    }
    EXPECT_EQ(storedType(), c.storedType);
    EXPECT_EQ(parts.music->isPlaying(), c.musicPlaying);
    // Holds for every row: whatever the message, the buttons are ordered off while the cover is
    // up.
    EXPECT_EQ(Mensajes::activaOdesactivaInteraccionConBotones, "DesactivarInterraccion");
    EXPECT_TRUE(parts.box->activeSelf());
    EXPECT_TRUE(showFlag());
}

// SistemaSolar and Store show the same message as WELCOME and Ajustes but store no type, and
// lessons and games store none either. With nothing stored, those last two show the icon alone.
INSTANTIATE_TEST_SUITE_P(Targets, MessageForTarget,
                         ::testing::Values(MessageCase{"WELCOME", "recommendation", "WELCOME", true},
                                           MessageCase{"Ajustes", "recommendation", "Ajustes", true},
                                           MessageCase{"SistemaSolar", "recommendation", "none", true},
                                           MessageCase{"Store", "recommendation", "none", true},
                                           MessageCase{"Menu Tablas", "multiplication", "Menu Tablas", true},
                                           MessageCase{"Nivel Venus", "planet", "Nivel Venus", true},
                                           MessageCase{"CloseAppWindowsPC", "farewell", "none", false},
                                           MessageCase{"LeccionMaMeMiMoMu", "icon", "none", false},
                                           MessageCase{"SnakeGame", "icon", "none", false}),
                         [](const auto& caseInfo) {
                             std::string name = caseInfo.param.target;
                             // GoogleTest does not accept blanks in test names, so "Nivel Venus"
                             // becomes "NivelVenus".
                             std::erase(name, ' ');
                             return name;
                         });

// A lesson or a game picks its message from the stored type. "Nivel Venus" is stored and
// SistemaSolar does not replace it, so the lesson shows a planet text. "Menu Tablas" is stored
// next, so the game shows a multiplication.
TEST_F(Overlay, AScreenWithoutAMessageOfItsOwnShowsTheLastStoredType) {
    startWithOverlay();
    requestLoad("Nivel Venus");
    requestLoad("SistemaSolar");
    EXPECT_EQ(storedType(), "Nivel Venus") << "the solar system does not store its type";
    requestLoad("LeccionMaMeMiMoMu");
    const std::string text = parts.text->text();
    EXPECT_TRUE(text == "ma" || text == "me" || text == "mamá") << text;
    EXPECT_FALSE(parts.music->isPlaying()) << "the soundtrack ends paused in a lesson";
    requestLoad("Menu Tablas");
    requestLoad("JuegoSnake");
    EXPECT_TRUE(std::regex_match(parts.text->text(), std::regex(R"([1-9] × [1-9] = \d+)")))
        << parts.text->text();
    EXPECT_FALSE(parts.music->isPlaying());
}

// With one list empty the overlay has to draw from the other, and with both empty it falls back on
// the recommendation. "Mamá" is shown as "mamá" because the letter case was set to "Minuscula" at
// the start.
TEST_F(Overlay, APlanetShowsOnlyWhatItHas) {
    struct Case {
        std::vector<std::string> syllables;
        std::vector<std::string> words;
        std::vector<std::string> possible;
        bool picture;
    };
    const Case cases[] = {
        {{"ma", "me"}, {}, {"ma", "me"}, false},
        {{}, {"Mamá"}, {"mamá"}, true},
        {{}, {}, {recommendation}, true},
    };
    startWithOverlay();
    for (const Case& c : cases) {
        parts.overlay->silabasVenus = c.syllables;
        parts.overlay->palabrasVenus = c.words;
        // Pictures belong to words by position, so this list is made as long as the word list; no
        // words means no pictures.
        parts.overlay->dibujosPalabrasVenus.assign(c.words.size(), Picture::asset("icono.svg"));
        // One draw could pick the right kind by luck. If the two kinds were equally likely, twenty
        // lucky draws in a row would happen about once in a million runs.
        for (int draw = 0; draw < 20; ++draw) {
            requestLoad("Nivel Venus");
            EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), parts.text->text()), c.possible.end())
                << parts.text->text();
            EXPECT_EQ(parts.picture->enabled(), c.picture) << parts.text->text();
        }
    }
}

// silaba_O_Palabra_A_Mostrar is 1 for a word and 0 for a syllable. A word brings its picture and
// the lower text position; a syllable has no picture and is centred. Forty draws make it all but
// certain that both kinds turn up.
TEST_F(Overlay, AWordComesWithItsPictureAndBothKindsAreDrawn) {
    startWithOverlay();
    // The same pointer goes into the list and into the comparison, so the picture shown has to be
    // the word's own entry.
    PicturePtr mama = Picture::asset("icono.svg");
    parts.overlay->dibujosPalabrasVenus = {mama};
    std::set<int> kinds;
    for (int draw = 0; draw < 40; ++draw) {
        requestLoad("Nivel Venus");
        kinds.insert(parts.overlay->silaba_O_Palabra_A_Mostrar);
        if (parts.overlay->silaba_O_Palabra_A_Mostrar == 1) {
            EXPECT_EQ(parts.text->text(), "mamá");
            EXPECT_EQ(parts.picture->picture(), mama);
            EXPECT_TRUE(parts.picture->enabled());
            EXPECT_EQ(parts.text->transform().localPosition(), Vec3(0, -60, 0));
        } else {
            EXPECT_FALSE(parts.picture->enabled());
            EXPECT_EQ(parts.text->transform().localPosition(), Vec3(0, 0, 0));
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1}));
}

TEST_F(Overlay, PlanetTextsFollowTheStoredLetterCase) {
    // Stored before the start. It is longer than two characters, so the overlay keeps it instead
    // of setting its default.
    SO::SetString(key(CG::MayusculaOminuscula.nombre), "Mayuscula");
    startWithOverlay();
    parts.overlay->silabasVenus = {"ña"};
    parts.overlay->palabrasVenus = {"Mamá"};
    for (int draw = 0; draw < 20; ++draw) {
        requestLoad("Nivel Venus");
        EXPECT_TRUE(parts.text->text() == "ÑA" || parts.text->text() == "MAMÁ") << parts.text->text();
    }
}

// Two requests, one with the soundtrack playing and one with it paused: together they show that
// the farewell neither stops nor starts it.
TEST_F(Overlay, TheFarewellLeavesTheSoundtrackAsItWas) {
    startWithOverlay();
    requestLoad("CloseAppWindowsPC");
    EXPECT_TRUE(parts.music->isPlaying());
    parts.music->pause();
    requestLoad("CloseAppWindowsPC");
    EXPECT_FALSE(parts.music->isPlaying());
    EXPECT_EQ(parts.text->text(), farewell);
}

TEST_F(Overlay, TheSoundtrackTakesANewPitchOnlyNearEitherEndOfItsClip) {
    struct Case {
        float position; // seconds into the 8 s clip
        bool repitched;
    };
    // The limits lie two seconds from each end of the clip: 1.9 and 6.1 are inside the zones that
    // take a new pitch, 2.1 and 5.9 are outside.
    const Case cases[] = {{0.5f, true}, {1.9f, true}, {2.1f, false}, {4, false}, {5.9f, false}, {6.1f, true}};
    startWithOverlay();
    for (const Case& c : cases) {
        parts.music->setTime(c.position);
        parts.music->pause();
        // 3 is far outside the 0.9 to 1.24 range, so a pitch that was replaced cannot be mistaken
        // for one that was kept.
        parts.music->setPitch(3);
        parts.overlay->ControladorSoundtrackApp();
        EXPECT_TRUE(parts.music->isPlaying()) << c.position;
        if (c.repitched) {
            EXPECT_GE(parts.music->pitch(), 0.9f) << c.position;
            EXPECT_LE(parts.music->pitch(), 1.24f) << c.position;
            float hundredths = parts.music->pitch() * 100;
            EXPECT_NEAR(hundredths, std::round(hundredths), 1e-3) << "whole hundredths";
        } else {
            EXPECT_EQ(parts.music->pitch(), 3) << c.position;
        }
    }
    // The last row left the clip near its end, where a paused soundtrack would take a new pitch.
    // That it keeps 3 here is therefore due to its playing.
    parts.music->setPitch(3);
    parts.overlay->ControladorSoundtrackApp();
    EXPECT_EQ(parts.music->pitch(), 3) << "a playing soundtrack is left alone";
}

// After the signal the message hides within one frame while the buttons stay off. At 0.5 s the
// order becomes "ActivarInterraccion", still stands at 0.95 s, and turns into "NoHaceNada" at 1 s.
// The order stays up for half a second, which gives the buttons frames in which to read it.
TEST_F(Overlay, TheHandshakeReleasesTheButtonsHalfASecondAfterTheMessageHides) {
    startWithOverlay();
    requestLoad("WELCOME");
    auto* cover = parts.cover->getComponent<AnimationController>();
    EXPECT_TRUE(cover->enabled());
    EXPECT_TRUE(showFlag());
    Mensajes::desactivaMensajeEscenaCargada = true;
    test.frames(1);
    EXPECT_FALSE(showFlag());
    EXPECT_FALSE(cover->enabled());
    EXPECT_FALSE(Mensajes::desactivaMensajeEscenaCargada);
    EXPECT_EQ(Mensajes::activaOdesactivaInteraccionConBotones, "DesactivarInterraccion");
    test.seconds(0.5);
    EXPECT_EQ(Mensajes::activaOdesactivaInteraccionConBotones, "ActivarInterraccion");
    test.seconds(0.45);
    EXPECT_EQ(Mensajes::activaOdesactivaInteraccionConBotones, "ActivarInterraccion");
    test.seconds(0.05);
    EXPECT_EQ(Mensajes::activaOdesactivaInteraccionConBotones, "NoHaceNada");
}

// No scene comes up here, so no button of a new scene can raise the loaded signal. The refused
// load has to start the same hiding and release, or the player would be left behind the cover.
TEST_F(Overlay, ALoadOfASceneThatDoesNotExistLiftsTheCoverAndReleasesTheButtons) {
    startWithOverlay();
    requestLoad("Nowhere");
    ASSERT_TRUE(showFlag());
    test.engine().loadScene("Nowhere");
    test.frames(2);
    EXPECT_FALSE(showFlag());
    EXPECT_FALSE(parts.cover->getComponent<AnimationController>()->enabled());
    test.seconds(0.5);
    EXPECT_EQ(Mensajes::activaOdesactivaInteraccionConBotones, "ActivarInterraccion");
}

// The order is changed by hand twice, once before the release and once after it. The closing
// "NoHaceNada" replaces even "Otra", so it does not depend on the text it finds.
TEST_F(Overlay, TheReleaseDoesNotOverwriteAnotherOrderButStillEndsInNoHaceNada) {
    startWithOverlay();
    requestLoad("WELCOME");
    Mensajes::desactivaMensajeEscenaCargada = true;
    test.frames(1);
    Mensajes::activaOdesactivaInteraccionConBotones = "ActivarInterraccion";
    test.seconds(0.5);
    Mensajes::activaOdesactivaInteraccionConBotones = "Otra";
    test.seconds(0.5);
    EXPECT_EQ(Mensajes::activaOdesactivaInteraccionConBotones, "NoHaceNada");
}

// The signal is kept, not dropped: after a whole second it is still raised, and the release of the
// buttons has not been scheduled.
TEST_F(Overlay, TheMessageStaysUpUntilTheBoxIsShown) {
    startWithOverlay();
    Mensajes::desactivaMensajeEscenaCargada = true;
    test.seconds(1);
    EXPECT_TRUE(Mensajes::desactivaMensajeEscenaCargada) << "nothing to hide while the box is not shown";
    EXPECT_FALSE(parts.overlay->isInvoking("funcionEnviaAvisoDesactivarInteraccionConBotones"));
}

TEST_F(Overlay, EveryTextShownIsAnEventsLine) {
    // Recording starts before the overlay exists so that its opening recommendation is the first
    // of the three lines. The other two come from the requests.
    recordEvents();
    startWithOverlay();
    requestLoad("WELCOME");
    requestLoad("CloseAppWindowsPC");
    EXPECT_EQ(events("overlay", "text"),
              (std::vector<std::string>{recommendation, recommendation, farewell}));
}

TEST_F(Overlay, OpeningTheSettingsWithoutAnAdvertisingNetworkShowsTheMessageAndAsksNothing) {
    startWithOverlay();
    requestLoad("Ajustes");
    // No ad was loaded, and the overlay does not log an attempt to show one. The single failure
    // line comes from trying to load without a network.
    EXPECT_EQ(test.platform().log().count("Interstitial ad is not ready yet."), 0);
    EXPECT_EQ(test.platform().log().count("interstitial ad failed to load an ad"), 1);
    EXPECT_EQ(parts.text->text(), recommendation);
    EXPECT_EQ(storedType(), "Ajustes");
}

TEST_F(Overlay, ALoadedAdIsShownTheFirstTimeTheSettingsOpenAndNotTheSecond) {
    auto ads = std::make_unique<FakeAdvertising>();
    // The reference is taken before ownership moves to the platform, so that the test can still
    // look inside the fake.
    FakeAdvertising& network = *ads;
    // Installed before the scene starts so that MyAdsManager finds a network when it comes up.
    test.platform().setAdvertising(std::move(ads));
    startWithOverlay();
    requestLoad("Ajustes");
    ASSERT_EQ(network.ads.size(), 1u);
    EXPECT_TRUE(network.ads[0]->shown);
    EXPECT_EQ(test.platform().log().count("Showing interstitial ad."), 1);
    // The fake ad can no longer be shown once it has been, so the second opening logs that no ad
    // is ready, and the screen still opens.
    requestLoad("Ajustes");
    EXPECT_EQ(test.platform().log().count("Showing interstitial ad."), 1);
    EXPECT_EQ(test.platform().log().count("Interstitial ad is not ready yet."), 1);
    EXPECT_EQ(network.ads.size(), 1u) << "nothing loads another ad";
}

TEST_F(Overlay, WithoutTheAdvertisingObjectTheSettingsOpenWithoutAnAd) {
    // The overlay's reference to the ads manager stays empty. The settings still have to show
    // their message and store their type, without the line about an ad that is not ready.
    startWithOverlay(false);
    requestLoad("Ajustes");
    EXPECT_FALSE(parts.overlay->_myAdsManager);
    EXPECT_EQ(test.platform().log().count("Interstitial ad"), 0);
    EXPECT_EQ(parts.text->text(), recommendation);
    EXPECT_EQ(storedType(), "Ajustes");
}

TEST_F(Overlay, ButtonsOfTheNextSceneAreHeldUntilTheOverlayReleasesThem) {
    // Filled when WELCOME is loaded, so it may be read only after that. The parts in first belong
    // to the scene that goes away and are last used before the load.
    NavigationParts next;
    test.addScene("WELCOME",
                  [&](Scene& scene) { next = buildButton(scene, makeCanvas(scene), "Boton", "Otro"); });
    NavigationParts first;
    test.start("Inicio", [&](Scene& scene) {
        parts = buildOverlay(scene);
        first = buildButton(scene, makeCanvas(scene), "Boton", "WELCOME");
    });
    test.frames(1);
    first.navigation->cargarNivelDesdeBotonCanvas();
    test.frames(1);
    // The press raises the request, and one frame later the overlay's order has reached this
    // button.
    EXPECT_FALSE(first.button->enabled()) << "every button goes off while the scene changes";
    test.seconds(2);
    ASSERT_EQ(test.engine().activeSceneName(), "WELCOME");
    test.frames(1);
    // The new button has already been switched off by the standing order, although its own signal
    // has just hidden the message. It comes back half a second later with the release.
    EXPECT_FALSE(next.button->enabled());
    EXPECT_FALSE(showFlag());
    test.seconds(0.5);
    EXPECT_TRUE(next.button->enabled());
    EXPECT_TRUE(next.button->interactable());
}

} // namespace
