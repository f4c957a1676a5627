#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"

#include <cstdint>

// A syllable picture floating in a lesson entry of a planet menu. It takes a
// random dark colour, and while its lesson is the one in the middle of the menu
// and the strip is not being dragged, it drifts as the device is tilted. The
// object has an image and a 2D rigid body.
class MueveSilabasDelNivel : public perico::Behaviour {
  public:
    // The menu's strip is being dragged: no syllable drifts.
    static inline perico::ClassWide<bool> noMueveSilabasSiSeMuevenLasLecciones{false};
    // The menu's current step (0-based), kept by the stepped menu.
    static inline perico::ClassWide<int> numeroDeLeccionEnElMenu{0};

    // Each 0 to 189: never a pale colour.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // Set by scene: the 1-based place of this picture's lesson in its menu.
    int numeroDeUbicacionDeEstaLeccion = 0;

    void onEnable() override;
    void update() override;

  private:
    static constexpr int limiteColor = 190; // excluded
    static constexpr float divisorInclinacion = 5;

    bool coloreada_ = false;
};
