/*
 * Moves one object of the flying game to the left and sends it back to the right edge, so a few
 * objects serve an endless scene. start gives the first place, and fixedUpdate moves it and draws
 * a new height at each return. The flags are tested in the same order in both, clouds, obstacles,
 * then food, so the first one set decides. An object with none keeps its height.
 */
#include "Scripts/Juegos/JuegoPajaroVolador/MueveObjetosPericoVolador.h"

#include "Scripts/Juegos/JuegoPajaroVolador/PlayerPajaroVolador.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/services/Clock.h"
#include "platform/world/SpriteRenderer.h"

using namespace perico;

namespace {

int sorteo(Random& azar, int desde, int hasta) {
    return azar.range(desde, hasta);
}

// A draw divided by 10 with the fraction dropped towards zero: -19 gives -1, -9 gives 0.
float decimas(Random& azar, int desde, int hasta) {
    return static_cast<float>(sorteo(azar, desde, hasta) / 10);
}

// Both flags are static in the player's class, so one change there freezes every object using this
// test where it stands.
bool juegoDetenido() {
    return PlayerPajaroVolador::perdioUserPajaroVolador || PlayerPajaroVolador::pausaPajaroVolador;
}

} // namespace

void MueveObjetosPericoVolador::start() {
    Vec3 p = transform().localPosition();
    Random& azar = engine().platform().random();
    if (sonNubes) {
        transform().setLocalPosition({static_cast<float>(sorteo(azar, -15, 20)), decimas(azar, -30, 50),
                                      p.z + decimas(azar, -10, 21)});
    } else if (sonObstaculos) {
        tintaObstaculos();
        // Obstacles keep the x given by the scene, and so the gaps between them; only the height
        // is drawn.
        colocaObstaculo();
    } else if (comidaPajaroVolador) {
        colocaComida();
    } else {
        transform().setLocalPosition({static_cast<float>(sorteo(azar, -15, 20)), p.y, p.z});
    }
}

void MueveObjetosPericoVolador::fixedUpdate() {
    if (juegoDetenido()) return;
    Vec3 p = transform().localPosition();
    p.x -= velocidadMovimiento * static_cast<float>(Clock::fixedStep);
    transform().setLocalPosition(p);
    // With posInicialObjeto at 12, an x of -12 stays and -12.1 goes back to 12; the extra 0.1 is
    // dropped.
    if (p.x >= -posInicialObjeto) return;
    // The x must be stored before the coloca methods run, because they read the position again and
    // keep its x.
    transform().setLocalPosition({posInicialObjeto, p.y, p.z});
    if (sonNubes) {
        colocaNube();
    } else if (sonObstaculos) {
        colocaObstaculo();
    } else if (comidaPajaroVolador) {
        colocaComida();
        // Food hidden during the last pass would otherwise come round still hidden.
        MuestraComida(sceneObject(), true);
    }
}

void MueveObjetosPericoVolador::colocaNube() {
    Vec3 p = transform().localPosition();
    Random& azar = engine().platform().random();
    transform().setLocalPosition({p.x, decimas(azar, -30, 50), p.z + decimas(azar, -10, 21)});
}

void MueveObjetosPericoVolador::colocaObstaculo() {
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, decimas(engine().platform().random(), -30, 31), p.z});
}

void MueveObjetosPericoVolador::colocaComida() {
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, decimas(engine().platform().random(), -40, 41), p.z});
}

void MueveObjetosPericoVolador::tintaObstaculos() {
    const Color gris{190 / 255.0f, 190 / 255.0f, 190 / 255.0f, 1};
    const Color verde{0, 1, 106 / 255.0f, 1};
    std::vector<SpriteRenderer*> dibujos = sceneObject().getComponentsInChildren<SpriteRenderer>(true);
    // Just the first two sprites found take the colour, and an object with fewer is no error.
    for (std::size_t i = 0; i < dibujos.size() && i < 2; ++i)
        dibujos[i]->setColor(PlayerPajaroVolador::greenSnowHill == 1 ? gris : verde);
}

void MueveObjetosPericoVolador::MuestraComida(SceneObject& comida, bool visible) {
    // The collider follows the picture, so hidden food cannot be touched.
    if (auto* area = comida.getComponent<BoxCollider2D>()) area->setEnabled(visible);
    std::vector<SpriteRenderer*> dibujos = comida.getComponentsInChildren<SpriteRenderer>(true);
    for (std::size_t i = 0; i < dibujos.size() && i < 2; ++i)
        dibujos[i]->setEnabled(visible);
}
