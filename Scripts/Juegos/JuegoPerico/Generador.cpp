/*
 * Supplies the runner with blocks or items. awake draws one colour and start paints it on the
 * templates before they are copied. PericoControl calls GeneraBloques at the first touch; from
 * then on it books its own next call, while update keeps the menu watcher current.
 */
#include "Scripts/Juegos/JuegoPerico/Generador.h"

#include "Scripts/Juegos/JuegoPerico/PericoControl.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/Transform.h"
#include "platform/world/SpriteRenderer.h"

using namespace perico;

const Color32 Generador::colores[18] = {
    {244, 67, 54, 255},  {233, 30, 99, 255},   {156, 39, 176, 255}, {103, 58, 183, 255}, {63, 81, 181, 255},
    {33, 150, 243, 255}, {0, 188, 212, 255},   {0, 150, 136, 255},  {76, 175, 80, 255},  {139, 195, 74, 255},
    {205, 220, 57, 255}, {255, 235, 59, 255},  {255, 193, 7, 255},  {255, 152, 0, 255},  {255, 87, 34, 255},
    {121, 85, 72, 255},  {158, 158, 158, 255}, {96, 125, 139, 255},
};

Generador::Generador() {
    registerCall("GeneraBloques", &Generador::GeneraBloques);
}

void Generador::awake() {
    // The draw runs from 0 to 17, so the bound must change together with the size of colores.
    numeroAleatorio = engine().platform().random().range(0, 18);
    colorBloques = colores[numeroAleatorio];
    menu_.Empieza();
}

void Generador::update() {
    menu_.Mira();
}

void Generador::start() {
    // Lists of another size than 2 or 3 keep the colours of their templates.
    if (bloques.size() != 2 && bloques.size() != 3) return;
    for (const Ref<SceneObject>& plantilla : bloques)
        if (plantilla)
            for (SpriteRenderer* dibujo : plantilla->getComponentsInChildren<SpriteRenderer>(true))
                dibujo->setColor(colorBloques.toColor());
}

bool Generador::creaItems() const {
    return !bloques.empty() && bloques.front() && bloques.front()->name() == "Item";
}

void Generador::GeneraBloques() {
    // Leaving before the invoke below ends the chain for good, whereas an open menu skips just the
    // copy.
    if (PericoControl::perdio == 1) return;
    Random& azar = engine().platform().random();
    if (!menu_.MenuAbierto() &&
        ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio == SenalesCompartidas::Null &&
        !bloques.empty()) {
        const Ref<SceneObject>& plantilla =
            bloques[static_cast<std::size_t>(azar.range(0, static_cast<int>(bloques.size())))];
        if (plantilla) {
            SceneObject& copia = engine().instantiate(*plantilla);
            copia.transform().setPosition(transform().position());
            copia.transform().setRotation(creaItems() ? 45.0f : 0.0f);
            copia.setActive(true);
        }
    }
    // Booked even when nothing was copied, so blocks return after the menu closes. A second
    // outside call would start a second chain.
    invoke("GeneraBloques", azar.range(minTime, maxTime));
}
