#pragma once

#include "platform/core/Scene.h"

class Leccion;
class MoveCamFromFormarPalabraAFormarOracion;
class PericoDiceOracionHaEscribir;

// A sentence stage of the Write test ("FormarOracionUno", "FormarOracionDos"): a
// touch area over the parrot, which dictates the sentence; the sentence box at the
// top, with the help box hidden behind it and the correctly written sentence under
// it; the eraser; the sentence's tiles in a shuffled order on two rows; and the
// "next" button, which on the second sentence ends the test. Built inactive,
// waiting above the view.
class WriteSentenceStage {
  public:
    struct Parts {
        perico::SceneObject& stage;
        PericoDiceOracionHaEscribir& parrot;
        MoveCamFromFormarPalabraAFormarOracion& next;
    };

    // `sentence` is 0 or 1; `parrotFigure` is the figure whose flags the stage drives.
    static Parts build(perico::Scene& scene, perico::SceneObject& group, const Leccion& lesson,
                       std::size_t sentence, perico::SceneObject& parrotFigure);
};
