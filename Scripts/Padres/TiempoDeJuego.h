#pragma once

#include "Scripts/SaveOpenPlayerData/Nino.h"

#include <string>
#include <string_view>
#include <vector>

// The daily time: how many minutes a day the parents let the child play (a family
// setting, off by default), what the child has played today, and whether today's
// time is used up. Only the child's scenes count, while the app is in front.
class TiempoDeJuego {
  public:
    // The choices of the parents' page, in minutes; 0 is no limit.
    static constexpr int opciones[] = {0, 15, 30, 45, 60};
    // The goodbye's scene: where a child whose time is used up is taken.
    static constexpr std::string_view escenaDespedida = "PorHoyYaEsta";

    static int MinutosAlDia();
    // Seconds played today: none when the stored ones are of another day.
    static int SegundosJugadosHoy();
    static void Suma(int segundos);
    // A limit is set, today's time has reached it, and no parent has let the
    // child play on today. The chooser shows such a child's animal asleep.
    static bool agotadoHoy();
    // The same for another child of the family, and whether any child may still play.
    static bool agotadoHoyPara(const Nino& nino);
    static bool alguienPuedeJugar();
    // The children whose time of today is used up.
    static std::vector<Nino> dormidosHoy();
    // A parent, through the gate, lets the child play on until tomorrow; every
    // child whose time is used up, in a family of several.
    static void SigueJugandoHoy();

    // Time counts in the child's scenes: not in the start-up, the chooser, the
    // parents' area, the lesson editor or the goodbye.
    static bool CuentaEn(std::string_view escena);
    // Today as "yyyy-mm-dd", by the platform's date.
    static std::string Hoy();
};
