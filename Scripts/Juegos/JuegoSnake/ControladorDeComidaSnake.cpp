/*
 * Keeps one piece of snake food on a grid inside the walls. start builds the lists of cell
 * positions and picks a first cell. PlayerSnake writes the eaten food's name into the class-wide
 * nombreComidaSnake; the piece with that name hides in its next update and books ApareceComida,
 * which shows it again and moves it to a new cell.
 */
#include "Scripts/Juegos/JuegoSnake/ControladorDeComidaSnake.h"

#include "Scripts/Ajustes/ApplyColorManager.h"
#include "Scripts/Juegos/JuegoSnake/PlayerSnake.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/world/SpriteRenderer.h"

#include <cmath>

namespace {

// The grid keeps this many units clear inside each wall.
constexpr int margen = 6;

// To the nearest whole number, halves to the even neighbour.
float redondea(float valor) {
    return std::nearbyint(valor);
}

int alAzar(perico::Random& azar, int desde, int hasta) {
    return azar.range(desde, hasta);
}

} // namespace

ControladorDeComidaSnake::ControladorDeComidaSnake() {
    registerCall("ApareceComida", &ControladorDeComidaSnake::ApareceComida);
}

std::vector<float> ControladorDeComidaSnake::celdas(float primera, int cuantas) {
    std::vector<float> posiciones;
    // A first cell of -4 and a count of 9 give -4 to 4 in steps of 1; a count of 0 or less gives
    // an empty list.
    for (int i = 0; i < cuantas; ++i)
        posiciones.push_back(primera + static_cast<float>(i));
    return posiciones;
}

void ControladorDeComidaSnake::start() {
    // Walls at 10 and -10 give 2 * 10 - 12 + 1 = 9 cells, starting at -10 + 6 = -4 and ending at
    // 4. The count uses just the right wall, so the left one has to mirror it around 0; the same
    // holds for top and bottom.
    numeroPosicionesX = 2 * static_cast<int>(redondea(maxPosX->transform().position().x)) - 2 * margen + 1;
    numeroPosicionesY = 2 * static_cast<int>(redondea(maxPosY->transform().position().y)) - 2 * margen + 1;
    limiteMenorPosicionX = redondea(minPosX->transform().position().x) + margen;
    limiteMenorPosicionY = redondea(minPosY->transform().position().y) + margen;
    posX = celdas(limiteMenorPosicionX, numeroPosicionesX);
    posY = celdas(limiteMenorPosicionY, numeroPosicionesY);
    mueveACeldaAlAzar();
    menu_.Empieza();
}

void ControladorDeComidaSnake::update() {
    menu_.Mira();
    // All pieces read the same shared name, so each must react to its own alone.
    if (nombreComidaSnake != objectName()) return;
    muestra(false);
    invoke("ApareceComida", tiempoEnAparecerComidaSnake);
    // Without this reset the piece would hide and book a new return in each frame.
    nombreComidaSnake.assign(1, ' '); // handled
}

void ControladorDeComidaSnake::ApareceComida() {
    // Food still waiting when the game ends stays hidden.
    if (PlayerSnake::perdioUser) return;
    if (menu_.MenuAbierto()) {
        // Waits the full delay again, so the food may return some time after the menu closes.
        invoke("ApareceComida", tiempoEnAparecerComidaSnake);
        return;
    }
    if (auto* color = sceneObject().getComponent<ApplyColorManager>()) color->CambiaColorObjeto();
    muestra(true);
    if (auto* audio = sceneObject().getComponent<perico::AudioPlayer>()) {
        // Draws 5 to 15, which gives a pitch from 0.5 to 1.5.
        audio->setPitch(static_cast<float>(alAzar(engine().platform().random(), 5, 16)) / 10.0f);
        audio->play();
    }
    mueveACeldaAlAzar();
}

// The food's own picture and the one on its child, and its trigger.
void ControladorDeComidaSnake::muestra(bool visible) {
    // Switches the pictures and the trigger but not the object itself, which stays active while it
    // waits.
    for (auto* dibujo : sceneObject().getComponentsInChildren<perico::SpriteRenderer>(true))
        dibujo->setEnabled(visible);
    if (auto* area = sceneObject().getComponent<perico::BoxCollider2D>()) area->setEnabled(visible);
}

// A cell may lie under the snake or another piece of food: nothing avoids that.
void ControladorDeComidaSnake::mueveACeldaAlAzar() {
    if (posX.empty() || posY.empty()) return;
    const float z = transform().position().z;
    perico::Random& azar = engine().platform().random();
    // The index stays inside the list because start built the list with this same count; change
    // both together.
    const float x = posX[static_cast<std::size_t>(alAzar(azar, 0, numeroPosicionesX))];
    const float y = posY[static_cast<std::size_t>(alAzar(azar, 0, numeroPosicionesY))];
    transform().setPosition({x, y, z});
}
