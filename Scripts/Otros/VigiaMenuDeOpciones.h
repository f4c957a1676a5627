#pragma once

#include <string>
#include <string_view>

// The options menu opening and closing, as the shared pause state shows them. The
// menu writes "Pausa" when it opens and "NoPausa" when it closes; an activity that
// writes the state itself (to hold its own buttons) does so through `Escribe`, so
// that its own writes are not taken for the menu's.
class VigiaMenuDeOpciones {
  public:
    enum class Cambio { Ninguno, Abierto, Cerrado };

    // What the state holds now is no change.
    void Empieza();
    // The menu's change since the last look, once.
    Cambio Mira();
    // The menu is open, as the changes seen so far tell.
    bool MenuAbierto() const { return abierto_; }
    // Writes the shared pause state as the activity's own.
    void Escribe(std::string_view estado);

  private:
    std::string visto_;
    std::string propio_;
    bool abierto_ = false;
};
