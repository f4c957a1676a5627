/*
 * Destroys blocks and items on contact; for the player it raises PericoControl::perdio, on which
 * PericoControl's fixedUpdate carries out the game over and the generators stop.
 */
#include "Scripts/Juegos/JuegoPerico/DestructorBloques.h"

#include "Scripts/Juegos/JuegoPerico/PericoControl.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/sound/AudioPlayer.h"

void DestructorBloques::onTriggerEnter2D(perico::Collider2D& other) {
    perico::SceneObject& objeto = other.sceneObject();
    if (objeto.compareTag("ObjetosJuegoPerico") || objeto.compareTag("Item")) {
        engine().destroy(objeto);
    } else if (objeto.compareTag("Player")) {
        PericoControl::perdio = 1;
        if (auto* sonido = sceneObject().getComponent<perico::AudioPlayer>()) sonido->play();
    }
}
