#pragma once

#include <string_view>

// The scene names that the app's code names itself, behaviours and scene
// builders alike; every other scene name comes from the content (a planet's
// lesson menu, a lesson, a table) or is set in the scenes (a button's level).
struct NombresDeEscenas {
    static constexpr std::string_view Inicio = "Inicio";
    static constexpr std::string_view WELCOME = "WELCOME";
    static constexpr std::string_view QuienJuega = "QuienJuega";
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
    // The scenes whose tutorial the help behaviour tells by name.
    static constexpr std::string_view TablaDelDos = "TablaDel 2";
    static constexpr std::string_view LeccionMaMeMiMoMu = "LeccionMaMeMiMoMu";
    static constexpr std::string_view Abecedario = "Abecedario";
    static constexpr std::string_view CrearEditarLecciones = "CrearEditarLecciones";
    static constexpr std::string_view Ajustes = "Ajustes";
    static constexpr std::string_view Padres = "Padres";
    static constexpr std::string_view Store = "Store";
    static constexpr std::string_view XCeroGame = "XCeroGame";
    static constexpr std::string_view MenuJuegos = "MenuJuegos";
    static constexpr std::string_view PajaroVoladorGame = "PajaroVoladorGame";
    static constexpr std::string_view PericoGame = "PericoGame";
    static constexpr std::string_view SnakeGame = "SnakeGame";
    // Not a scene: the target name while the app quits.
    static constexpr std::string_view CloseAppWindowsPC = "CloseAppWindowsPC";
};
