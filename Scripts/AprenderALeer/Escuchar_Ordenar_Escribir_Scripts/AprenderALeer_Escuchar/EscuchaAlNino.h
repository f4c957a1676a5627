#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <functional>
#include <string>

// With "Perico me escucha" on, the Listen test's ear: after each syllable's clip it
// waits for the child to say it back. A voice heard makes the parrot nod and shows
// the card's ear; the test goes on once the child stops, and never sooner than it
// would have without listening. Nothing heard: it goes on after the wait, with no
// reproach. The microphone is open only while the test runs and is ignored while
// Perico speaks; what it hears stays in memory a few windows at a time.
class EscuchaAlNino : public perico::Behaviour {
  public:
    // From the end of the syllable's clip.
    static constexpr float esperaMaxima = 3;
    // After Perico's clip the room still rings with it this long: not the child yet.
    static constexpr float colaDeEco = 0.25f;
    // The child has stopped after this long without a voice.
    static constexpr float silencioFinal = 0.3f;
    // The child on each card: its name in the card's children.
    static inline const std::string nombreOido = "Oido";

    perico::Ref<perico::SceneObject> animadorPerico;
    // The lesson whose count is stored.
    std::string claveLeccion;

    // Whether a parent has turned listening on.
    static bool Encendido();

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Whether the microphone opened: without it the test runs as it would with the setting off.
    bool Escuchando() const { return abierto_; }
    // Waits for the child from `finDelClip` seconds from now, then calls `luego`: once
    // the child has stopped (not before `minimo` seconds) or after the wait.
    void Espera(perico::SceneObject& tarjeta, float finDelClip, float minimo, std::function<void()> luego);
    int Dichas() const { return dichas_; }
    // Stores the count of the test just finished and closes the microphone.
    void Termina(int escuchadas);

  private:
    void Oye();
    void Sigue();

    bool abierto_ = false;
    bool esperando_ = false;
    bool oido_ = false;
    // The microphone has been quiet since Perico stopped: a voice now is the child's.
    bool libre_ = false;
    float reloj_ = 0;
    float desde_ = 0;
    float finDelClip_ = 0;
    float minimo_ = 0;
    float ultimaVoz_ = 0;
    int dichas_ = 0;
    perico::Ref<perico::SceneObject> tarjeta_;
    std::function<void()> luego_;
};
