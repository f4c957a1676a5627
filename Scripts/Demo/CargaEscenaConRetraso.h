#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

#include <string>

// Loads `escenaSiguiente` a moment after its button is pressed: the smallest
// navigation there is, used by the demonstration scenes.
class CargaEscenaConRetraso : public perico::Behaviour {
public:
    std::string escenaSiguiente;
    float retraso = 0.5f;

    CargaEscenaConRetraso() { registerCall("CargarEscena", &CargaEscenaConRetraso::CargarEscena); }

    void Pulsar() { invoke("CargarEscena", retraso); }

private:
    void CargarEscena() { engine().loadScene(escenaSiguiente); }
};
