/*
 * Keeps the daily play time as stored values: the family's limit, and for each child the seconds
 * played, the day they belong to and the day a parent lifted the limit. No step clears the seconds
 * at midnight; they simply stop counting once their stored day differs from Hoy(). Reads and
 * writes of a child's values concern the child who is playing, unless a ValoresDelNino is alive
 * around them, which is how the family-wide questions go through the children one by one.
 */
#include "Scripts/Padres/TiempoDeJuego.h"

#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "Scripts/SaveOpenPlayerData/ValoresDelNino.h"
#include "platform/core/Platform.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <vector>

namespace {

std::string Texto(const Clave<std::string_view>& clave) {
    return SaveOpenPlayerData::GetString(std::string(clave.nombre), std::string(clave.ausente));
}

void Guarda(const Clave<std::string_view>& clave, const std::string& valor) {
    SaveOpenPlayerData::SetString(std::string(clave.nombre), valor);
}

} // namespace

std::string TiempoDeJuego::Hoy() {
    perico::LocalTime t = perico::Platform::current().dateTime().now();
    char texto[16];
    // The remainders hold the parts to four, two and two digits, so the ten characters and their
    // terminator fit in texto.
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", t.year % 10000, t.month % 100, t.day % 100);
    return texto;
}

int TiempoDeJuego::MinutosAlDia() {
    std::string texto = Texto(ClavesGuardado::MinutosDeJuegoAlDia);
    int minutos = 0;
    // from_chars stops at the first character that is no digit, so fin must also be at the end:
    // "15x" would otherwise pass as 15.
    auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), minutos);
    // Only the page's choices: a damaged value is no limit rather than a child locked out.
    if (error != std::errc() || fin != texto.data() + texto.size() ||
        std::find(std::begin(opciones), std::end(opciones), minutos) == std::end(opciones))
        return 0;
    return minutos;
}

int TiempoDeJuego::SegundosJugadosHoy() {
    if (Texto(ClavesGuardado::DiaDeJuego) != Hoy()) return 0;
    return std::max(0, SaveOpenPlayerData::GetInt(std::string(ClavesGuardado::SegundosJugadosHoy.nombre)));
}

void TiempoDeJuego::Suma(int segundos) {
    if (segundos <= 0) return;
    const std::string hoy = Hoy();
    // Read before the day is rewritten: with 900 seconds stored for yesterday this gives 0, and
    // adding 5 stores 5. After the rewrite, yesterday's 900 would pass as today's.
    int antes = SegundosJugadosHoy();
    if (Texto(ClavesGuardado::DiaDeJuego) != hoy) Guarda(ClavesGuardado::DiaDeJuego, hoy);
    SaveOpenPlayerData::SetInt(std::string(ClavesGuardado::SegundosJugadosHoy.nombre),
                               antes > INT_MAX - segundos ? INT_MAX : antes + segundos);
}

bool TiempoDeJuego::agotadoHoy() {
    int minutos = MinutosAlDia();
    return minutos > 0 && SegundosJugadosHoy() >= minutos * 60 &&
           Texto(ClavesGuardado::SigueJugandoElDia) != Hoy();
}

void TiempoDeJuego::SigueJugandoHoy() {
    Guarda(ClavesGuardado::SigueJugandoElDia, Hoy());
    // The list is made after the playing child's permission is stored, so it holds the children
    // still over the limit.
    for (const Nino& nino : dormidosHoy()) {
        // Never used by name, but it must live through the write, which then goes to nino's
        // values.
        ValoresDelNino valores(nino.numero);
        Guarda(ClavesGuardado::SigueJugandoElDia, Hoy());
    }
}

bool TiempoDeJuego::CuentaEn(std::string_view escena) {
    return escena != NombresDeEscenas::Inicio && escena != NombresDeEscenas::QuienJuega &&
           escena != NombresDeEscenas::Padres && escena != NombresDeEscenas::CrearEditarLecciones &&
           escena != escenaDespedida;
}

bool TiempoDeJuego::agotadoHoyPara(const Nino& nino) {
    ValoresDelNino valores(nino.numero);
    return agotadoHoy();
}

std::vector<Nino> TiempoDeJuego::dormidosHoy() {
    std::vector<Nino> dormidos;
    for (const Nino& nino : Familia::Ninos())
        if (agotadoHoyPara(nino)) dormidos.push_back(nino);
    return dormidos;
}

bool TiempoDeJuego::alguienPuedeJugar() {
    // An empty list gives false, as any_of finds no one.
    const std::vector<Nino> ninos = Familia::Ninos();
    return std::any_of(ninos.begin(), ninos.end(), [](const Nino& nino) { return !agotadoHoyPara(nino); });
}
