#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"

// Counts the daily time on the overlay that survives every load: the seconds of
// each frame spent in a child's scene while the app is in front. Once today's
// time is used up, the activity in progress is left alone; the load that ends it
// (a test's finish, a game left, a menu's next step) goes to the goodbye instead.
class VigiaDelTiempoDeJuego : public perico::Behaviour {
  public:
    void awake() override;
    void update() override;
    void onDestroy() override;

    // What is counted is stored at least this often.
    static constexpr float segundosEntreGuardados = 5;

  private:
    void Guarda();
    std::string Destino(const std::string& escena);

    float sinGuardar_ = 0;
    static inline perico::ClassWide<perico::Ref<VigiaDelTiempoDeJuego>> Instance;
};
