#pragma once

namespace perico {
class Button;
}

// How the Order test's buttons follow the pause state each frame: "Pausa" makes a
// button not usable, "NoPausa" usable, and any other value ("Null") leaves it as
// it is, so a button keeps the last signal it saw.
class BotonSegunPausa {
  public:
    BotonSegunPausa() = delete;

    static void Aplicar(perico::Button& boton);
};
