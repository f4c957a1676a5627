#pragma once

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

#include <stdexcept>
#include <string>

// The parts of a card or button are scene data: a missing one is the scene's
// mistake, and an error that names the object and the part beats a crash.
class ParteDeEscena {
  public:
    ParteDeEscena() = delete;

    template <class T> static T& Requerida(T* parte, const perico::SceneObject& objeto, const char* que) {
        if (!parte) throw std::logic_error("'" + objeto.name() + "' has no " + que);
        return *parte;
    }

    // What a card, button or box shows: the text of one of its children.
    static perico::Text& TextoHijo(const perico::SceneObject& objeto) {
        return Requerida(objeto.getComponentInChildren<perico::Text>(true), objeto, "child text");
    }
};
