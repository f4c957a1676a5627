#pragma once

#include "platform/core/Scene.h"

#include <vector>

class Leccion;
class MoveCamFromFormarPalabraAFormarOracion;
class PericoDiceOracionHaEscribir;

// The Write test group ("objetosEscribir"): the words stage, then the two sentence
// stages waiting above the view, each brought down by the "next" button of the
// stage before; the last one shows the finish screen. Built inactive. A lesson
// without words and sentences (the vowels) has an empty group: its menu offers no
// Write test.
class WriteGroup {
  public:
    struct Parts {
        perico::SceneObject& group;
        // The two sentences' parrots, which hold the settings button while they speak.
        std::vector<PericoDiceOracionHaEscribir*> parrots;
        // The button that ends the test; none without stages.
        MoveCamFromFormarPalabraAFormarOracion* end = nullptr;

        // Links the scene's settings button and the Write finish screen.
        void connect(perico::SceneObject& settings, perico::SceneObject& finishScreen) const;
    };

    static Parts build(perico::Scene& scene, perico::SceneObject& parent, const Leccion& lesson,
                       perico::SceneObject& parrot);
    // Where the Write finish screen is built: 1000 units below its place, as the end
    // button lifts the screen to 1000 in its parent when it appears.
    static perico::SceneObject& finishScreenParent(perico::Scene& scene, perico::SceneObject& parent);
    // Whether the lesson has what the test needs: two words and two sentences.
    static bool hasStages(const Leccion& lesson);
};
