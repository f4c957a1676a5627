#pragma once

#include "Scripts/SaveOpenPlayerData/Nino.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace perico {
class AudioPlayer;
}

// "¿Quién juega?": with several children, the animals after the start-up. Perico
// asks who plays and says each animal's name while its card nods; a touch on an
// animal makes that child the one who plays and opens the welcome screen. An
// animal asleep (`duerme`, for a child whose time of the day is over) shows its
// sleeping picture and takes no choice.
class EligeQuienJuega : public perico::Behaviour {
  public:
    struct Tarjeta {
        Nino nino;
        perico::Ref<perico::SceneObject> despierto;
        perico::Ref<perico::SceneObject> dormido;
        perico::Ref<perico::AudioPlayer> nombre;
    };

    // Set by scene.
    std::vector<Tarjeta> tarjetas;
    perico::Ref<perico::AudioPlayer> pregunta;
    perico::Ref<perico::SceneObject> perico;

    // Whether a child's animal sleeps; unset, the one whose daily time is used up.
    static inline perico::ClassWide<std::function<bool(const Nino&)>> duerme;

    EligeQuienJuega();

    void start() override;
    // The action of a touch on child `numero`'s animal.
    void Elige(int numero);

  private:
    static bool Dormido(const Nino& nino);
    void DiceSiguiente();
    void Habla(bool hablando) const;

    std::size_t siguiente_ = 0;
};
