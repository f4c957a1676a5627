#pragma once

namespace perico {
class SceneObject;
}

// How the keys and the pencil of a table follow the pause state each frame: not at
// all before the child first touched the parrot (so opening and closing the options
// menu leaves the keypad off), then as every button of a test does.
class BotonSegunPausaDeTabla {
  public:
    BotonSegunPausaDeTabla() = delete;

    static void Aplicar(const perico::SceneObject& objeto);
};
