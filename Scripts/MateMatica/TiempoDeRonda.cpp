#include "Scripts/MateMatica/TiempoDeRonda.h"

#include "Scripts/MateMatica/PreguntaTable.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

#include <string>

void TiempoDeRonda::awake() {
    pregunta_ = sceneObject().getComponent<PreguntaTable>();
    const auto& clave = ClavesGuardado::TablasConTiempo;
    conTiempo_ =
        SaveOpenPlayerData::GetString(std::string(clave.nombre), std::string(clave.ausente)) == "Yes";
}

// The clock runs only while the question waits for an answer (not while the parrot
// speaks or the options menu is open), and starts again with each question.
void TiempoDeRonda::update() {
    PreguntaTable* pregunta = pregunta_.get();
    if (!pregunta) return;
    const bool espera = conTiempo_ && pregunta->EsperaRespuestaDesordenada();
    if (pregunta->CambiaComprobadorDeRespuesta != preguntaContada_) {
        preguntaContada_ = pregunta->CambiaComprobadorDeRespuesta;
        transcurrido_ = 0;
    }
    if (espera) transcurrido_ += deltaTime();
    if (transcurrido_ >= segundos) {
        transcurrido_ = 0;
        pregunta->TiempoAgotado();
    }
    if (!barra) return;
    barra->sceneObject().setActive(espera);
    barra->setFillAmount(1 - transcurrido_ / segundos);
}
