// Every voice the course speaks and every sound the app plays was made by the build,
// the voices in both variants of Spanish, each compressed file as loud and as long
// as the WAV it was made from.

#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "platform/audio/OggVorbisFile.h"
#include "platform/audio/WavFile.h"
#include "platform/files/AssetFolder.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>

namespace {

const std::vector<std::string> variantes = {"es-ES", "es-419"};

double nivelDb(const perico::AudioClip& clip) {
    double suma = 0;
    for (float s : clip.samples())
        suma += double{s} * s;
    return 10 * std::log10(suma / static_cast<double>(clip.samples().size()));
}

double segundos(const perico::AudioClip& clip) {
    return static_cast<double>(clip.sampleCount()) / clip.frequency();
}

// The lines of the voice list as folder/name -> what espeak-ng reads.
std::map<std::string, std::string> listaDeVoces() {
    std::ifstream in(std::filesystem::path(PERICO_SOURCE_DIR) / "Assets/voices/voces.txt");
    std::map<std::string, std::string> lineas;
    std::string linea;
    auto limpio = [](std::string s) {
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    };
    while (std::getline(in, linea)) {
        if (linea.empty() || linea[0] == '#') continue;
        std::vector<std::string> campos;
        for (std::size_t desde = 0;;) {
            std::size_t barra = linea.find('|', desde);
            campos.push_back(limpio(linea.substr(desde, barra - desde)));
            if (barra == std::string::npos) break;
            desde = barra + 1;
        }
        lineas[campos[0] + "/" + campos[1]] = campos.size() > 2 ? campos[2] : campos[1];
    }
    return lineas;
}

// A word that starts with the letter's own sound: "llave" and "chocolate" are not
// words of l and c; an accented first vowel counts as its letter.
bool empiezaCon(const std::string& palabra, const std::string& letra) {
    static const std::map<std::string, std::string> sinAcento = {
        {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}};
    std::string primera = perico::Utf8::substring(palabra, 0, 1);
    if (auto llana = sinAcento.find(primera); llana != sinAcento.end()) primera = llana->second;
    if (primera != letra) return false;
    return !(palabra.starts_with("ll") || palabra.starts_with("ch"));
}

} // namespace

TEST(Voices, EverySpokenItemOfTheCourseHasAVoiceInBothVariants) {
    auto voces = VocesDelCurso::todas(BibliotecaDeContenido::cargarDeLaApp());
    ASSERT_GT(voces.size(), 400u);
    for (const auto& variante : variantes)
        for (const auto& voz : voces) {
            SCOPED_TRACE(voz.archivo(variante).string());
            ASSERT_TRUE(std::filesystem::is_regular_file(voz.archivo(variante)));
            auto clip = perico::OggVorbisFile::load(voz.archivo(variante));
            EXPECT_GE(clip.length(), 0.1);
            EXPECT_LE(clip.length(), 8.0);
        }
}

// Each letter is said by its name, and with its word where the course has a
// picture of one: "eme, de mamá".
TEST(Voices, EveryLetterHasItsNameAndItsWordWhereTheCourseHasOne) {
    const auto& curso = BibliotecaDeContenido::cargarDeLaApp();
    const auto lista = listaDeVoces();
    auto voces = VocesDelCurso::todas(curso);
    std::set<VozIncorporada> todas(voces.begin(), voces.end());
    std::set<std::string> ilustradas;
    for (const auto& planeta : curso.planetas())
        for (const auto& palabra : planeta.palabrasIlustradas())
            ilustradas.insert(palabra.palabra());
    ASSERT_EQ(curso.letras().size(), 27u);
    for (const Letra& letra : curso.letras()) {
        SCOPED_TRACE(letra.letra());
        const std::string carpeta = VocesDelCurso::carpetaOtrosSonidos;
        ASSERT_TRUE(lista.count(carpeta + "/" + letra.letra()));
        EXPECT_EQ(lista.at(carpeta + "/" + letra.letra()), letra.nombre());
        EXPECT_TRUE(todas.count(VozIncorporada(carpeta, letra.letra())));
        EXPECT_TRUE(todas.count(VocesDelCurso::deLetra(letra))) << "what the letters' board says";
        bool hayPalabra = false;
        for (const auto& palabra : ilustradas)
            hayPalabra = hayPalabra || empiezaCon(palabra, letra.letra());
        EXPECT_EQ(!letra.ejemplo().empty(), hayPalabra)
            << "a word of the course with a picture starts with it";
        if (letra.ejemplo().empty()) continue;
        EXPECT_TRUE(ilustradas.count(letra.ejemplo())) << letra.ejemplo() << " has a picture";
        EXPECT_TRUE(empiezaCon(letra.ejemplo(), letra.letra())) << letra.ejemplo();
        EXPECT_EQ(letra.nombreConEjemplo(), letra.nombre() + ", de " + letra.ejemplo());
        EXPECT_TRUE(todas.count(VozIncorporada(carpeta, letra.nombreConEjemplo())));
    }
    EXPECT_EQ(curso.letras()[12].nombreConEjemplo(), "eme, de mamá");
}

// Each Ogg Vorbis file under `compressed` against the WAV of the same name under
// `masters`, made by the same build: the listener hears the same clip, and the
// timings that follow a clip's length stay where they were. Gives how many.
std::size_t expectAsLoudAndAsLong(const std::filesystem::path& compressed,
                                  const std::filesystem::path& masters) {
    std::size_t compared = 0;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(compressed)) {
        if (entrada.path().extension() != ".ogg") continue;
        auto wav = masters / std::filesystem::relative(entrada.path(), compressed);
        wav.replace_extension(".wav");
        SCOPED_TRACE(entrada.path().string());
        auto comprimida = perico::OggVorbisFile::load(entrada.path());
        auto original = perico::WavFile::load(wav);
        EXPECT_EQ(comprimida.channels(), original.channels());
        EXPECT_NEAR(segundos(comprimida), segundos(original), 0.020);
        EXPECT_NEAR(nivelDb(comprimida), nivelDb(original), 1.0);
        ++compared;
    }
    return compared;
}

class CompressedVoices : public testing::TestWithParam<std::string> {};

TEST_P(CompressedVoices, EachClipIsAsLoudAndAsLongAsItsWav) {
    EXPECT_GT(expectAsLoudAndAsLong(perico::AssetFolder::generated() / "voices" / GetParam(),
                                    std::filesystem::path(PERICO_BUILD_DIR) / "voice-masters" / GetParam()),
              500u);
}

INSTANTIATE_TEST_SUITE_P(BothVariants, CompressedVoices, testing::ValuesIn(variantes),
                         [](const auto& caseInfo) {
                             return caseInfo.param == "es-ES" ? std::string("Espana") : "Latinoamerica";
                         });

TEST(Sounds, EffectsAreShortTheSoundtrackLoopsForHalfAMinuteAndEachIsAsLoudAndAsLongAsItsWav) {
    auto sonidos = perico::AssetFolder::generated() / "sounds";
    for (const char* efecto : {"boton", "toque", "acierto", "error", "moneda", "musica"}) {
        SCOPED_TRACE(efecto);
        auto clip = perico::OggVorbisFile::load(sonidos / (std::string(efecto) + ".ogg"));
        EXPECT_GE(clip.frequency(), 8000);
        const bool musica = std::string(efecto) == "musica";
        EXPECT_GE(segundos(clip), musica ? 30.0 : 0.03);
        EXPECT_LE(segundos(clip), musica ? 120.0 : 2.0);
    }
    EXPECT_EQ(expectAsLoudAndAsLong(sonidos, std::filesystem::path(PERICO_BUILD_DIR) / "sound-masters"), 6u);
}
