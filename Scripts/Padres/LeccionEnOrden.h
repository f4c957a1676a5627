#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <string>
#include <vector>

// On a lesson's card of its planet's menu. When the parents have the course open
// its lessons in order, a lesson stays closed (its tests' buttons hidden, a padlock
// in their place) until each test of the lesson before it has been finished once;
// otherwise, as by default, every lesson is open.
class LeccionEnOrden : public perico::Behaviour {
  public:
    // Set by scene: the lesson before this one (none for the course's first).
    std::string claveAnterior;
    bool anteriorSinEscribir = false;
    std::vector<perico::Ref<perico::SceneObject>> pruebas;
    perico::Ref<perico::SceneObject> candado;

    void onEnable() override;
    // Whether the lesson after the one with this key opens.
    static bool Abierta(const std::string& claveAnterior, bool anteriorSinEscribir);
};
