// The shipped course, checked against what each test of a lesson needs to run.

#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "platform/files/AssetFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

// Checks the course that ships with the app against what its lessons need: counts, unique names,
// spelling, sounds and picture files. The course is loaded on the first call and kept in a static,
// so the tests share one constant copy and a load error surfaces in whichever test asks first.
// Small helpers replay how a sentence is written and which voice a tile plays, and the tests
// compare those replays with the stored data.
const BibliotecaDeContenido& elCurso() {
    static const BibliotecaDeContenido curso = BibliotecaDeContenido::cargarDeLaApp();
    return curso;
}

// The pointers lead into the static course, so they rely on it outliving the tests, and callers
// must not free them.
std::vector<const Leccion*> todasLasLecciones() {
    std::vector<const Leccion*> lecciones;
    for (const auto& planeta : elCurso().planetas())
        for (const auto& leccion : planeta.lecciones())
            lecciones.push_back(&leccion);
    return lecciones;
}

// The sentence as the parrot writes it while reading it, and as the box receives the
// tiles: each syllable appended, then one space where the text so far is the word end
// listed for that place; nothing after the last syllable.
std::string escritaSilabaASilaba(const OracionConSilabas& oracion) {
    std::string escrita;
    const auto& silabas = oracion.silabas();
    for (std::size_t i = 0; i < silabas.size(); ++i) {
        escrita += silabas[i].texto();
        // Word ends hold the whole text so far, not the single word. For "mi mamá me ama" the
        // entry at place 0 is "mi", which matches and adds a space. The entry at place 1 is empty,
        // so "mi ma" goes on without one. The first condition keeps a space from following the
        // last syllable.
        if (i + 1 < silabas.size() && escrita == oracion.finesDePalabra()[i]) escrita += ' ';
    }
    return escrita;
}

// The name under which the parrot looks for a recording of the sentence: each
// syllable appended, then one space whenever the text so far equals any word end.
std::string nombreDeGrabacion(const OracionConSilabas& oracion) {
    std::string nombre;
    const auto& fines = oracion.finesDePalabra();
    for (const auto& silaba : oracion.silabas()) {
        nombre += silaba.texto();
        // Here the place is ignored, so an entry equal to the full sentence would leave a space at
        // the end, and the comparison with the sentence's text would then fail.
        if (std::find(fines.begin(), fines.end(), nombre) != fines.end()) nombre += ' ';
    }
    return nombre;
}

// A tile of an r pair knows the strong sound by the second letter of its clip's name.
bool esFuerte(const std::string& voz) {
    // A clip called "rra" is strong and one called "ra" is not. The size check comes first so that
    // a one-letter name such as "a" is not read past its text.
    return voz.size() >= 2 && voz[1] == 'r';
}

// The voice that a tile of the pair plays when picked up with `colocadas` syllables placed.
std::string vozAlLevantar(const ParejaErre& pareja, const OracionConSilabas& oracion, std::size_t colocadas) {
    const auto& una = oracion.silabas()[pareja.primera()].voz();
    const auto& otra = oracion.silabas()[pareja.segunda()].voz();
    // The two clips are told apart by name, so the pair's places may hold the strong and the soft
    // sound in either order.
    const auto& erre = esFuerte(una) ? una : otra;
    const auto& ere = esFuerte(una) ? otra : una;
    bool fuerte = pareja.primero() == "rr";
    // The sound switches once more than `cambiaTras` syllables are placed. With places 1 and 4,
    // "rr" first and a switch after 1, one placed syllable gives the strong clip (1 < 1 is false)
    // and four give the soft one (1 < 4).
    if (static_cast<std::size_t>(pareja.cambiaTras()) < colocadas) fuerte = !fuerte;
    return fuerte ? erre : ere;
}

std::string conMayusculaInicial(const std::string& silaba) {
    // In UTF-8 "ñ" takes two bytes, which toupper cannot change one at a time, so the letter is
    // replaced whole.
    if (silaba.rfind("ñ", 0) == 0) return "Ñ" + silaba.substr(std::string("ñ").size());
    std::string resultado = silaba;
    // The cast matters because toupper is undefined for negative values other than EOF, and a
    // plain char may be negative.
    resultado[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(resultado[0])));
    return resultado;
}

} // namespace

TEST(Course, PlanetsComeInTheOrderOfTheirMenus) {
    std::vector<std::string> escenas;
    for (const auto& planeta : elCurso().planetas())
        escenas.push_back(planeta.escena());
    // Comparing the whole list catches a missing, extra or swapped planet in one check.
    EXPECT_EQ(escenas,
              (std::vector<std::string>{"Nivel Neptuno", "Nivel Urano", "Nivel Saturno", "Nivel Jupiter",
                                        "Nivel Marte", "Nivel Tierra", "Nivel Venus", "Nivel Mercurio"}));
    for (const auto& planeta : elCurso().planetas()) {
        SCOPED_TRACE(planeta.nombre());
        EXPECT_FALSE(planeta.lecciones().empty());
        EXPECT_FALSE(planeta.silabas().empty());
    }
}

TEST(Course, LessonKeysAndScenesAreUniqueAndSceneNamesSpellTheSyllables) {
    std::set<std::string> claves, escenas;
    for (const auto* leccion : todasLasLecciones()) {
        SCOPED_TRACE(leccion->escena());
        // A set refuses a value it already holds, and `second` is then false.
        EXPECT_TRUE(claves.insert(leccion->clave()).second) << "repeated key " << leccion->clave();
        EXPECT_TRUE(escenas.insert(leccion->escena()).second) << "repeated scene";
        // The syllables ma, me, mi, mo and mu give "LeccionMaMeMiMoMu". Together with the check
        // against the key, this ties scene, key and syllables to one spelling.
        std::string esperada = "Leccion";
        for (const auto& silaba : leccion->silabas())
            esperada += conMayusculaInicial(silaba);
        EXPECT_EQ(leccion->escena(), esperada);
        EXPECT_EQ(leccion->escena(), "Leccion" + leccion->clave());
    }
    EXPECT_NE(elCurso().leccionDeEscena("LeccionMaMeMiMoMu"), nullptr);
}

TEST(Course, MenuEntriesAndTouchButtonsHaveFiveDifferentSyllablesMirrored) {
    for (const auto* leccion : todasLasLecciones()) {
        SCOPED_TRACE(leccion->escena());
        const auto& silabas = leccion->silabas();
        // The size checks are assertions because the loop below indexes both lists without bounds
        // checks.
        ASSERT_EQ(silabas.size(), 5u);
        EXPECT_EQ(std::set<std::string>(silabas.begin(), silabas.end()).size(), 5u);
        auto botones = leccion->botonesTocar();
        ASSERT_EQ(botones.size(), 10u);
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(botones[k], silabas[k]);
            // The second half runs backwards: the first syllable is on buttons 0 and 9, the fifth
            // on buttons 4 and 5.
            EXPECT_EQ(botones[9 - k], silabas[k]);
        }
    }
}

TEST(Course, ListenAndOrderShowTenCardsAndOrderHasASlotForEachCard) {
    for (const auto* leccion : todasLasLecciones()) {
        SCOPED_TRACE(leccion->escena());
        const auto& escuchar = leccion->escuchar();
        EXPECT_EQ(escuchar.size(), 10u);
        for (const auto& silaba : leccion->silabas())
            EXPECT_NE(std::find(escuchar.begin(), escuchar.end(), silaba), escuchar.end())
                << silaba << " is never heard";
        auto tarjetas = leccion->tarjetasOrdenar();
        auto casillas = leccion->casillasOrdenar();
        EXPECT_EQ(tarjetas.size(), 10u);
        // Once sorted, the lists are equal only if each syllable occurs equally often in both.
        // Three "ma" cards with two "ma" slots would fail even though both lists hold ten entries.
        std::sort(tarjetas.begin(), tarjetas.end());
        std::sort(casillas.begin(), casillas.end());
        EXPECT_EQ(tarjetas, casillas) << "every card needs a free slot with its syllable";
    }
}

TEST(Course, EveryLessonButTheVowelsHasAWriteTest) {
    for (const auto* leccion : todasLasLecciones()) {
        SCOPED_TRACE(leccion->escena());
        EXPECT_EQ(leccion->tieneEscribir(), leccion->escena() != "LeccionAEIOU");
        // The vowels lesson has no words or sentences to count.
        if (!leccion->tieneEscribir()) continue;
        ASSERT_EQ(leccion->palabras().size(), 2u);
        for (const auto& palabra : leccion->palabras()) {
            EXPECT_GE(palabra.silabas().size(), 1u) << palabra.texto();
            EXPECT_LE(palabra.silabas().size(), 5u) << palabra.texto();
        }
        ASSERT_EQ(leccion->oraciones().size(), 2u);
        for (const auto& oracion : leccion->oraciones()) {
            EXPECT_GE(oracion.silabas().size(), 6u) << oracion.texto();
            EXPECT_LE(oracion.silabas().size(), 10u) << oracion.texto();
        }
    }
}

TEST(Course, SentencesRebuildFromTheirSyllablesWithSingleSpaces) {
    for (const auto* leccion : todasLasLecciones())
        for (const auto& oracion : leccion->oraciones()) {
            SCOPED_TRACE(oracion.texto());
            // The replay below reads a word end for each syllable by index, so unequal lengths
            // must stop the test first.
            ASSERT_EQ(oracion.finesDePalabra().size(), oracion.silabas().size());
            EXPECT_EQ(escritaSilabaASilaba(oracion), oracion.texto());
            // Both ways of adding spaces must give the same text, or a recording would be looked
            // up under another name than the sentence shown.
            EXPECT_EQ(nombreDeGrabacion(oracion), oracion.texto());
        }
}

TEST(Course, SameTextWithTwoSoundsIsAnRPairThatPlaysTheRightSoundAtEachPlace) {
    for (const auto* leccion : todasLasLecciones())
        for (const auto& oracion : leccion->oraciones()) {
            SCOPED_TRACE(oracion.texto());
            // Maps each syllable's place to the pair that claims it, for the search over all
            // syllables further down.
            std::map<std::size_t, const ParejaErre*> enPareja;
            for (const auto& pareja : oracion.parejasErre()) {
                const auto& primera = oracion.silabas()[pareja.primera()];
                const auto& segunda = oracion.silabas()[pareja.segunda()];
                EXPECT_EQ(primera.texto(), segunda.texto());
                EXPECT_NE(esFuerte(primera.voz()), esFuerte(segunda.voz()))
                    << "one soft and one strong sound";
                // The syllable at place n is picked up when n are already placed, so the place
                // itself serves as the count.
                EXPECT_EQ(vozAlLevantar(pareja, oracion, pareja.primera()), primera.voz());
                EXPECT_EQ(vozAlLevantar(pareja, oracion, pareja.segunda()), segunda.voz());
                // Inserting fails if the place is already taken, so no syllable can belong to two
                // pairs.
                EXPECT_TRUE(enPareja.emplace(pareja.primera(), &pareja).second);
                EXPECT_TRUE(enPareja.emplace(pareja.segunda(), &pareja).second);
            }
            const auto& silabas = oracion.silabas();
            // Visits each two places once. Equal texts with equal voices need no pair, since
            // swapping those tiles changes nothing that is heard.
            for (std::size_t i = 0; i < silabas.size(); ++i)
                for (std::size_t j = i + 1; j < silabas.size(); ++j)
                    if (silabas[i].texto() == silabas[j].texto() && silabas[i].voz() != silabas[j].voz()) {
                        // count() guards at(), which throws for an unknown place. An unpaired j
                        // yields a null pointer, which differs from the pair stored for i.
                        EXPECT_TRUE(enPareja.count(i) && enPareja.at(i) == enPareja[j])
                            << "«" << silabas[i].texto() << "» at " << i << " and " << j
                            << " needs an r pair";
                    }
        }
}

TEST(Course, TheRLessonTeachesBothSoundsWithAPair) {
    const Leccion* leccion = elCurso().leccionDeEscena("LeccionRaReRiRoRu");
    ASSERT_NE(leccion, nullptr);
    bool conPareja = std::any_of(leccion->oraciones().begin(), leccion->oraciones().end(),
                                 [](const OracionConSilabas& o) { return !o.parejasErre().empty(); });
    EXPECT_TRUE(conPareja);
    // Half of the ten clips of this lesson's listening test have the strong sound.
    EXPECT_EQ(std::count_if(leccion->escuchar().begin(), leccion->escuchar().end(), esFuerte), 5);
}

TEST(Course, EveryIllustratedWordHasItsPicture) {
    for (const auto& planeta : elCurso().planetas()) {
        SCOPED_TRACE(planeta.nombre());
        EXPECT_GE(planeta.palabrasIlustradas().size(), 5u);
        // Picture paths are relative to the "art" folder of the source assets, and a directory of
        // that name does not count.
        for (const auto& palabra : planeta.palabrasIlustradas())
            EXPECT_TRUE(
                std::filesystem::is_regular_file(perico::AssetFolder::source() / "art" / palabra.dibujo()))
                << palabra.palabra() << ": " << palabra.dibujo();
    }
}

TEST(Course, TablesOneToTenEachWithItsQuizScene) {
    const auto& tablas = elCurso().tablas();
    ASSERT_EQ(tablas.tablas().size(), 10u);
    for (std::size_t i = 0; i < tablas.tablas().size(); ++i) {
        const auto& tabla = tablas.tablas()[i];
        // The index starts at 0 and the tables at 1, so table 1 sits at index 0 and its scene is
        // "TablaDel 1".
        EXPECT_EQ(tabla.numero(), static_cast<int>(i) + 1);
        EXPECT_EQ(tabla.escena(), "TablaDel " + std::to_string(i + 1));
    }
    std::vector<std::string> numeros;
    for (int n = 1; n <= 10; ++n)
        numeros.push_back(std::to_string(n));
    // The numbers are compared as text, in counting order.
    EXPECT_EQ(tablas.numeros(), numeros);
    EXPECT_EQ(tablas.por(), "Por");
    EXPECT_EQ(tablas.bien(), "Bien");
    EXPECT_EQ(tablas.no(), "No");
}

TEST(Course, TheAlphabetHasItsTwentySevenLettersEachNamed) {
    std::vector<std::string> letras;
    for (const auto& letra : elCurso().letras()) {
        letras.push_back(letra.letra());
        EXPECT_FALSE(letra.nombre().empty());
    }
    std::vector<std::string> esperadas;
    for (char c = 'a'; c <= 'z'; ++c) {
        esperadas.push_back(std::string(1, c));
        // "ñ" lies outside the range from 'a' to 'z', so it is added by hand after "n", which
        // makes 26 + 1 = 27 letters.
        if (c == 'n') esperadas.push_back("ñ");
    }
    EXPECT_EQ(letras, esperadas);
}
