#pragma once

#include "platform/core/Scene.h"

class Leccion;
class MoveCamFromFormarPalabraAFormarOracion;

// The first stage of the Write test ("FormarPalabras"): the two words of the lesson
// as rows of white slots showing their syllables, and the tiles, one after the
// other from the first syllable of the first word, coming up between the rows.
// Each word, once formed, shows as a button that says it. The "next" button leads
// to the sentences.
class WriteWordsStage {
  public:
    struct Parts {
        perico::SceneObject& stage;
        MoveCamFromFormarPalabraAFormarOracion& next;
    };

    // `parrot` says the stage's instruction when it opens.
    static Parts build(perico::Scene& scene, perico::SceneObject& group, const Leccion& lesson,
                       perico::SceneObject& parrot);

    // The slots of word `word` (0 or 1) of `count` syllables: where syllable `index` stands.
    static perico::Vec2 slotPosition(std::size_t word, std::size_t index, std::size_t count);
};
