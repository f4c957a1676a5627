// The parents' "Letra" page: a parent picks the largest letters, the widest room and
// the school letters; the page's sample follows each choice at once, the choices
// are the largest the layout test holds every screen to, and the lesson's cards
// show them.

#include "Scenes/Leccion/LessonLayout.h"
#include "Scenes/Leccion/SyllableCard.h"
#include "Scenes/Padres/PadresScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/Padres/AjustesDeLetra.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/flows/CourseScript.h"
#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace perico;
using CG = ClavesGuardado;
using SO = SaveOpenPlayerData;

namespace {

// The identity of the in-process test platform, so that its store reads the run's records.
constexpr const char* device = "TestDevice_TestModel";

// Anything but one match is recorded as a failure without stopping here, since a gtest ASSERT
// cannot be used in a function that returns a value. With no match the result is null, so callers
// assert on it before use; with several, the first is taken.
const Text* textOf(test::TestEngine& test, const std::string& name) {
    std::vector<SceneObject*> found = test.engine().findAll(name, true);
    EXPECT_EQ(found.size(), 1u) << name << " in " << test.engine().activeSceneName();
    return found.empty() ? nullptr : found.front()->getComponentInChildren<Text>();
}

// The fallback text stands out from a real choice, so a setting the run failed to store would
// differ from what GuardaLaMayor writes.
std::string stored(const Clave<std::string_view>& key) {
    return SO::GetString(std::string(key.nombre), "(nada)");
}

} // namespace

TEST(ParentsLetterFlow, TheLargestLettersAreStoredShownAtOnceAndOnTheLessonsCards) {
    std::string script = "+0 wait \"ButtonAceptar\" tappable 15\n+0.5 tap \"ButtonAceptar\"\n"
                         "+0 wait \"ButtonEditarLecciones\" interactable 15\n"
                         "+0.3 drag \"ButtonEditarLecciones\" \"ButtonEditarLecciones\" 2.5\n"
                         "+0 wait \"ButtonAbrirEditor\" tappable 15\n";
    for (int page = 0; page < PadresScene::letterPage; ++page)
        script += "+1.2 drag 1000 300 300 300 0.4\n";
    // The three choices are size, spacing and typeface, in that order. Waiting for ButtonTablas
    // after going back confirms that the parents' area was left before the run ends.
    script +=
        "+1.2 wait \"ButtonLetraMuyGrande\" tappable 10\n+0.3 tap \"ButtonLetraMuyGrande\"\n"
        "+0.3 tap \"ButtonEspacioMuyAncho\"\n+0.3 tap \"ButtonLetraEscolar\"\n+0.5 tap \"ButtonAtras\"\n"
        "+0 wait \"ButtonTablas\" tappable 15\n";
    test::TemporaryFolder folder;
    auto run = test::AppRun::run(PERICO_BINARY,
                                 {"--headless", "--frames", "1800", "--data-dir", folder.path().string(),
                                  "--device", device, "--seed", "7", "--input",
                                  test::course::writeScript(folder, "letters.txt", script).string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    test::TestEngine test;
    std::filesystem::copy(folder.path(), test.dataDir(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    // These must be read before GuardaLaMayor, which writes the same three keys. Read afterwards,
    // the comparison would set its values against themselves and could not fail.
    const std::string size = stored(CG::TamanoDeLetra), room = stored(CG::EspacioEntreLetras),
                      school = stored(CG::LetraEscolar);
    // The very choices the layout test stores for every screen.
    AjustesDeLetra::GuardaLaMayor();
    EXPECT_EQ(size, stored(CG::TamanoDeLetra));
    EXPECT_EQ(room, stored(CG::EspacioEntreLetras));
    EXPECT_EQ(school, stored(CG::LetraEscolar));
    // The comparisons above only show that page and layout test agree. These two figures pin down
    // what they agree on: 1.3 times the size and a spacing of 0.16.
    EXPECT_FLOAT_EQ(AjustesDeLetra::Escala(), 1.3f);
    EXPECT_FLOAT_EQ(AjustesDeLetra::Espacio(), 0.16f);

    SceneCatalog::addAll(test.engine().sceneLoader());
    // The lesson's part is chosen through this stored value, so it has to be written before the
    // scene starts for the listening cards to appear.
    SO::SetString(std::string(CG::ObjetosPruebasAprenderLeer.nombre),
                  std::string(InterruptorDECamaras::objetosEscuchar));
    test.engine().startWith(test::course::lessonScene);
    // The cards need not be there on the first frame, so the loop steps until one turns up, for at
    // most 600 frames. If none comes, the null check below ends the test.
    for (int frame = 0; frame < 600 && test.engine().findAll("SilabaEscuchar (0)", false).empty(); ++frame)
        test.frames(1);
    const Text* shown = textOf(test, "SilabaEscuchar (0)");
    ASSERT_NE(shown, nullptr);
    const Text& card = *shown;
    // The size the card would have without the parents' choice, worked out from the text it really
    // shows, since the size depends on the text.
    const int lessonSize = SyllableCard::fontSize(lessonLayout::listenCard, card.text());
    // The card must be clearly larger, yet not beyond the chosen scale. If the lesson's own size
    // were 100, anything above 115 and up to 130 would pass.
    EXPECT_GT(card.fontSize(), lessonSize * 1.15f) << "the lesson's own size is " << lessonSize;
    EXPECT_LE(card.fontSize(), lessonSize * 1.3f);
    EXPECT_TRUE(card.readerTypeface());
    EXPECT_FLOAT_EQ(card.letterSpacing(), 0.16f);

    // Back to the app's own letters on the page: its sample follows at once.
    test.engine().loadScene(PadresScene::name);
    // From here on the lesson's scene is replaced, so the card taken from it is not read again.
    test.seconds(1);
    const Text* page = textOf(test, "Muestra");
    ASSERT_NE(page, nullptr);
    const Text& sample = *page;
    // A copied number, because sample refers to the live text, whose size changes with the clicks
    // below.
    const int largest = sample.fontSize();
    ASSERT_TRUE(sample.readerTypeface());
    // One button for each of the three choices, so size, spacing and typeface all have to go back.
    // The single frame that follows is all the sample gets to catch up.
    for (const char* button : {"ButtonLetraTamanoNormal", "ButtonEspacioNormal", "ButtonLetraDePerico"})
        test.engine().findAll(button, true).front()->getComponent<Button>()->click();
    test.frames(1);
    EXPECT_LT(sample.fontSize(), largest);
    EXPECT_FALSE(sample.readerTypeface());
    EXPECT_FLOAT_EQ(sample.letterSpacing(), 0);
    EXPECT_EQ(stored(CG::TamanoDeLetra), "");
}
