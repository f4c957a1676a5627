/*
 * Checks the app's declared storage keys against the store that reads them. The keys' names and
 * absent values go through the typed getters on an empty store, the table of fixed keys is
 * compared with the declarations, and names built from parts are compared with literal text. One
 * test also stores an int under a colour key, to pin down what each getter returns when the stored
 * type is not its own.
 */
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "Scripts/SaveOpenPlayerData/TablaDeClaves.h"
#include "tests/support/TestPlatform.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using SO = SaveOpenPlayerData;
using CG = ClavesGuardado;

namespace {
std::string text(std::string_view view) {
    return std::string(view);
}
} // namespace

TEST(StorageKeys, AFreshInstallReadsEveryKeyAsItsAbsentValue) {
    perico::test::TestPlatform fixture;
    // The keys are looped over in one list per value type, because a braced list in a range-for
    // must deduce a single element type.
    for (const auto& key :
         {CG::aspectration, CG::ColorFondoElegidoR, CG::ColorFondoElegidoG, CG::ColorFondoElegidoB,
          CG::EsclarCanvasObjetosWELCOME, CG::ShowDialogRateApp, CG::AyudaMenuPlanetaNeptuno,
          CG::AyudaWelcome, CG::PosLessonToEdit, CG::EstrellasGanadas, CG::RecordPajaroVoladorGame,
          CG::PuntajeJuegoPerico, CG::RecordSnakeGame})
        EXPECT_EQ(SO::GetInt(text(key.nombre)), key.ausente) << key.nombre;
    // The float getter is given no default here, so its own result for a missing key has to equal
    // the one the key declares.
    for (const auto& key : {CG::datoAjusteContenidoAppAlaPantalla, CG::diferenciaParaEscalarContenido})
        EXPECT_EQ(SO::GetFloat(text(key.nombre)), key.ausente) << key.nombre;
    for (const auto& key : {CG::usuarioCambioColorFondopantalla, CG::MayusculaOminuscula, CG::FontStyle,
                            CG::DynamicStaticBackground, CG::UseRecordedAudio, CG::ObjetosPruebasAprenderLeer,
                            CG::TipoMensajeAlCargarEscena}) {
        // The reader's default comes back only when nothing is stored; every such key is absent as "".
        EXPECT_EQ(SO::GetString(text(key.nombre), "(nada)"), "(nada)") << key.nombre;
        EXPECT_EQ(key.ausente, "") << key.nombre;
    }
    // The expected colour is written out instead of taken from the key, so changing a key's absent
    // colour fails here.
    for (const auto& key : {CG::ColorFondoElegido, CG::AppDeafaultColorLight, CG::AppDeafaultColorDark,
                            CG::AppDeafaultColorAccent})
        EXPECT_EQ(SO::GetColor32(text(key.nombre), key.ausente), perico::Color32(33, 33, 33, 255))
            << key.nombre;
    EXPECT_EQ(SO::GetStringArray(text(CG::NameNivelGuardado.nombre), CG::NameNivelGuardado.ausente),
              perico::StringArray{});
    EXPECT_FALSE(SO::GetBool(text(CG::AceptaPoliticaPrivacidad.nombre)));
    for (const auto& key : {CG::SavedCoins, CG::SavedEditContentTickets})
        EXPECT_EQ(SO::GetDecryptedString(text(key.nombre), "0"), "0") << key.nombre;
}

TEST(StorageKeys, EachKeyJoinsTheListWhereItIsDeclaredOnceWithItsType) {
    // Being static, the key is constructed once even if the test is repeated in the same process;
    // a second entry of the same name would fail the duplicate check below.
    static const Clave<float> declaredHere{"ClaveDeEstaPrueba", 0, Alcance::Nino};
    std::map<std::string_view, std::string_view> listed;
    // emplace reports false when the name is already in the map, which is how a key listed twice
    // is caught.
    for (const TablaDeClaves::Entrada& entry : TablaDeClaves::Fijas())
        EXPECT_TRUE(listed.emplace(entry.nombre, entry.tipo).second) << "listed twice: " << entry.nombre;
    // The first element spells out std::pair so that the braced ones after it can take its type.
    // Looking up an unlisted name yields an empty type, so a missing key fails the comparison too.
    for (auto [name, type] : {std::pair{declaredHere.nombre, "float"},
                              {CG::AvisoInclinacionConRaton.nombre, "bool"},
                              {CG::AyudaTablaDelDos.nombre, "int"},
                              {CG::SavedCoins.nombre, "encrypted"},
                              {CG::NameNivelGuardado.nombre, "string-array"},
                              {CG::ColorFondoElegido.nombre, "color32"},
                              {CG::FontStyle.nombre, "string"}})
        EXPECT_EQ(listed[name], type) << name;
}

TEST(StorageKeys, TheStartUpIntUnderTheColourKeyReadsAsTheAbsentColourUntilAColourIsChosen) {
    perico::test::TestPlatform fixture;
    const std::string key = text(CG::ColorFondoElegido.nombre);
    // 1010 is stored as an int, so the colour getter falls back to the absent colour. Once a real
    // colour is stored, the roles turn round and GetInt gives 0 for the same key.
    SO::SetInt(key, 1010);
    EXPECT_EQ(SO::GetColor32(key, CG::ColorFondoElegido.ausente), CG::colorAusente);
    SO::SetColor32(key, {0, 178, 72, 255});
    EXPECT_EQ(SO::GetColor32(key, CG::ColorFondoElegido.ausente), perico::Color32(0, 178, 72, 255));
    EXPECT_EQ(SO::GetInt(key), 0);
}

TEST(StorageKeys, BuiltKeysJoinTheirParts) {
    // A progress key is "Progress", the lesson and the exercise run together; a recording is
    // folder, slash, name and ".data", with "Temp/" in front for a temporary one.
    EXPECT_EQ(CG::Progreso("LeccionMaMeMi", CG::pruebaEscuchar), "ProgressLeccionMaMeMiListen");
    EXPECT_EQ(CG::Grabacion(CG::carpetaOtrosSonidos, "Escribe"), "OtherSounds/Escribe.data");
    EXPECT_EQ(CG::GrabacionTemporal(CG::carpetaSilabas, "ma"), "Temp/Syllables/ma.data");
}
