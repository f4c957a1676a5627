/*
 * Drives the parrot of the runner. update follows the pause signal, reads the input and raises the
 * speed with the score, while fixedUpdate imposes the running speed and, once perdio is 1, carries
 * out the game over. The collision methods keep enElSuelo and saltoDoble, which decide whether a
 * touch may jump, and count the landings. The score and perdio are class-wide: DestructorBloques
 * sets perdio, and the generators started here read it.
 */
#include "Scripts/Juegos/JuegoPerico/PericoControl.h"

#include "Scripts/Juegos/JuegoPerico/Generador.h"
#include "Scripts/Juegos/RecordDeJuego.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/sound/AudioPlayer.h"

using namespace perico;

namespace {

AudioPlayer* reproductor(const Ref<SceneObject>& objeto) {
    return objeto ? objeto->getComponent<AudioPlayer>() : nullptr;
}

// Meant to run once in a game, as GeneraBloques books its own repeats and a second call would
// double the output.
void generaCon(const std::vector<Ref<SceneObject>>& generadores) {
    for (const Ref<SceneObject>& objeto : generadores)
        if (objeto)
            if (auto* generador = objeto->getComponent<Generador>()) generador->GeneraBloques();
}

bool esBloque(const SceneObject& objeto) {
    return objeto.compareTag("ObjetosJuegoPerico");
}

} // namespace

void PericoControl::start() {
    // The flag is shared by the whole class, so a 1 left by the last game would end this one at
    // its first physics step.
    perdio = 0;
    if (marcadorPuntajeActual) marcadorPuntajeActual->setText("0");
    incrementadorPuntaje = -1;
    if (!claveEstrellaJuego.empty() && SaveOpenPlayerData::GetInt(claveEstrellaJuego) >= 20)
        SaveOpenPlayerData::SetInt(claveEstrellaJuego, 0);
    funcionSonidoAleatoria = engine().platform().random().range(0, 4);
    AudioPlayer* propio = sceneObject().getComponent<AudioPlayer>();
    if (propio) propio->setClip(jump);
    AudioPlayer* musica = reproductor(contenedorSonidoRun);
    // Draws 1 and 3 out of 0 to 3 count as backwards; the jump sound then takes the music's pitch
    // with the opposite sign.
    if (haciaAtras() && propio && musica) propio->setPitch(-musica->pitch());
}

void PericoControl::update() {
    sigueLaPausa();
    if (!juegoEnPausa && perdio == 0) leeLaEntrada();
    subeLaVelocidad();
}

void PericoControl::sigueLaPausa() {
    RigidBody2D* cuerpo = sceneObject().getComponent<RigidBody2D>();
    if (!cuerpo) return;
    const std::string& pausa = ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
    if (pausa == SenalesCompartidas::NoPausa) {
        cuerpo->setGravityScale(gravedad);
        // Before the first touch the parrot waits: a closed menu must not send it running.
        cuerpo->setVelocity({corre ? velox : 0.0f, velocidadYPausaPericoRun});
        juegoEnPausa = false;
    } else if (pausa == SenalesCompartidas::Pausa) {
        // Has to be read before the velocity is zeroed below, or a jump cut by the pause would
        // lose its vertical speed.
        velocidadYPausaPericoRun = cuerpo->velocity().y;
        cuerpo->setVelocity({0, 0});
        // Without this the parrot would start to fall again during the pause.
        cuerpo->setGravityScale(0);
        juegoEnPausa = true;
    }
}

void PericoControl::leeLaEntrada() {
    Input* entrada = engine().system<Input>();
    if (!entrada) return;
    bool toca = entrada->keyDown(Key::UpArrow) ||
                (entrada->touchCount() == 1 && entrada->touch(0).phase == Touch::Phase::Began);
    if (!toca) return;
    // The first touch starts the run and the generators without a jump.
    if (!corre) {
        corre = true;
        generaCon(scriptGeneradorBloques);
        generaCon(scriptGeneradorItem);
    } else if (enElSuelo || saltoDoble) {
        if (auto* propio = sceneObject().getComponent<AudioPlayer>()) propio->play();
        // Replaces the vertical speed instead of adding to it, so the air jump is as strong as the
        // first even while falling. Leaving the block sets saltoDoble, the second jump spends it,
        // and then touches do nothing until the next landing.
        if (auto* cuerpo = sceneObject().getComponent<RigidBody2D>())
            cuerpo->setVelocity({cuerpo->velocity().x, fuerzaSalto});
        if (saltoDoble) saltoDoble = false;
    }
}

void PericoControl::subeLaVelocidad() {
    // With playSoloUnaVez at 5, a score of 6 sets the pitch to 5 / 50 = 0.1, or -0.1 backwards,
    // moves the threshold to 10 and adds 0.2 to velox; the next step comes at 11. One call makes
    // one step, so a larger gain catches up over several frames.
    if (playSoloUnaVez >= incrementadorPuntaje) return;
    if (AudioPlayer* musica = reproductor(contenedorSonidoRun)) {
        musica->setPitch(static_cast<float>(playSoloUnaVez) / (haciaAtras() ? -50.0f : 50.0f));
        musica->play();
    }
    playSoloUnaVez += 5;
    velox += 0.2f;
}

void PericoControl::fixedUpdate() {
    RigidBody2D* cuerpo = sceneObject().getComponent<RigidBody2D>();
    // Set again at each physics step, so a bump does not slow the run for long; the vertical speed
    // is left to gravity and jumps.
    if (cuerpo && corre && !juegoEnPausa) cuerpo->setVelocity({velox, cuerpo->velocity().y});
    if (perdio == 1) terminaElJuego();
}

void PericoControl::terminaElJuego() {
    if (AudioPlayer* musica = reproductor(contenedorSonidoRun)) musica->stop();
    if (auto* cuerpo = sceneObject().getComponent<RigidBody2D>()) {
        cuerpo->setVelocity({0, 0});
        cuerpo->setGravityScale(0);
    }
    const std::string clave(ClavesGuardado::PuntajeJuegoPerico.nombre);
    std::int32_t record = RecordDeJuego::Actualiza(clave, incrementadorPuntaje);
    // This runs at every step of the game over; the events file hears of it once.
    if (!anunciado_) RecordDeJuego::Anuncia(clave, incrementadorPuntaje, record);
    anunciado_ = true;
    if (puntajeMaximoGameOver) puntajeMaximoGameOver->setText(std::to_string(record));
    if (PuntajeActualGameOver) PuntajeActualGameOver->setText(std::to_string(incrementadorPuntaje));
    if (screenGameOver) screenGameOver->setActive(true);
}

bool PericoControl::pisaBloque(const Collision2D& collision) const {
    // The first contact point must lie below the parrot's own position, so hitting a block from
    // beneath is not a landing.
    return esBloque(collision.sceneObject()) && !collision.points().empty() &&
           collision.points().front().y < transform().position().y;
}

void PericoControl::muestraPuntaje() {
    if (marcadorPuntajeActual) marcadorPuntajeActual->setText(std::to_string(incrementadorPuntaje));
}

void PericoControl::onCollisionEnter2D(const Collision2D& collision) {
    if (!pisaBloque(collision)) return;
    enElSuelo = true;
    saltoDoble = false;
    ++incrementadorPuntaje;
    muestraPuntaje();
}

// When the parrot passes from one block to the next, leaving the old one can clear enElSuelo after
// the new one was touched. This sets it again without scoring a second time.
void PericoControl::onCollisionStay2D(const Collision2D& collision) {
    if (!pisaBloque(collision)) return;
    enElSuelo = true;
    saltoDoble = false;
}

void PericoControl::onCollisionExit2D(const Collision2D& collision) {
    const SceneObject& bloque = collision.sceneObject();
    if (!esBloque(bloque)) return;
    float yBloque = bloque.transform().position().y;
    float yPerico = transform().position().y;
    // A block left below means a jump or a run off the edge, which grants the air jump. A block
    // left above was hit from beneath and grants none. Equal heights change nothing.
    if (yBloque < yPerico) {
        enElSuelo = false;
        saltoDoble = true;
    } else if (yBloque > yPerico) {
        enElSuelo = false;
        saltoDoble = false;
    }
}

void PericoControl::onTriggerEnter2D(Collider2D& other) {
    SceneObject& objeto = other.sceneObject();
    if (!objeto.compareTag("Item")) return;
    if (AudioPlayer* sonido = reproductor(sonidoItem)) sonido->play();
    incrementadorPuntaje += 5;
    engine().destroy(objeto);
}
