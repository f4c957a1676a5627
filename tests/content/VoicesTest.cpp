// Every voice the course speaks and every sound the app plays was made by the build.

#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "platform/files/AssetFolder.h"
#include "tests/content/WavFile.h"

#include <gtest/gtest.h>

namespace {

// Limits are in seconds and inclusive. A failed ASSERT leaves this helper but not the calling
// test, so the remaining files are still checked.
void esperarSonido(const std::filesystem::path& archivo, double minimo, double maximo) {
    SCOPED_TRACE(archivo.string());
    auto wav = WavFile::leer(archivo);
    ASSERT_EQ(wav.problema, "");
    EXPECT_GE(wav.canales, 1);
    EXPECT_GE(wav.muestrasPorSegundo, 8000);
    EXPECT_EQ(wav.bitsPorMuestra, 16);
    EXPECT_GE(wav.segundos(), minimo);
    EXPECT_LE(wav.segundos(), maximo);
}

} // namespace

TEST(Voices, EverySpokenItemOfTheCourseHasAGeneratedVoice) {
    auto voces = VocesDelCurso::todas(BibliotecaDeContenido::cargarDeLaApp());
    // Guards the loop below, which would pass without checking anything if the course yielded an
    // empty list.
    ASSERT_GT(voces.size(), 400u);
    for (const auto& voz : voces)
        esperarSonido(voz.archivo(), 0.1, 8.0);
}

TEST(Sounds, EffectsAreShortAndTheSoundtrackLoopsForHalfAMinute) {
    auto sonidos = perico::AssetFolder::generated() / "sounds";
    // The lower limit of 0.03 s catches files that have a valid header but almost no samples.
    for (const char* efecto : {"boton", "toque", "acierto", "error", "moneda"})
        esperarSonido(sonidos / (std::string(efecto) + ".wav"), 0.03, 2.0);
    esperarSonido(sonidos / "musica.wav", 30.0, 120.0);
}
