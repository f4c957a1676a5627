#pragma once

#include "platform/core/Behaviour.h"

#include <cstdint>

// The Order test's drag stage; the behaviour itself is built with its test.
class DragAndDropSilabas : public perico::Behaviour {
public:
    static inline std::uint8_t CuentaSilabasColocadasAprende = 0;
};
