/*
 * Exercises the lesson finder in hand-built scenes: a clickable entry, the trigger that shows an
 * entry's initial, and the button that flips the panel's flag. Both fixtures fill their pointers
 * inside the scene builder and run a frame before the test body. The entry is driven by taps and
 * judged by stored values, static fields of Mensajes and recorded engine events. The detector is
 * driven by moving an entry's trigger area over it and back out, then reading the indicator.
 */
#include "Scripts/AprenderALeer/BuscadorDeLecciones/BuscadorDeLeciones.h"
#include "Scripts/AprenderALeer/BuscadorDeLecciones/CargaScenaElegidaUser.h"
#include "platform/physics/BoxCollider2D.h"
#include "tests/shell/ShellTest.h"

using namespace perico;
using namespace perico::test;

namespace {

class FinderEntry : public ShellTest {
  protected:
    FinderEntry() {
        // Recording begins before the first scene starts, because the click test expects
        // SistemaSolar at the head of the recorded scene list.
        recordEvents();
        test.addScene("Nivel Urano", [](Scene& scene) { scene.createObject("MenuUrano"); });
        test.start("SistemaSolar", [this](Scene& scene) {
            image = &makeImage(scene, makeCanvas(scene), "EntradaBuscador (13)", {0, 0}, {400, 80});
            SceneObject& object = image->sceneObject();
            button = &object.addComponent<Button>();
            object.addComponent<AudioPlayer>().setClip(silentClip("boton", 0.2f));
            entry = &object.addComponent<CargaScenaElegidaUser>();
            entry->nombreEscenaLeccionACargar = "Nivel Urano";
            entry->ClaveParaPosicionarLeccioneEnElMenuDelPlaneta = "PosicionMenuUrano";
            // The step is 2 and not 0, so a stored step can be told from the 0 the click test
            // writes before its second tap.
            entry->posicionDeLeccioneEnElMenuDelPlaneta = 2;
            button->addListener(Ref<CargaScenaElegidaUser>(entry),
                                &CargaScenaElegidaUser::cargarEscenaElegidaPorUser);
        });
        test.frames(1);
    }

    // Counts over all events recorded since the constructor, so a test compares totals: after two
    // taps a total of 1 means the second was silent.
    long soundsPlayed() const {
        auto clips = events("sound", "clip");
        return std::count(clips.begin(), clips.end(), "boton");
    }

    Image* image = nullptr;
    Button* button = nullptr;
    CargaScenaElegidaUser* entry = nullptr;
};

// The three colour components are statics of the class, not fields of the entry, so the comparison
// relies on the scene holding a single entry.
TEST_F(FinderEntry, TakesARandomColourOf60To149WhenCreated) {
    const Color32 colour(image->color());
    EXPECT_EQ(colour, Color32(CargaScenaElegidaUser::colorR, CargaScenaElegidaUser::colorG,
                              CargaScenaElegidaUser::colorB, 255));
    for (std::uint8_t component : {colour.r, colour.g, colour.b}) {
        EXPECT_GE(component, 60);
        EXPECT_LE(component, 149);
    }
}

TEST_F(FinderEntry, AClickStoresTheStepCoversTheScreenAndLoadsAfterTheSharedDelayOnce) {
    Mensajes::tiempoParaCargarNivel = 1.5f;
    tap(image->sceneObject());
    EXPECT_EQ(SO::GetInt("PosicionMenuUrano"), 2);
    EXPECT_EQ(Mensajes::nombreDeNivelACargar, "Nivel Urano");
    EXPECT_TRUE(Mensajes::activaEfectoCubrirPantalla);
    EXPECT_FALSE(button->enabled());

    // Overwrites the stored 2, so a second store would show up as a 2 again.
    SO::SetInt("PosicionMenuUrano", 0);
    tap(image->sceneObject());
    EXPECT_EQ(soundsPlayed(), 1) << "a second click is not heard";
    EXPECT_EQ(SO::GetInt("PosicionMenuUrano"), 0) << "nor stored";

    // 1.2 seconds fall short of the 1.5 set above, and the further 0.4 make 1.6, just past it.
    // Together they pin the load to the shared delay.
    test.seconds(1.2);
    EXPECT_EQ(test.engine().activeSceneName(), "SistemaSolar");
    test.seconds(0.4);
    EXPECT_EQ(test.engine().activeSceneName(), "Nivel Urano");
    // Comparing the whole list also proves that the second tap queued no further load.
    EXPECT_EQ(events("scene", "name"), (std::vector<std::string>{"SistemaSolar", "Nivel Urano"}));
}

// The letter detector and the list's entries, which carry trigger areas and texts.
class LetterDetector : public ShellTest {
  protected:
    LetterDetector() {
        test.start("SistemaSolar", [this](Scene& scene) {
            SceneObject& canvas = makeCanvas(scene);
            SceneObject& letter = scene.createInterfaceObject("LetraInicial", &canvas);
            indicator = &letter.addComponent<Text>();
            indicator->setText("?");
            detector = &addTrigger(scene, canvas, "DetectorLetra", {0, 0});
            finder = &detector->addComponent<BuscadorDeLeciones>();
            finder->indicadorLetraInicialLeccionesEnScroll = *indicator;
            // Starts 300 away from the detector. Both areas are 60 high, so they touch only when
            // their centres are within 60 of each other.
            entry = &addTrigger(scene, canvas, "EntradaBuscador", {0, 300});
            // Made before the visible text, so a search in child order that ignored the active
            // flag would meet "oculto" first.
            SceneObject& title = scene.createInterfaceObject("Titulo", entry);
            title.setActive(false); // a hidden text is not read
            title.addComponent<Text>().setText("oculto");
            SceneObject& shown = scene.createInterfaceObject("Letra", entry);
            shownText = &shown.addComponent<Text>();
        });
        test.frames(1);
    }

    static SceneObject& addTrigger(Scene& scene, SceneObject& canvas, const std::string& name, Vec2 at) {
        SceneObject& object = makeImage(scene, canvas, name, at, {300, 60}).sceneObject();
        auto& area = object.addComponent<BoxCollider2D>();
        area.setSize({300, 60});
        area.setTrigger(true);
        return object;
    }

    void passOver() {
        entry->rect().setAnchoredPosition({0, 0});
        test.frames(3);
    }
    // Goes out on the far side from where the entry began. At -300 it is as clear of the detector
    // as at 300, so the next passOver makes a fresh contact.
    void leave() {
        entry->rect().setAnchoredPosition({0, -300});
        test.frames(3);
    }

    Text* indicator = nullptr;
    Text* shownText = nullptr;
    SceneObject* detector = nullptr;
    SceneObject* entry = nullptr;
    BuscadorDeLeciones* finder = nullptr;
};

TEST_F(LetterDetector, ShowsTheInitialOfTheEntryPassingItInCapitals) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // Ñ and Á take two bytes in UTF-8, so these cases fail if the initial is cut or capitalised by
    // byte. "ch" gives C alone, not the pair.
    for (const Case& c : {Case{"ñu, ñe", "Ñ"}, Case{"la m", "L"}, Case{"Árbol", "Á"}, Case{"ch", "C"}}) {
        SCOPED_TRACE(c.text);
        shownText->setText(c.text);
        indicator->setText("?");
        passOver();
        EXPECT_EQ(indicator->text(), c.shown);
        // Reset so that the letter checked after leave() must come from the leaving contact and
        // not from passOver.
        indicator->setText("?");
        leave();
        EXPECT_EQ(indicator->text(), c.shown) << "leaving shows it too";
    }
}

TEST_F(LetterDetector, TheFindersButtonIgnoresContactsAndAnEmptyTextChangesNothing) {
    shownText->setText("");
    passOver();
    EXPECT_EQ(indicator->text(), "?");
    leave();

    // With this flag set the component acts as the finder's button, so the same contact that would
    // show a P must leave the question mark.
    finder->activadorBuscadorLecciones = true;
    shownText->setText("pa");
    passOver();
    EXPECT_EQ(indicator->text(), "?");
}

TEST(FinderButton, FlipsThePanelsFlagAndPlaysItsSound) {
    TestEngine test;
    AnimationController* panel = nullptr;
    BuscadorDeLeciones* finder = nullptr;
    AudioPlayer* sound = nullptr;
    test.start("SistemaSolar", [&](Scene& scene) {
        panel = &scene.createObject("CanvasBuscadorLecciones").addComponent<AnimationController>();
        SceneObject& button = scene.createObject("ButtonBuscador");
        sound = &button.addComponent<AudioPlayer>();
        sound->setClip(silentClip("boton", 0.5f));
        finder = &button.addComponent<BuscadorDeLeciones>();
        finder->activadorBuscadorLecciones = true;
        finder->canvasContenedorAnimsBuscadorLecciones = panel->sceneObject();
    });
    test.frames(1);
    // The flag starts out false, so the first press gives true. Three presses show that it flips
    // back and can be flipped again.
    for (bool shown : {true, false, true}) {
        finder->activaCanvasBuscadorlecciones();
        EXPECT_EQ(finder->activaDesactivaBuscadorLecciones, shown);
        EXPECT_EQ(panel->getBool(BuscadorDeLeciones::flagApareceBuscador), shown);
        EXPECT_TRUE(sound->isPlaying());
        // Outlasts the 0.5 second clip, so isPlaying in the next turn proves a new start of the
        // sound.
        test.seconds(0.6);
    }
}

} // namespace
