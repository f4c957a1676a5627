#pragma once

#include "platform/core/Behaviour.h"

#include <cstddef>
#include <string>
#include <string_view>

// On a text: applies the stored letter case ("MayusculaOminuscula") and font
// style ("FontStyle") when the text is first enabled.
class cambiaMayusculasMinusculas : public perico::Behaviour {
  public:
    static constexpr std::string_view Minuscula = "Minuscula";
    static constexpr std::string_view Mayuscula = "Mayuscula";

    void onEnable() override;

    // The text in the stored letter case: lower for "Minuscula", upper for
    // "Mayuscula", unchanged otherwise.
    static std::string AplicaMayusculaOminuscula(const std::string& texto);
    // Stores "Minuscula" when the stored letter case has at most `largoMaximo` characters.
    static void GuardaMinusculaSiFalta(std::size_t largoMaximo);

  private:
    bool activado_ = false;
};
