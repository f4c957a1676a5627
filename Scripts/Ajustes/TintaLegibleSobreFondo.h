#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Text.h"

#include <span>
#include <vector>

// Keeps the texts that stand on the bare background readable whatever colour the
// user chose for it: a text that would stand out less than 4.5:1 (3:1 when large)
// takes a dark ink on a light background, or a light one on a dark background,
// and gets its own colour back when the background allows it again. A text stands
// on the background when nothing drawn before it lies under its centre. Sits on
// the camera whose background it reads.
class TintaLegibleSobreFondo : public perico::Behaviour {
  public:
    static constexpr double contrasteTexto = 4.5;
    static constexpr double contrasteTextoGrande = 3;
    // From this size a text counts as large.
    static constexpr int tamanoGrande = 32;
    // Texts come and go with their screens: they are looked at again this often.
    float segundosEntreRepasos = 0.5f;

    void lateUpdate() override;

    // The ink a text of `propio` colour and `tamano` takes on `fondo`.
    static perico::Color TintaPara(perico::Color propio, int tamano, perico::Color fondo);

  private:
    struct Texto {
        perico::Ref<perico::Text> texto;
        perico::Color propio; // its own colour, as its screen set it
        perico::Color puesta; // the ink given last
    };

    void Repasa(perico::Color fondo);
    static bool SobreElFondo(const perico::Text& texto, std::span<perico::Graphic* const> debajo);
    Texto& Registro(perico::Text& texto);

    std::vector<Texto> textos_;
    perico::Color fondoVisto_{-1, -1, -1, -1};
    float desdeRepaso_ = 0;
};
