#include "Scripts/Juegos/JuegoXCero/ControladorXCero.h"

#include "Scripts/Juegos/JuegoXCero/InteraccionUsuarioXCero.h"
#include "platform/text/Utf8.h"

namespace {

constexpr float pausaIndicador = 0.5f;
constexpr float escalaGrande = 1.2f;

struct Linea {
    std::array<int, 3> cuadros;
    int cuadroGanador; // the cell the winner is read from
};

// Rows, columns, then the two diagonals.
constexpr std::array<Linea, ControladorXCero::numeroDeLineas> lineas{{
    {{0, 1, 2}, 1},
    {{3, 4, 5}, 4},
    {{6, 7, 8}, 7},
    {{0, 3, 6}, 3},
    {{1, 4, 7}, 4},
    {{2, 5, 8}, 5},
    {{0, 4, 8}, 4},
    {{2, 4, 6}, 4},
}};

std::string textoDe(const perico::Ref<perico::SceneObject>& objeto) {
    const perico::Text* texto = objeto ? objeto->getComponent<perico::Text>() : nullptr;
    return texto ? texto->text() : std::string();
}

} // namespace

ControladorXCero::ControladorXCero() {
    registerCall("indicaTurnoXoCero", &ControladorXCero::indicaTurnoXoCero);
}

void ControladorXCero::activa(const perico::Ref<perico::SceneObject>& objeto, bool activo) {
    if (objeto) objeto->setActive(activo);
}

void ControladorXCero::start() {
    // Until someone has been chosen to start (the first entry of the run, or a
    // later one after leaving the choice unanswered) the screen stays up for the
    // choice, and such an entry is not a game: a board with no player to move
    // would only go dead under the children's fingers.
    const bool hayQuienEmpiece = !InteraccionUsuarioXCero::XoCeroElegidoPorusuario.empty();
    if (numeroDePartidas > 0 && hayQuienEmpiece) {
        activa(pantallaGameOver, false);
        activa(gestosCaraX[0], false);
        activa(gestosCaraCero[0], false);
    }
    if (numeroDePartidas == 0 || hayQuienEmpiece) ++numeroDePartidas;
    invoke("indicaTurnoXoCero", pausaIndicador);
}

void ControladorXCero::indicaTurnoXoCero() {
    const std::string& siguiente = InteraccionUsuarioXCero::XoCeroElegidoPorusuario;
    const bool tocaCero = siguiente == "O";
    if (tocaCero || siguiente == "X") {
        perico::Transform& pulsa = (tocaCero ? iconoIndicadorTurnoCero : iconoIndicadorTurnoX)->transform();
        const float escala = pulsa.localScale().x == escalaGrande ? 1.0f : escalaGrande;
        pulsa.setLocalScale({escala, escala, 1});
        // The icon of the player who just moved may have been left grown: it rests,
        // so that only the player to move is pointed at.
        (tocaCero ? iconoIndicadorTurnoX : iconoIndicadorTurnoCero)->transform().setLocalScale({1, 1, 1});
    }
    invoke("indicaTurnoXoCero", pausaIndicador);
}

void ControladorXCero::update() {
    if (!ingresoDatoXCero) return;
    Compruebaresultado();
    if (tableroLleno() && ganoXoCero.empty()) {
        activa(gestosCaraX[1], true);
        activa(gestosCaraCero[1], true);
        activaPantallaGameOverReseteaJuego();
    }
    if (ganoXoCero == "X") {
        ++numeroVictoriasX;
        ganoXoCero.clear();
        muestraCaras(true, false);
        activaPantallaGameOverReseteaJuego();
    } else if (ganoXoCero == "Cero") {
        ++numeroVictoriasCero;
        ganoXoCero.clear();
        muestraCaras(false, true);
        activaPantallaGameOverReseteaJuego();
    }
    ingresoDatoXCero = false;
}

void ControladorXCero::Compruebaresultado() {
    for (int i = 0; i < numeroDeCuadros; ++i)
        arrayDatosCuadrosXCero[i] = textoDe(textCuadros[i]);
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const auto& [a, b, c] = lineas[i].cuadros;
        const auto& datos = arrayDatosCuadrosXCero;
        if (datos[a] != datos[b] || datos[b] != datos[c]) continue;
        ganoXoCero = datos[lineas[i].cuadroGanador] == "X" ? "X" : "Cero";
        activa(lineasMarcaGanador[i], true);
        return;
    }
}

bool ControladorXCero::tableroLleno() const {
    for (const std::string& dato : arrayDatosCuadrosXCero)
        if (perico::Utf8::length(dato) != 1) return false;
    return true;
}

void ControladorXCero::muestraCaras(bool ganaX, bool ganaCero) {
    activa(gestosCaraX[ganaX ? 0 : 1], true);
    activa(gestosCaraCero[ganaCero ? 0 : 1], true);
}

void ControladorXCero::activaPantallaGameOverReseteaJuego() {
    // The first start only showed the choice, so it is not a game played.
    if (textNumeroDePartidas) textNumeroDePartidas->setText(std::to_string(numeroDePartidas - 1));
    if (textoVictoriasX) textoVictoriasX->setText(std::to_string(numeroVictoriasX));
    if (textoVictoriasCero) textoVictoriasCero->setText(std::to_string(numeroVictoriasCero));
    activa(pantallaGameOver, true);
}
