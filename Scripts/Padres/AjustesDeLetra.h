#pragma once

#include <string_view>

// The parents' letters for the lessons' cards, tiles and sentences, as stored: a
// size in three steps, the room between the letters in three steps, and the
// beginner reader's typeface.
class AjustesDeLetra {
  public:
    static constexpr std::string_view grande = "Grande", muyGrande = "MuyGrande";
    static constexpr std::string_view ancho = "Ancho", muyAncho = "MuyAncho";
    static constexpr std::string_view escolar = "Yes";

    // 1, 1.15 or 1.3 times the size a lesson gives its letters.
    static float Escala();
    // The room after each letter, in font sizes: 0, 0.08 or 0.16.
    static float Espacio();
    static bool Escolar();
    // With the school letters chosen, has their typeface fetched where a build brings
    // it in only when wanted (the browser); the lessons use it once it is there.
    static void TraeLaEscolarSiElegida();
    // Every choice at its largest: the biggest letters, the widest room, the reader's typeface.
    static void GuardaLaMayor();
};
