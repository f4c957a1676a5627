/*
 * Flips the stored listening setting and shows the result. Turning off needs no permission;
 * turning on stores "Yes" only once the microphone is granted.
 */
#include "Scripts/Ajustes/InterruptorPericoMeEscucha.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escuchar/EscuchaAlNino.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"

namespace {
const std::string clave{ClavesGuardado::PericoMeEscucha.nombre};
}

void InterruptorPericoMeEscucha::Cambia() {
    if (EscuchaAlNino::Encendido()) {
        SaveOpenPlayerData::SetString(clave, "Null");
        Muestra();
        return;
    }
    perico::MicrophonePermission& permiso = engine().platform().microphonePermission();
    if (!permiso.granted()) permiso.request();
    // Asked again right after the request, so a refusal leaves before the store is touched.
    if (!permiso.granted()) {
        if (estado) estado->setText(textoSinMicrofono);
        permiso.openSettings();
        return;
    }
    SaveOpenPlayerData::SetString(clave, "Yes");
    Muestra();
}

void InterruptorPericoMeEscucha::Muestra() {
    // The state is read back from `EscuchaAlNino`, so the note and the mark follow what it reports
    // and not what was just pressed.
    const bool encendido = EscuchaAlNino::Encendido();
    if (estado) estado->setText(encendido ? textoEncendido : textoApagado);
    if (marca) marca->setActive(encendido);
}
