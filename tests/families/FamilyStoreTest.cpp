// The family's children in the store: each child's values in their own folder,
// the family's shared, the same records, adding, removing and starting again.

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "Scripts/SaveOpenPlayerData/ValoresDelNino.h"
#include "tests/support/TestPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

using SO = SaveOpenPlayerData;
namespace fs = std::filesystem;

namespace {

// A string_view does not turn into a std::string by itself, so the declared names need this
// explicit copy before they can be passed to the store.
std::string key(std::string_view name) {
    return std::string(name);
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so two missing files would compare equal; a test that compares files must also check
// that one is not empty.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
const std::string progress = ClavesGuardado::Progreso("AEIOU", ClavesGuardado::pruebaEscuchar);
const std::string recording = ClavesGuardado::Grabacion(ClavesGuardado::carpetaSilabas, "ma");

class FamilyStore : public ::testing::Test {
  protected:
    perico::test::TestPlatform fixture;

    // Some values of each kind for the child who plays, and some of the family's.
    void storeChildValues(int coins, int stars) {
        // The progress is the same 100 for whoever calls this; coins and stars are the parameters,
        // so that two children can be given different figures and a mix-up shows.
        SO::SetInt(progress, 100);
        SO::SetEncryptedString(key(ClavesGuardado::SavedCoins.nombre), std::to_string(coins));
        SO::SetInt(key(ClavesGuardado::EstrellasGanadas.nombre), stars);
        SO::SetString(key(ClavesGuardado::MayusculaOminuscula.nombre), "Mayuscula");
        SO::SetInt("PosicionMenuTablas", 4);
    }
    void storeFamilyValues() {
        SO::SetString(key(ClavesGuardado::VozDePerico.nombre), "Latinoamérica");
        SO::SetBool(key(ClavesGuardado::AceptaPoliticaPrivacidad.nombre), true);
        SO::SetString(ClavesGuardado::TablaBloqueada(3), "Yes");
        // A recording is a plain file and not a record of the store. Only its presence is checked
        // later, so these four bytes are enough.
        std::ofstream(SO::GetFilePath(recording), std::ios::binary) << "RIFF";
    }
    void expectFamilyValues() {
        EXPECT_EQ(SO::GetString(key(ClavesGuardado::VozDePerico.nombre), ""), "Latinoamérica");
        EXPECT_TRUE(SO::GetBool(key(ClavesGuardado::AceptaPoliticaPrivacidad.nombre)));
        EXPECT_EQ(SO::GetString(ClavesGuardado::TablaBloqueada(3), ""), "Yes");
        EXPECT_TRUE(fs::is_regular_file(SO::GetFilePath(recording)));
    }
    // Absent values read as the defaults: 0 for the integers, and the "0" or "" passed in for the
    // strings. A stored zero would look the same, so the tests store other figures first.
    void expectNoChildValues() {
        EXPECT_EQ(SO::GetInt(progress), 0);
        EXPECT_EQ(SO::GetDecryptedString(key(ClavesGuardado::SavedCoins.nombre), "0"), "0");
        EXPECT_EQ(SO::GetInt(key(ClavesGuardado::EstrellasGanadas.nombre)), 0);
        EXPECT_EQ(SO::GetString(key(ClavesGuardado::MayusculaOminuscula.nombre), ""), "");
        EXPECT_EQ(SO::GetInt("PosicionMenuTablas"), 0);
    }
};

} // namespace

TEST_F(FamilyStore, AFolderWithNoListHasOneChildWhoseValuesAreWhereTheyAlwaysWere) {
    storeChildValues(3, 5);
    EXPECT_EQ(Familia::Ninos(), std::vector<Nino>{Nino{}});
    EXPECT_EQ(Familia::QuienJuega(), 1);
    // The first child's records lie in a folder directly under the data folder, not in a child's
    // folder of their own, so data stored before there was a list is still found.
    EXPECT_EQ(fs::path(SO::GetFilePathInfo(progress + ".dat")).parent_path(),
              fixture.dataDir() / SO::TextToExadecimal("dataPD", false));
}

TEST_F(FamilyStore, EachChildHasTheirOwnValuesAndTheFamilysAreEveryones) {
    storeChildValues(3, 5);
    storeFamilyValues();
    const Nino second = Familia::Agrega(4, "Luis");
    EXPECT_EQ(second.numero, 2);
    Familia::Juega(2);
    // Child 2 plays now and has stored nothing. Finding child 1's 3 coins or 5 stars here would
    // mean that the two share a folder.
    expectNoChildValues();
    expectFamilyValues();
    storeChildValues(9, 1);
    Familia::Juega(1);
    EXPECT_EQ(SO::GetDecryptedString(key(ClavesGuardado::SavedCoins.nombre), "0"), "3");
    EXPECT_EQ(SO::GetInt(key(ClavesGuardado::EstrellasGanadas.nombre)), 5);
    {
        // Luis's 9 coins and 1 star are read without making him the one who plays; after the block
        // the same key gives child 1's 5 stars again.
        ValoresDelNino luis(2);
        EXPECT_EQ(SO::GetDecryptedString(key(ClavesGuardado::SavedCoins.nombre), "0"), "9");
        EXPECT_EQ(SO::GetInt(key(ClavesGuardado::EstrellasGanadas.nombre)), 1);
    }
    EXPECT_EQ(SO::GetInt(key(ClavesGuardado::EstrellasGanadas.nombre)), 5) << "back to the child who plays";
}

TEST_F(FamilyStore, AChildsRecordIsTheSameFileWithTheSameBytesInTheirOwnFolder) {
    SO::SetInt(progress, 100);
    const fs::path first = SO::GetFilePathInfo(progress + ".dat");
    Familia::Agrega(1, "");
    Familia::Juega(2);
    SO::SetInt(progress, 100);
    const fs::path second = SO::GetFilePathInfo(progress + ".dat");
    // The path below the child's folder equals the first child's path below the data folder: a
    // record at x/y there is at Carpeta(2)/x/y here.
    EXPECT_EQ(second, Familia::Carpeta(2) / fs::relative(first, fixture.dataDir()));
    EXPECT_EQ(bytesOf(second), bytesOf(first));
    EXPECT_FALSE(bytesOf(second).empty());
}

TEST_F(FamilyStore, StartingTheFirstChildAgainRemovesTheirValuesAndKeepsTheFamilys) {
    storeChildValues(3, 5);
    storeFamilyValues();
    Familia::Agrega(2, "Eva");
    // Child 1 is playing, so the checks that follow read the emptied values directly. Starting
    // again clears values only: the child stays in the list, which still has two.
    Familia::EmpiezaDeNuevo(1);
    expectNoChildValues();
    expectFamilyValues();
    EXPECT_EQ(Familia::Ninos().size(), 2u);
}

TEST_F(FamilyStore, RemovingAChildRemovesTheirFolderAndTheOneWhoPlaysGoesToTheFirst) {
    storeFamilyValues();
    Familia::Agrega(2, "Eva");
    Familia::Juega(2);
    storeChildValues(7, 7);
    // The child removed is the one who plays, so the turn must pass to child 1. The number 2
    // becomes free and goes to the next child added, who would inherit the 7 coins if the folder
    // stayed.
    Familia::Quita(2);
    EXPECT_FALSE(fs::exists(Familia::Carpeta(2)));
    EXPECT_EQ(Familia::QuienJuega(), 1);
    EXPECT_EQ(Familia::Ninos().size(), 1u);
    expectFamilyValues();
    // A child added later under the same number starts with nothing.
    Familia::Agrega(3, "");
    Familia::Juega(2);
    expectNoChildValues();
}

TEST_F(FamilyStore, TheLastChildStaysAndTheSeventhIsRefused) {
    EXPECT_THROW(Familia::Quita(1), std::logic_error);
    // Child 1 is already there, so the loop starts at 2 and fills the family up to `maximo`.
    // Numbers are given in order, and the next child is refused with a length_error, which is
    // itself a logic_error.
    for (int i = 2; i <= Familia::maximo; ++i)
        EXPECT_EQ(Familia::Agrega(Familia::AnimalLibre(), "").numero, i);
    EXPECT_THROW(Familia::Agrega(0, "Siete"), std::length_error);
    EXPECT_EQ(Familia::Ninos().size(), static_cast<std::size_t>(Familia::maximo));
}

TEST_F(FamilyStore, NamesAreCleanedFoundByNumberOrNameAndADamagedItemIsLeftOut) {
    // The spaces and the line end around the name go, and the long name is shortened to "Ana
    // María". The searches below find it whatever the letter case; "7" fits no child and gives an
    // empty result.
    Familia::Agrega(0, "  Ana María de los Ángeles\n");
    EXPECT_EQ(Familia::Ninos()[1].nombre, "Ana María");
    EXPECT_EQ(Familia::Busca("ana maría")->numero, 2);
    EXPECT_EQ(Familia::Busca("2")->nombre, "Ana María");
    EXPECT_EQ(Familia::Busca("Gato")->numero, 1) << "a child with no name goes by their animal";
    EXPECT_FALSE(Familia::Busca("7"));
    // An item is number;animal;name. "basura" does not have that form, 9 is not a number the
    // family can have, and the second item numbered 2 loses to Eva, who comes first. Two children
    // are left.
    SO::SetStringArray(key(ClavesGuardado::NinosDeLaFamilia.nombre),
                       {"1;0;", "basura", "9;0;Nueve", "2;3;Eva", "2;1;Otra"});
    EXPECT_EQ(Familia::Ninos(), (std::vector<Nino>{{1, 0, ""}, {2, 3, "Eva"}}));
    // Child 5 is not in the list just stored, so the saved choice is passed over and child 1
    // plays.
    SO::SetInt(key(ClavesGuardado::NinoQueJuega.nombre), 5);
    EXPECT_EQ(Familia::QuienJuega(), 1) << "a child who is gone plays no more";
}
