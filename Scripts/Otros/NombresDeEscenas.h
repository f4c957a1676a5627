#pragma once

#include <string_view>

// The scene names that the app's code names itself; every other scene name is
// set in the scenes (a button's level, a results screen's game).
struct NombresDeEscenas {
    static constexpr std::string_view WELCOME = "WELCOME";
    static constexpr std::string_view SistemaSolar = "SistemaSolar";
    static constexpr std::string_view NivelNeptuno = "Nivel Neptuno";
    static constexpr std::string_view NivelUrano = "Nivel Urano";
    static constexpr std::string_view NivelSaturno = "Nivel Saturno";
    static constexpr std::string_view NivelJupiter = "Nivel Jupiter";
    static constexpr std::string_view NivelMarte = "Nivel Marte";
    static constexpr std::string_view NivelTierra = "Nivel Tierra";
    static constexpr std::string_view NivelVenus = "Nivel Venus";
    static constexpr std::string_view NivelMercurio = "Nivel Mercurio";
    static constexpr std::string_view MenuTablas = "Menu Tablas";
    static constexpr std::string_view Ajustes = "Ajustes";
    static constexpr std::string_view Store = "Store";
    static constexpr std::string_view XCeroGame = "XCeroGame";
    static constexpr std::string_view MenuJuegos = "MenuJuegos";
    static constexpr std::string_view PajaroVoladorGame = "PajaroVoladorGame";
    static constexpr std::string_view PericoGame = "PericoGame";
    static constexpr std::string_view SnakeGame = "SnakeGame";
    // Not a scene: the target name while the app quits.
    static constexpr std::string_view CloseAppWindowsPC = "CloseAppWindowsPC";
};
