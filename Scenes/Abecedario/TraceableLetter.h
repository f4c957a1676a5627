#pragma once

#include "Scripts/Contenido/Letra.h"
#include "platform/core/Scene.h"
#include "platform/math/Color.h"

// One letter on the drawing board, in one case: for each stroke an open line that
// the pen's circle touches (the letter's shape) and the same line drawn as a thick
// rounded band, so that what the child sees is what is scored; a dot and a thin
// arrow show where each stroke begins and which way it goes. It carries the
// checkpoint generator and the pen watcher.
class TraceableLetter {
  public:
    static constexpr const char* penName = "Lapiz";

    static perico::SceneObject& build(perico::Scene& scene, perico::SceneObject& container,
                                      const Letra& letra, bool mayuscula,
                                      perico::SceneObject& checkpointTemplate, perico::Color band);
    // "Letra A", "Letra a": the object's name for a letter in a case.
    static std::string objectName(const Letra& letra, bool mayuscula);
    static std::string shown(const Letra& letra, bool mayuscula);
};
