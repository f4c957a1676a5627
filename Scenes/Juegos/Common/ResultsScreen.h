#pragma once

#include "platform/core/Scene.h"

#include <string>

class ControladorInterfazPantallaResultadosJuegos;
namespace perico {
class Text;
}

// The results screen of a game: a veil over the game and a card with a title,
// the buttons to play again (ControladorInterfazPantallaResultadosJuegos) and to
// go back to the games menu, and, for games that keep a record, this game's
// points and the record. It is built shown; its controller hides it when the
// scene comes up, and the game shows it at game over. Build it after the game's
// own interface, so that it covers it.
class ResultsScreen {
  public:
    struct Options {
        std::string name = "PantallaResultados";
        std::string gameScene; // what play again loads
        std::string title = "¡Fin del juego!";
        std::string recordKey; // the stored record: a better one is cheered
    };
    struct Panel {
        perico::SceneObject& panel;
        perico::SceneObject& card; // 700 x 440 units, centred; free room between y -10 and 130
        ControladorInterfazPantallaResultadosJuegos& playAgain;
        perico::Text& title;
    };
    struct Parts {
        perico::SceneObject& panel;
        perico::Text& score;  // this game's points
        perico::Text& record; // the best points
        ControladorInterfazPantallaResultadosJuegos& playAgain;
    };

    // The screen with its points and record.
    static Parts build(perico::Scene& scene, perico::SceneObject& canvas, const Options& options);
    // The screen with the title and the two buttons only, for a game that fills the card itself.
    static Panel buildPanel(perico::Scene& scene, perico::SceneObject& canvas, const Options& options);
};
