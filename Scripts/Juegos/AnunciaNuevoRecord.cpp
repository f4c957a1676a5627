#include "Scripts/Juegos/AnunciaNuevoRecord.h"

#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/ui/Text.h"

void AnunciaNuevoRecord::awake() {
    recordAlEmpezar_ = SaveOpenPlayerData::GetInt(clave);
}

// Looked at while the screen is shown: the game stores its record as it ends.
void AnunciaNuevoRecord::update() {
    if (anunciado_ || clave.empty() || SaveOpenPlayerData::GetInt(clave) <= recordAlEmpezar_) return;
    anunciado_ = true;
    if (titulo) titulo->setText(OtrosSonidos::nuevoRecord);
    if (voz) voz->setActive(true);
}
