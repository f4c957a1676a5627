#include "Scripts/Padres/ControlDeVolumen.h"

#include "Scripts/Padres/AjustesDeSonido.h"

#include <cmath>
#include <string>

void ControlDeVolumen::awake() {
    const int porcentaje = AjustesDeSonido::Volumen(grupo);
    Muestra(porcentaje);
    if (!deslizador) return;
    deslizador->setValueWithoutNotify(static_cast<float>(porcentaje));
    deslizador->onValueChanged().add(perico::Ref<ControlDeVolumen>(*this), &ControlDeVolumen::Cambia);
}

void ControlDeVolumen::Cambia(float porcentaje) {
    const int entero = static_cast<int>(std::lround(porcentaje));
    AjustesDeSonido::GuardaVolumen(grupo, entero);
    Muestra(entero);
    // Heard at once: a sample at the new volume, not one over another while the finger moves.
    if (muestra && !muestra->isPlaying()) muestra->play();
}

void ControlDeVolumen::Muestra(int porcentaje) {
    if (valor) valor->setText(std::to_string(porcentaje) + " %");
    if (aviso) aviso->setActive(porcentaje == 0);
}
