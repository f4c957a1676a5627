/*
 * Turns the platform's local date into text and keeps one such text in the saved data, read back
 * as it was stored.
 */
#include "Scripts/Padres/FechaDeJuego.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Platform.h"

#include <cstdio>

std::string FechaDeJuego::Hoy() {
    const perico::LocalTime now = perico::Platform::current().dateTime().now();
    char texto[16];
    // Day 5 of month 3 begins "05/03/"; ten characters and the closing zero fit in the sixteen.
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", now.day % 100, now.month % 100, now.year % 10000);
    return texto;
}

void FechaDeJuego::AnotaHoy() {
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::FechaUltimoJuego.nombre), Hoy());
}

std::string FechaDeJuego::Ultima() {
    const auto& clave = ClavesGuardado::FechaUltimoJuego;
    return SaveOpenPlayerData::GetString(std::string(clave.nombre), std::string(clave.ausente));
}
