// Every stored key says whose its value is: the family's or the child's who plays.

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "Scripts/SaveOpenPlayerData/TablaDeClaves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using enum Alcance;

// The scope each declared key is meant to have. A key declared without a line
// here fails the test, so that its scope is chosen, not inherited by accident.
const std::map<std::string, Alcance> scopes = {
    {"aspectration", Familia},
    {"datoAjusteContenidoAppAlaPantalla", Familia},
    {"diferenciaParaEscalarContenido", Familia},
    {"usuarioCambioColorFondopantalla", Nino},
    {"ColorFondoElegido", Nino},
    {"ColorFondoElegidoR", Nino},
    {"ColorFondoElegidoG", Nino},
    {"ColorFondoElegidoB", Nino},
    {"AppDeafaultColorLight", Nino},
    {"AppDeafaultColorDark", Nino},
    {"AppDeafaultColorAccent", Nino},
    {"MayusculaOminuscula", Nino},
    {"FontStyle", Nino},
    {"DynamicStaticBackground", Nino},
    {"UseRecordedAudio", Familia},
    {"VolumenVoces", Familia},
    {"VolumenEfectos", Familia},
    {"SinMusica", Familia},
    {"PantallaCompleta", Familia},
    {"ModoKiosco", Familia},
    {"FechaUltimoJuego", Nino},
    {"VozDePerico", Familia},
    {"PericoMeEscucha", Familia},
    {"TamanoDeLetra", Familia},
    {"EspacioEntreLetras", Familia},
    {"LetraEscolar", Familia},
    {"TablasConTiempo", Familia},
    {"LeccionesEnOrden", Familia},
    {"MinutosDeJuegoAlDia", Familia},
    {"SegundosJugadosHoy", Nino},
    {"DiaDeJuego", Nino},
    {"SigueJugandoElDia", Nino},
    {"NinosDeLaFamilia", Familia},
    {"NinoQueJuega", Familia},
    {"PosicionMenuPadres", Familia},
    {"NameNivelGuardado", Familia},
    {"ObjetosPruebasAprenderLeer", Familia},
    {"TipoMensajeAlCargarEscena", Familia},
    {"EsclarCanvasObjetosWELCOME", Nino},
    {"ShowDialogRateApp", Familia},
    {"AceptaPoliticaPrivacidad", Familia},
    {"SavedCoins", Nino},
    {"SavedEditContentTickets", Nino},
    {"AyudaMenuPlanetaNeptuno", Nino},
    {"AyudaWelcome", Nino},
    {"AyudaSistemaSolar", Nino},
    {"AyudaMaMeMiMoMuEscuchar", Nino},
    {"AyudaMaMeMiMoMuOrdenar", Nino},
    {"AyudaMaMeMiMoMuEscribir", Nino},
    {"AyudaMenuTablas", Nino},
    {"AyudaTablaDelDos", Nino},
    {"PosLessonToEdit", Familia},
    {"AvisoInclinacionConRaton", Nino},
    {"EstrellasGanadas", Nino},
    {"RecordPajaroVoladorGame", Nino},
    {"PuntajeJuegoPerico", Nino},
    {"RecordSnakeGame", Nino},
};

} // namespace

// The declared keys and the map above are compared in both directions: the first loop finds a
// declared key without a line in the map, the second a line whose key is gone. Adding, renaming or
// removing a key therefore means changing the map as well.
TEST(KeyScopes, EveryDeclaredKeyHasTheScopeChosenForIt) {
    for (const TablaDeClaves::Entrada& entry : TablaDeClaves::Fijas()) {
        // The map is searched with the name exactly as declared, letter case included, and needs a
        // std::string because its keys are of that type.
        auto chosen = scopes.find(std::string(entry.nombre));
        // This has to come before the assertion, since the key has no line in the map and would
        // end the test there.
        if (entry.nombre == "ClaveDeEstaPrueba") continue; // the store suite's own
        // An assertion and not an expectation, because the lines below read `chosen->second`,
        // which is undefined at end(). It leaves the test at once, so one run names only the first
        // key without a scope.
        ASSERT_NE(chosen, scopes.end()) << entry.nombre << " has no scope chosen in this test";
        EXPECT_EQ(entry.alcance, chosen->second) << entry.nombre;
        // The scope is checked twice: as written in the table's entry, and as the store answers
        // when asked by name. A right declaration that the lookup resolves differently fails only
        // here.
        EXPECT_EQ(SaveOpenPlayerData::AlcanceDe(std::string(entry.nombre)), chosen->second) << entry.nombre;
    }
    // The other direction: without it a line for a deleted key would stay in the map unnoticed.
    for (const auto& chosen : scopes)
        EXPECT_TRUE(
            std::any_of(TablaDeClaves::Fijas().begin(), TablaDeClaves::Fijas().end(),
                        [&](const TablaDeClaves::Entrada& entry) { return entry.nombre == chosen.first; }))
            << chosen.first << " is no longer declared";
}

// A beginning decides only where one is declared: TablaBloqueada(7) is the family's by its start,
// whatever the number. The menu positions show the limit of this. PosicionMenuPadres is the
// family's as a whole name, while PosicionMenuTablas, which shares only "PosicionMenu" with it,
// falls to the child.
TEST(KeyScopes, BuiltAndSceneKeysTakeTheScopeOfTheirBeginningOrAreTheChilds) {
    const struct {
        // Held as a std::string because several keys are built on the spot, and the array must own
        // their text until the loop has run.
        std::string key;
        // Through `using enum`, Nino and Familia are values of Alcance in this file, not the types
        // of the same names that other tests use.
        Alcance scope;
    } cases[] = {
        {ClavesGuardado::Progreso("AEIOU", ClavesGuardado::pruebaEscuchar), Nino},
        {ClavesGuardado::DichasEnVozAlta("AEIOU"), Nino},
        {ClavesGuardado::EscuchadasEnVozAlta("AEIOU"), Nino},
        {ClavesGuardado::TablaBloqueada(7), Familia},
        {ClavesGuardado::Grabacion(ClavesGuardado::carpetaSilabas, "ma"), Familia},
        {ClavesGuardado::Grabacion(ClavesGuardado::carpetaOtrosSonidos, "Dónde dice"), Familia},
        {ClavesGuardado::GrabacionTemporal(ClavesGuardado::carpetaPalabras, "mamá"), Familia},
        // An encrypted value's older companion and file are the value's.
        {"SavedCoins" + std::string(ClavesGuardado::sufijoFechaCreacion), Nino},
        {"cdata/TestDevice_TestModelSavedCoins.dat", Nino},
        // Letter case aside, as every key.
        {"vozdeperico", Familia},
        {"PROGRESSAEIOULISTEN", Nino},
        // Keys a scene names: menu steps, the carousel, the stroke's colour.
        {"PosicionMenuTablas", Nino},
        {"PosicionMenuSistemaSolar", Nino},
    };
    // An expectation does not stop the loop, so one run reports every key with a wrong scope, each
    // by its text.
    for (const auto& c : cases)
        EXPECT_EQ(SaveOpenPlayerData::AlcanceDe(c.key), c.scope) << c.key;
}
