/*
 * Checks the lesson list that the editor builds from the real course: the texts of each page, the
 * order and titles of the pages, and that the clips the course asks for can be recorded somewhere.
 * Most tests call EditorLessons::from and look at the optional lists of each entry, where an
 * absent list means the page has none of that kind. The last test builds a list of lesson buttons
 * in an engine and chooses one.
 */
#include "Scenes/Editor/EditorLessons.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Contenido/TextosDeAyuda.h"
#include "Scripts/CrearEditarLecciones/ChooseLessonToEdit.h"
#include "Scripts/CrearEditarLecciones/EditLessonManager.h"
#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace perico;

namespace {

using Names = std::vector<std::string>;

const BibliotecaDeContenido& course() {
    return SceneCatalog::course();
}

// Returns a reference into the given list, so the list must outlive it; callers keep the entries
// in a local variable. An unknown title throws, which fails the test with the title in the
// message.
const EditorLessons::Entry& entryTitled(const std::vector<EditorLessons::Entry>& entries,
                                        const std::string& title) {
    for (const auto& entry : entries)
        if (entry.title == title) return entry;
    throw std::runtime_error("no lesson " + title);
}

} // namespace

TEST(EditorLessons, ACourseLessonHoldsItsSyllablesAsTheirCardsShowThemItsWordsAndSentences) {
    auto entries = EditorLessons::from(course());
    const LessonsInfo& m = entryTitled(entries, "La m").info;
    EXPECT_EQ(m.silabas, (Names{"ma", "me", "mi", "mo", "mu"}));
    EXPECT_EQ(m.palabras, (Names{"mamá", "mimo"}));
    EXPECT_EQ(m.oraciones, (Names{"mi mamá me ama", "amo a mi mamá"}));
    EXPECT_FALSE(m.otherSounds);
    // The strong r of the Listen cards ("rra") is not a syllable of the lesson's cards.
    EXPECT_EQ(entryTitled(entries, "La r y la rr").info.silabas, (Names{"ra", "re", "ri", "ro", "ru"}));
    // These two lists are absent, not empty: the optional itself must hold nothing.
    const LessonsInfo& vowels = entryTitled(entries, "Las vocales").info;
    EXPECT_FALSE(vowels.palabras);
    EXPECT_FALSE(vowels.oraciones);
}

// With recorded voices on, a test looks each clip up under the name below; a clip
// that no page of the editor records would speak in the built-in voice beside the
// parent's. Every one is on some page.
TEST(EditorLessons, EveryClipATestCanPlayIsOnSomePageOfTheEditor) {
    using Clip = std::pair<std::string, std::string>; // folder, name
    // A clip is its folder together with its name, so the same text under "Words" and under
    // "Syllables" counts as two clips.
    std::set<Clip> recordable;
    for (const auto& entry : EditorLessons::from(course())) {
        const LessonsInfo& info = entry.info;
        // Loose syllables share the "Syllables" folder with the lesson's own, so either list makes
        // such a clip recordable. The pointers avoid copying the lists, and a list that is absent
        // is skipped.
        const std::pair<const std::optional<Names>*, const char*> lists[] = {
            {&info.silabas, "Syllables"},
            {&info.silabasSueltas, "Syllables"},
            {&info.palabras, "Words"},
            {&info.oraciones, "Sentences"},
            {&info.otherSounds, "OtherSounds"}};
        for (const auto& [list, folder] : lists)
            if (*list)
                for (const auto& name : **list)
                    recordable.insert({folder, name});
    }
    // Gathered from the course itself and not from the editor's entries, so a text that the editor
    // leaves out shows up as a difference between the two sets.
    std::set<Clip> played;
    for (const auto& planet : course().planetas())
        for (const auto& lesson : planet.lecciones()) {
            // Card texts go in as they stand, while the tiles of words and sentences below pass
            // through QuitarAcentos first.
            for (const Names* cards : {&lesson.silabas(), &lesson.escuchar(), &lesson.tarjetasOrdenar()})
                for (const auto& card : *cards)
                    played.insert({"Syllables", card});
            for (const auto& word : lesson.palabras()) {
                played.insert({"Words", word.texto()});
                for (const auto& tile : word.silabas())
                    played.insert({"Syllables", VocesGrabadas::QuitarAcentos(tile.texto())});
            }
            for (const auto& sentence : lesson.oraciones()) {
                // The name is looked up with its spaces reduced, so "mi   mamá" and "mi mamá" lead
                // to one clip.
                played.insert({"Sentences", LessonsInfo::ConEspaciosSimples(sentence.texto())});
                for (const auto& tile : sentence.silabas())
                    played.insert({"Syllables", VocesGrabadas::QuitarAcentos(tile.texto())});
            }
        }
    for (const auto& name : OtrosSonidos::todos(course()))
        played.insert({"OtherSounds", name});
    std::size_t missing = 0;
    for (const Clip& clip : played)
        if (!recordable.count(clip)) {
            ADD_FAILURE() << clip.first << "/" << clip.second << " is on no page of the editor";
            // Stops at the eleventh missing clip, so a wrong folder or spelling rule does not
            // flood the report.
            if (++missing > 10) break;
        }
    // The lesson's own syllables are ra to ru, so these five have to come from another list of the
    // editor. They are checked by name, whether or not the course's cards mention them.
    for (const char* strong : {"rra", "rre", "rri", "rro", "rru"})
        EXPECT_TRUE(recordable.count({"Syllables", strong}))
            << "the strong r of \"La r y la rr\": " << strong;
}

TEST(EditorLessons, SentencesKeepOneSpaceBetweenWords) {
    // The second case covers spaces at both ends, a run of spaces and a tab; the last shows that
    // an empty text stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"mi mamá me ama", "mi mamá me ama"}, {"  mi   mamá\tme ama  ", "mi mamá me ama"}, {"", ""}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LessonsInfo::ConEspaciosSimples(text), expected) << text;
}

TEST(EditorLessons, OtherSoundsComeInLessonsThatFitTheSlotsWithTheNamesTheActivitiesLookUp) {
    auto entries = EditorLessons::from(course());
    std::size_t lessons = 0;
    for (const auto& planet : course().planetas())
        lessons += planet.lecciones().size();
    // Stops the test if the course changes size, since the checks below take this count as the
    // place where the extra pages begin.
    ASSERT_EQ(lessons, 40u);
    Names titles, names;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const LessonsInfo& info = entries[k].info;
        // Holds in both directions: entries 0 to 39 are course lessons with neither other sounds
        // nor loose syllables, and each entry from 40 on has at least one of the two.
        EXPECT_EQ(k >= lessons, info.otherSounds.has_value() || info.silabasSueltas.has_value())
            << entries[k].title;
        // An absent list counts as zero, so the sum is the number of slots that the page needs
        // whatever its kind.
        std::size_t items = info.silabas.value_or(Names{}).size() + info.palabras.value_or(Names{}).size() +
                            info.oraciones.value_or(Names{}).size() +
                            info.otherSounds.value_or(Names{}).size() +
                            info.silabasSueltas.value_or(Names{}).size();
        EXPECT_LE(items, static_cast<std::size_t>(EditLessonManager::slots)) << entries[k].title;
        // Pages with loose syllables alone are measured above but stay out of the titles and names
        // compared below.
        if (!info.otherSounds) continue;
        titles.push_back(entries[k].title);
        names.insert(names.end(), info.otherSounds->begin(), info.otherSounds->end());
    }
    // The screens' instructions no longer fit one lesson: two, titled by their first and last.
    Names expectedTitles{"Instrucciones",
                         "Indicaciones Escucha y repite–¡A jugar!",
                         "Indicaciones Junta diez monedas para jugar–¡Por hoy ya está! ¡Hasta mañana!",
                         "Juegos",
                         "Números 1–5",
                         "Números 6–10",
                         "Letras A–I",
                         "Letras J–Q",
                         "Letras R–Z"};
    // Each help tutorial brings one page, titled as the tutorial is, after the fixed ones.
    for (const auto& tutorial : TextosDeAyuda::tutoriales())
        expectedTitles.push_back(tutorial.titulo);
    EXPECT_EQ(titles, expectedTitles);
    Names expected{"Repite después de mi",
                   "Dónde dice",
                   "Escribe",
                   "Por",
                   "Bien",
                   "No",
                   "Escucha y repite",
                   "Lleva cada sílaba a su casilla",
                   "Toca la sílaba que dice Perico",
                   "Forma las palabras",
                   "Escribe lo que dice Perico",
                   "¡Muy bien!",
                   "¡A jugar!",
                   "Junta diez monedas para jugar",
                   "Para mamá o papá, mantén pulsado",
                   "Sigue la flecha con el dedo",
                   "¡Perfecto! La has trazado entera",
                   "Primero traza la letra con el dedo",
                   "¡Tócame para empezar!",
                   "¡Por hoy ya está! ¡Hasta mañana!",
                   "Toca para volar",
                   "Toca para saltar",
                   "Toca a un lado para girar",
                   "Toca una casilla",
                   "¡Nuevo récord!"};
    for (int n = 1; n <= 10; ++n)
        expected.push_back(std::to_string(n));
    // Twenty-seven letters with the ñ after the n, which the three letter titles split into nine
    // each: a to i, j to q, r to z.
    for (const char* letter : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n",
                               "ñ", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"})
        expected.push_back(letter);
    // A tutorial's steps are spoken texts too, and each one is expected as a name of its own, in
    // the tutorials' order.
    for (const auto& tutorial : TextosDeAyuda::tutoriales())
        for (const auto& step : tutorial.pasos)
            expected.push_back(step.texto);
    Names shared = OtrosSonidos::todos(course());
    // Compared before any sorting, so the order of the shared list is checked here as well as its
    // content.
    EXPECT_EQ(shared, expected);
    // Within a lesson the shorter names come first, into the five small boxes.
    std::sort(names.begin(), names.end());
    // The pages order their names differently from the shared list, so both are sorted first.
    // Duplicates remain, so a sound placed on two pages fails just as one placed on none.
    std::sort(shared.begin(), shared.end());
    EXPECT_EQ(names, shared);
    const Names& instructions = *entryTitled(entries, "Instrucciones").info.otherSounds;
    // First in the shared list but last on its page, as the longest name there.
    EXPECT_EQ(instructions.back(), "Repite después de mi");
    // The page has more names than there are slots before primerSlotDePalabras, so its last name
    // falls at that slot or beyond.
    EXPECT_GE(instructions.size(), static_cast<std::size_t>(EditLessonManager::primerSlotDePalabras + 1));
}

// Thirty buttons are made as the only children of one list, so a button's index in the vector is
// also its place among its siblings.
TEST(EditorLessons, ALessonButtonTakesAColourOfItsOwnAndStoresItsPlaceWhenChosen) {
    test::TestEngine test;
    std::vector<ChooseLessonToEdit*> buttons;
    test.start("CrearEditarLecciones", [&](Scene& scene) {
        SceneObject& list = test::makeCanvas(scene);
        for (int k = 0; k < 30; ++k)
            buttons.push_back(&test::makeImage(scene, list, "Leccion", {0, 0}, {10, 10})
                                   .sceneObject()
                                   .addComponent<ChooseLessonToEdit>());
    });
    // A frame runs before the colours are read, so that the new components have had their first
    // update.
    test.frames(1);
    for (ChooseLessonToEdit* button : buttons) {
        // Each channel stays between 60 and 149, both included, on all thirty buttons.
        for (std::uint8_t channel : {button->colorR, button->colorG, button->colorB}) {
            EXPECT_GE(channel, 60);
            EXPECT_LE(channel, 149);
        }
        EXPECT_EQ(button->currentLessonColor, Color32(button->colorR, button->colorG, button->colorB, 255));
        // The picture holds a colour in floats and the button one in bytes, so they are compared
        // with a tolerance after conversion.
        EXPECT_TRUE(button->sceneObject().getComponent<Image>()->color().approximately(
            button->currentLessonColor.toColor()));
    }
    buttons[17]->SelectLesson();
    EXPECT_EQ(buttons[17]->currentLessonPos, 17);
    // The place is also stored under this key, apart from the button's own field, and counts from
    // zero: the eighteenth button stores 17.
    EXPECT_EQ(SaveOpenPlayerData::GetInt("PosLessonToEdit"), 17);
}
