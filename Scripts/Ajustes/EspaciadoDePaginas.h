#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vec2.h"

// Spaces the pages of a stepped strip of settings by the width the screen shows, on
// the strip's view beside its stepped mover: the pages next to the one shown peek in
// at the sides by `asoma` units on a screen tall enough for the page to stand below
// the corner buttons, and stay off the screen on a shorter or wider one, where they
// would lie under those buttons. Pages grow with a view taller than `altoDeDiseno`
// (perico::FitToParent), and their spacing with them. Follows every resize.
class EspaciadoDePaginas : public perico::Behaviour {
  public:
    // Set by scene: the page's size as built, its middle above the view's, how much
    // of a neighbour shows, the band the corner buttons take below the top edge, and
    // the view's height above which the pages grow (0: they never do).
    perico::Vec2 tamanoPagina{};
    float centroPagina = 0;
    float asoma = 0;
    float bandaDeEsquinas = 0;
    float altoDeDiseno = 0;

    // Units between two pages for a view of `vista` units.
    float distanciaPara(perico::Vec2 vista) const;

    void onEnable() override { Espacia(); }
    void lateUpdate() override;

  private:
    void Espacia();
    perico::Vec2 vistaEspaciada_{};
};
