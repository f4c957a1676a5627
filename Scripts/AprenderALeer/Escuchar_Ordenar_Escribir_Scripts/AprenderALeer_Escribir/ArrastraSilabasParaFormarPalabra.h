#pragma once

#include "platform/core/Behaviour.h"

#include <cstdint>

// Only the class-wide counter so far, which scene navigation resets before each load;
// the behaviour itself is built with its test.
class ArrastraSilabasParaFormarPalabra : public perico::Behaviour {
  public:
    static inline std::uint8_t ActivadorNextsSilabas = 0;
};
