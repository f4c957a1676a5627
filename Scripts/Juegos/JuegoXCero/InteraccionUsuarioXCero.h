#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

// One cell of the noughts-and-crosses board: a touch writes the next player's
// mark into the cell's text and hands the turn to the other player.
class InteraccionUsuarioXCero : public perico::Behaviour {
  public:
    // Whose move is next, "X" or "O"; empty until a starter is chosen. Lives for the app run.
    static inline perico::ClassWide<std::string> XoCeroElegidoPorusuario;

    void awake() override;
    void update() override;

    // Bound to the cell's button.
    void IngresarXoCero();

  private:
    perico::Ref<perico::Button> boton_;
    perico::Ref<perico::Text> texto_;
};
