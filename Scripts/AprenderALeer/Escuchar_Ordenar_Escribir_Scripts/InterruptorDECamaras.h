#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <string_view>

// Sits in every lesson scene. A lesson scene holds all three tests; at its
// creation this keeps the one the lesson menu asked for (stored under
// "ObjetosPruebasAprenderLeer") and destroys the other two with their finish screens.
class InterruptorDECamaras : public perico::Behaviour {
  public:
    // The stored names of the three test groups, as the lesson menu's buttons store them.
    static constexpr std::string_view objetosEscuchar = "objetosEscuchar";
    static constexpr std::string_view objetosOrdenar = "objetosOrdenar";
    static constexpr std::string_view objetosEscribir = "objetosEscribir";

    // Set by scene.
    perico::Ref<perico::SceneObject> ObjetosConoce;
    perico::Ref<perico::SceneObject> ObjetosAprende;
    perico::Ref<perico::SceneObject> ObjetosEscribe;
    perico::Ref<perico::SceneObject> screenFinishEscuchar;
    perico::Ref<perico::SceneObject> screenFinishOrdenar;
    perico::Ref<perico::SceneObject> screenFinishEscribir;

    void awake() override;

  private:
    // A test group together with the finish screen that ends it.
    struct Prueba {
        std::string_view nombre;
        perico::Ref<perico::SceneObject> objetos;
        perico::Ref<perico::SceneObject> pantallaFinal;
    };

    void Destruir(const perico::Ref<perico::SceneObject>& objeto);
};
