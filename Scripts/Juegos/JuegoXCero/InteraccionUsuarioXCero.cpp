/*
 * Plays one cell of the board: a press writes the mark of the shared turn, passes the turn on and
 * raises the controller's flag, which makes its next update test the lines.
 */
#include "Scripts/Juegos/JuegoXCero/InteraccionUsuarioXCero.h"

#include "Scripts/Juegos/JuegoXCero/ControladorXCero.h"
#include "platform/core/SceneObject.h"

void InteraccionUsuarioXCero::awake() {
    boton_ = sceneObject().getComponent<perico::Button>();
    texto_ = sceneObject().getComponentInChildren<perico::Text>(true);
}

void InteraccionUsuarioXCero::update() {
    // A played cell never takes another touch.
    if (!boton_ || !texto_ || !boton_->enabled()) return;
    const std::string& marca = texto_->text();
    // The text itself tells whether the cell is played, so a mark that got there without a press
    // locks the button too.
    if (marca == "X" || marca == "O") boton_->setEnabled(false);
}

void InteraccionUsuarioXCero::IngresarXoCero() {
    if (XoCeroElegidoPorusuario == "X") {
        texto_->setText("X");
        XoCeroElegidoPorusuario = "O";
    } else if (XoCeroElegidoPorusuario == "O") {
        texto_->setText("O");
        XoCeroElegidoPorusuario = "X";
    }
    ControladorXCero::ingresoDatoXCero = true;
    if (boton_) boton_->setEnabled(false);
}
