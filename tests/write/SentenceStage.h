#pragma once

#include "tests/write/WriteScene.h"

#include <string>
#include <vector>

class PericoDiceOracionHaEscribir;
class TocaSilabasParaFormarOracion;
class BorradorAyudaOracionCorrectaScript;

namespace perico {
class Text;
}

namespace perico::test {

// A sentence stage of the Write test: the parrot's button with its two players
// over a parrot figure, the settings button, the sentence box at the top, a trigger
// that is no box, the text of the written sentence, the eraser with its help box,
// the next button (inactive) and one tile per syllable on a row at the bottom,
// tile k showing syllable k. Every syllable's voice lasts 0.3 s and the next one
// starts 0.1 s before its end; "escribe" lasts 0.5 s.
//
//     box (0, 200), 700 x 100             help box under it
//     "Otro" (-500, 0)
//     tiles on y = -150, 110 apart, centred
class SentenceStage {
    // First, so that they are ready when the scene below is built.
    std::vector<std::string> syllables_;
    std::vector<std::string> wordEnds_;
    bool second_;
    bool caseTexts_;

  public:
    static constexpr float syllableSeconds = 0.3f;
    static constexpr float overlap = 0.1f;
    static constexpr float escribeSeconds = 0.5f;

    // Words of syllables: {{"mi"}, {"ma", "má"}, {"me"}, {"a", "ma"}}.
    using Words = std::vector<std::vector<std::string>>;

    explicit SentenceStage(Words words, bool secondSentence = false, bool caseTexts = false);

    void activate() { scene.activate(); }
    // Touches the parrot and runs until it has dictated (escribe and every syllable).
    void dictate();
    // Drags tile k (0-based) onto the box, or onto another point.
    void dragToBox(std::size_t k);
    // Places syllables `from` to `to` (not included; the end by default) in order, each
    // after the one before vanished.
    void placeInOrder(std::size_t from = 0, std::size_t to = static_cast<std::size_t>(-1));
    void runSeconds(double seconds) { scene.test.seconds(seconds); }

    PericoDiceOracionHaEscribir& parrot() const;
    TocaSilabasParaFormarOracion& tile(std::size_t k) const;
    BorradorAyudaOracionCorrectaScript& eraser() const;
    bool flag(const char* name) const;
    std::string boxText() const;
    std::string writtenText() const;
    std::size_t syllableCount() const { return syllables_.size(); }

    std::vector<Ref<SceneObject>> tiles;
    Ref<SceneObject> parrotButton, playerA, playerB, figure, settings, box, other, written, eraserButton,
        help, next;
    WriteScene scene;

  private:
    void build(Scene& s, SceneObject& group);
};

} // namespace perico::test
