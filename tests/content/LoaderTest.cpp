// The content loader: what it derives for the lesson tests, and the file and field it
// names when a content file is wrong.

#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/ErrorDeContenido.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

using nlohmann::json;

namespace {

// A complete, valid lesson, built anew on each call so that a test can spoil its copy without
// touching another. The accents matter: «ma» and «má» are different syllables, and the syllables
// of a text joined together must spell it.
json unaLeccion() {
    return json::parse(R"({
      "titulo": "La m", "clave": "MaMeMiMoMu", "escena": "LeccionMaMeMiMoMu",
      "silabas": ["ma", "me", "mi", "mo", "mu"],
      "escuchar": ["ma", "me", "mi", "mo", "mu", "me", "mo", "ma", "mu", "mi"],
      "ordenar": {"tarjetas": ["mo", "me", "mu", "ma", "mi", "mo", "mi", "me", "mu", "ma"],
                  "casillas": ["ma", "me", "mi", "mo", "mu", "mi", "ma", "me", "mu", "mo"]},
      "palabras": [{"texto": "mamá", "silabas": ["ma", "má"]}, {"texto": "mimo", "silabas": ["mi", "mo"]}],
      "oraciones": [
        {"texto": "mi mamá me ama", "silabas": ["mi", "ma", "má", "me", "a", "ma"]},
        {"texto": "la rana mira a mamá", "silabas": ["la", {"texto": "ra", "voz": "rra"}, "na", "mi", "ra", "a", "ma", "má"],
         "parejasErre": [{"posiciones": [1, 4], "primero": "rr", "cambiaTras": 1}]}
      ]
    })");
}

// A course of one planet with two lessons, the vowels (no Write test) and the m.
class LoaderTest : public ::testing::Test {
  protected:
    LoaderTest() {
        // In nlohmann's brace lists, a list whose elements are all pairs starting with a string
        // becomes an object, and other lists become arrays. The extra braces here and below are
        // what keep a list with a single object in it an array.
        archivos["curso.json"] = {{"planetas", {"neptuno.json"}}};
        json vocales = unaLeccion();
        vocales["clave"] = "AEIOU";
        vocales["escena"] = "LeccionAEIOU";
        vocales["silabas"] = {"a", "e", "i", "o", "u"};
        // A lesson marked sinEscribir must not carry words, as the WordsWithoutWriteTest case
        // shows, so they are taken out of the copied lesson.
        vocales.erase("palabras");
        vocales.erase("oraciones");
        vocales["sinEscribir"] = true;
        archivos["neptuno.json"] = {
            {"nombre", "Neptuno"},
            {"escena", "Nivel Neptuno"},
            {"palabrasIlustradas", {{{"palabra", "oso"}, {"dibujo", "palabras/oso.svg"}}}},
            {"lecciones", {vocales, unaLeccion()}}};
        archivos["tablas.json"] = {{"tablas", {{{"numero", 2}, {"escena", "TablaDel 2"}}}},
                                   {"numeros", {"1", "2"}},
                                   {"por", "Por"},
                                   {"bien", "Bien"},
                                   {"no", "No"}};
        archivos["abecedario.json"] = json::parse(R"({"letras": [{"letra": "l", "nombre": "ele",
            "mayuscula": [[[0, 100], [0, 0], [38, 0]]], "minuscula": [[[0, 100], [0, 0]]]}]})");
    }

    // Writes each entry of archivos to the folder, replacing earlier contents, and then loads the
    // course from it. Changes to archivos therefore count only when made before this call, and
    // wrong content leaves it as an ErrorDeContenido.
    BibliotecaDeContenido cargar() {
        for (const auto& [nombre, contenido] : archivos)
            std::ofstream(carpeta.path() / nombre) << contenido.dump(2);
        return BibliotecaDeContenido::cargar(carpeta.path());
    }

    // A reference into archivos, not a copy, so what a test changes is written out by the next
    // cargar(). Index 1 is the m, after the vowels.
    json& leccionM() { return archivos["neptuno.json"]["lecciones"][1]; }

    perico::test::TemporaryFolder carpeta;
    std::map<std::string, json> archivos;
};

} // namespace

TEST_F(LoaderTest, SentencesGetTheirWordEndsAlignedWithTheSyllables) {
    auto curso = cargar();
    const auto& oracion = curso.planetas()[0].lecciones()[1].oraciones()[0];
    // Each slot lines up with one syllable and holds the sentence up to there if a word ends on
    // it, else nothing: «ma» gives "" and «má» gives "mi mamá". The last slot stays empty although
    // «ama» ends there, so the whole sentence does not appear in the list.
    EXPECT_EQ(oracion.finesDePalabra(),
              (std::vector<std::string>{"mi", "", "mi mamá", "mi mamá me", "", ""}));
}

TEST_F(LoaderTest, ASyllableMayBeSpokenByAnotherVoiceAndPairedWithItsOtherSound) {
    auto curso = cargar();
    const auto& oracion = curso.planetas()[0].lecciones()[1].oraciones()[1];
    EXPECT_EQ(oracion.silabas()[1].texto(), "ra");
    EXPECT_EQ(oracion.silabas()[1].voz(), "rra");
    EXPECT_EQ(oracion.silabas()[4].voz(), "ra");
    ASSERT_EQ(oracion.parejasErre().size(), 1u);
    // Positions count syllables from 0: in la-ra-na-mi-ra-a-ma-má, 1 and 4 are the two «ra».
    EXPECT_EQ(oracion.parejasErre()[0].primera(), 1u);
    EXPECT_EQ(oracion.parejasErre()[0].segunda(), 4u);
    EXPECT_EQ(oracion.parejasErre()[0].primero(), "rr");
}

TEST_F(LoaderTest, PlanetSyllablesAreTheLessonsSyllablesEachOnce) {
    // The «a» is already a syllable of the vowels lesson, so the planet's list has 5 + 4 = 9
    // entries, in the order they first appear.
    leccionM()["silabas"] = {"ma", "me", "a", "mo", "mu"};
    auto curso = cargar();
    EXPECT_EQ(curso.planetas()[0].silabas(),
              (std::vector<std::string>{"a", "e", "i", "o", "u", "ma", "me", "mo", "mu"}));
}

TEST_F(LoaderTest, ScenesFindTheirLessonAndPlanet) {
    auto curso = cargar();
    ASSERT_NE(curso.leccionDeEscena("LeccionMaMeMiMoMu"), nullptr);
    EXPECT_EQ(curso.leccionDeEscena("LeccionMaMeMiMoMu")->clave(), "MaMeMiMoMu");
    // A planet's own scene belongs to no lesson, so this lookup gives null; planetaDeEscena below
    // accepts both kinds of scene.
    EXPECT_EQ(curso.leccionDeEscena("Nivel Neptuno"), nullptr);
    EXPECT_EQ(curso.planetaDeEscena("LeccionAEIOU"), &curso.planetas()[0]);
    EXPECT_EQ(curso.planetaDeEscena("Nivel Neptuno"), &curso.planetas()[0]);
    EXPECT_EQ(curso.planetaDeEscena("TablaDel 2"), nullptr);
    EXPECT_FALSE(curso.planetas()[0].lecciones()[0].tieneEscribir());
}

// One way to spoil the valid course, and the error it must cause. The file name and the field must
// match exactly, while problema need only appear somewhere in the message.
struct ContenidoMalo {
    const char* caso;
    std::function<void(std::map<std::string, json>&)> estropear;
    const char* archivo;
    const char* campo;
    const char* problema;
};

// The parameter comes through WithParamInterface because LoaderTest already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class BadContentTest : public LoaderTest, public ::testing::WithParamInterface<ContenidoMalo> {};

TEST_P(BadContentTest, NamesTheFileAndTheField) {
    GetParam().estropear(archivos);
    try {
        cargar();
        // Reached only when the bad content was accepted. An exception of another type fails the
        // test too, since only ErrorDeContenido is caught.
        FAIL() << "loaded";
    } catch (const ErrorDeContenido& error) {
        EXPECT_EQ(error.archivo().filename(), GetParam().archivo);
        EXPECT_EQ(error.campo(), GetParam().campo);
        EXPECT_NE(std::string(error.what()).find(GetParam().problema), std::string::npos) << error.what();
    }
}

namespace {
// The same lesson as leccionM(), reached through the map because the case lambdas run without a
// fixture at hand.
json& m(std::map<std::string, json>& a) {
    return a["neptuno.json"]["lecciones"][1];
}
} // namespace

// Each case changes one thing in the valid files, so the expected error can only come from that
// change. Table 11 is one past the last, and 4294967298 is 2^32 + 2, which cut to 32 bits would
// pass as table 2. Erasing syllable 5 of the first sentence leaves «mi mamá me a». When a planet
// file does not exist, the error names that file, with an empty field.
INSTANTIATE_TEST_SUITE_P(
    Loader, BadContentTest,
    ::testing::Values(
        ContenidoMalo{"MissingField", [](auto& a) { m(a).erase("clave"); }, "neptuno.json",
                      "lecciones[1].clave", "falta"},
        ContenidoMalo{"ListExpected", [](auto& a) { m(a)["silabas"] = "ma me"; }, "neptuno.json",
                      "lecciones[1].silabas", "lista"},
        ContenidoMalo{"EmptyText", [](auto& a) { m(a)["escuchar"][3] = ""; }, "neptuno.json",
                      "lecciones[1].escuchar[3]", "vacío"},
        ContenidoMalo{"MisspeltField", [](auto& a) { m(a)["silabs"] = json::array(); }, "neptuno.json",
                      "lecciones[1].silabs", "desconocido"},
        ContenidoMalo{"WordNotSpelt",
                      [](auto& a) {
                          // Joined, these give «mama»: the missing accent alone makes the word
                          // wrong.
                          m(a)["palabras"][0]["silabas"] = {"ma", "ma"};
                      },
                      "neptuno.json", "lecciones[1].palabras[0].silabas", "«mama», no «mamá»"},
        ContenidoMalo{"SyllableOutOfPlace", [](auto& a) { m(a)["oraciones"][0]["silabas"][2] = "ma"; },
                      "neptuno.json", "lecciones[1].oraciones[0].silabas[2]", "no sigue"},
        ContenidoMalo{"SyllablesShort", [](auto& a) { m(a)["oraciones"][0]["silabas"].erase(5); },
                      "neptuno.json", "lecciones[1].oraciones[0].silabas", "solo «mi mamá me a»"},
        ContenidoMalo{"DoubleSpace", [](auto& a) { m(a)["oraciones"][0]["texto"] = "mi  mamá me ama"; },
                      "neptuno.json", "lecciones[1].oraciones[0].texto", "un solo espacio"},
        ContenidoMalo{"TrailingSpace", [](auto& a) { m(a)["oraciones"][0]["texto"] = "mi mamá me ama "; },
                      "neptuno.json", "lecciones[1].oraciones[0].texto", "un solo espacio"},
        ContenidoMalo{"SpaceInSyllable", [](auto& a) { m(a)["oraciones"][0]["silabas"][0] = "mi "; },
                      "neptuno.json", "lecciones[1].oraciones[0].silabas[0]", "espacios"},
        ContenidoMalo{"PairOutsideSentence",
                      [](auto& a) {
                          // The sentence has 8 syllables, at positions 0 to 7, so 8 is the first
                          // position outside it.
                          m(a)["oraciones"][1]["parejasErre"][0]["posiciones"] = {1, 8};
                      },
                      "neptuno.json", "lecciones[1].oraciones[1].parejasErre[0]", "8 sílabas"},
        ContenidoMalo{"PairBackwards",
                      [](auto& a) {
                          m(a)["oraciones"][1]["parejasErre"][0]["posiciones"] = {4, 1};
                      },
                      "neptuno.json", "lecciones[1].oraciones[1].parejasErre[0].posiciones", "crecientes"},
        ContenidoMalo{"PairUnknownSound",
                      [](auto& a) { m(a)["oraciones"][1]["parejasErre"][0]["primero"] = "R"; },
                      "neptuno.json", "lecciones[1].oraciones[1].parejasErre[0].primero", "\"rr\""},
        ContenidoMalo{"WordsWithoutWriteTest", [](auto& a) { m(a)["sinEscribir"] = true; }, "neptuno.json",
                      "lecciones[1].palabras", "sin Escribir"},
        ContenidoMalo{
            "PictureOutsideItsFolder",
            [](auto& a) { a["neptuno.json"]["palabrasIlustradas"][0]["dibujo"] = "../secreto.svg"; },
            "neptuno.json", "palabrasIlustradas[0].dibujo", "dentro"},
        ContenidoMalo{"PlanetFileOutsideTheFolder",
                      [](auto& a) { a["curso.json"]["planetas"][0] = "../x.json"; }, "curso.json",
                      "planetas[0]", "misma carpeta"},
        ContenidoMalo{"MissingPlanetFile", [](auto& a) { a["curso.json"]["planetas"][0] = "pluton.json"; },
                      "pluton.json", "", "no se puede abrir"},
        ContenidoMalo{"TableBeyondTen", [](auto& a) { a["tablas.json"]["tablas"][0]["numero"] = 11; },
                      "tablas.json", "tablas[0].numero", "1 al 10"},
        ContenidoMalo{"NumberBeyondAnInt",
                      [](auto& a) { a["tablas.json"]["tablas"][0]["numero"] = 4294967298LL; }, "tablas.json",
                      "tablas[0].numero", "demasiado grande"},
        ContenidoMalo{"NumberExpected", [](auto& a) { a["tablas.json"]["tablas"][0]["numero"] = "2"; },
                      "tablas.json", "tablas[0].numero", "entero"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.caso); });

TEST_F(LoaderTest, UnreadableJsonNamesTheFileAndTheFieldWhateverTheFault) {
    // Puts a valid set of files on disk and loads it once, so only the tablas.json overwritten
    // below can cause the errors.
    cargar();
    struct Caso {
        const char* texto;
        const char* campo;
    };
    // Cut off inside the array, the first text fails at the element that would come next,
    // tablas[0]. The second has a number too large for a double, in the second table, and the
    // third a byte that is not valid UTF-8.
    const Caso casos[] = {
        {"{\"tablas\": [", "tablas[0]"},
        {"{\"tablas\": [{\"numero\": 2}, {\"numero\": 9999e999}]}", "tablas[1].numero"},
        {"{\"por\": \"P\xff\"}", "por"},
    };
    for (const Caso& caso : casos) {
        std::ofstream(carpeta.path() / "tablas.json", std::ios::binary) << caso.texto;
        try {
            BibliotecaDeContenido::cargar(carpeta.path());
            ADD_FAILURE() << "loaded " << caso.texto;
        } catch (const ErrorDeContenido& error) {
            EXPECT_EQ(error.archivo().filename(), "tablas.json");
            EXPECT_EQ(error.campo(), caso.campo);
            std::string mensaje = error.what();
            EXPECT_NE(mensaje.find("no es JSON válido"), std::string::npos) << mensaje;
            EXPECT_EQ(mensaje.find('\xff'), std::string::npos) << "bytes of the file are escaped";
        }
    }
}

TEST_F(LoaderTest, AFieldNameWithControlCharactersIsQuotedEscaped) {
    // The escape \x1b ends at the bracket, which is not a hex digit, so the key holds one ESC
    // character followed by [2J.
    leccionM()["sil\x1b[2Jabas"] = json::array();
    try {
        cargar();
        FAIL() << "loaded";
    } catch (const ErrorDeContenido& error) {
        // The field keeps its raw name for code to compare, whereas the message spells the ESC out
        // as the four visible characters \x1b.
        EXPECT_EQ(error.campo(), "lecciones[1].sil\x1b[2Jabas");
        EXPECT_NE(std::string(error.what()).find("lecciones[1].sil\\x1b[2Jabas"), std::string::npos)
            << error.what();
    }
}
