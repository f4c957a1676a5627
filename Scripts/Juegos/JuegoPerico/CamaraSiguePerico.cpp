/*
 * Copies the target's x at each update; without a target the camera stays put.
 */
#include "Scripts/Juegos/JuegoPerico/CamaraSiguePerico.h"

#include "platform/core/Transform.h"

void CamaraSiguePerico::update() {
    if (!perico) return;
    perico::Vec3 p = transform().position();
    transform().setPosition({perico->transform().position().x, p.y, p.z});
}
