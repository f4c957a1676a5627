/*
 * Converts the screen's top right corner to world units and puts the wall at its x or y, with the
 * sign turned for left and bottom. That mirroring relies on a camera centred on the origin. An
 * unknown direction moves nothing.
 */
#include "Scripts/Juegos/JuegoSnake/AjustaPosicionParedesSnake.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

void AjustaPosicionParedesSnake::awake() {
    if (!mainCamera) return;
    const perico::Vec2 pantalla = engine().screenSize();
    const perico::Vec3 esquina = mainCamera->screenToWorldPoint({pantalla.x, pantalla.y, 0});
    perico::Transform& pared = transform();
    perico::Vec3 posicion = pared.localPosition();
    if (direccionParedSnake == "Derecha")
        posicion.x = esquina.x;
    else if (direccionParedSnake == "Izquierda")
        posicion.x = -esquina.x;
    else if (direccionParedSnake == "Arriba")
        posicion.y = esquina.y;
    else if (direccionParedSnake == "Abajo")
        posicion.y = -esquina.y;
    else
        return;
    pared.setLocalPosition(posicion);
}
