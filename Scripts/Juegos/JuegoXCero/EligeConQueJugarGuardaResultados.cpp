/*
 * Turns a press on one of two named buttons into the shared turn value that the board's cells
 * read, then loads the game scene; under another object name that value stays as it was.
 */
#include "Scripts/Juegos/JuegoXCero/EligeConQueJugarGuardaResultados.h"

#include "Scripts/Juegos/JuegoXCero/InteraccionUsuarioXCero.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "platform/core/Engine.h"

void EligeConQueJugarGuardaResultados::quienJuegaPrimeroXoCero() {
    const std::string& boton = objectName();
    if (boton == "ButtonX")
        InteraccionUsuarioXCero::XoCeroElegidoPorusuario = "X";
    else if (boton == "ButtonCero")
        InteraccionUsuarioXCero::XoCeroElegidoPorusuario = "O";
    // Straight to the game: between games there is no scene-load cover.
    engine().loadScene(std::string(NombresDeEscenas::XCeroGame));
}
