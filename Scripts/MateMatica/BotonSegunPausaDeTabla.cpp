/*
 * Hands an object's button to the shared pause rule only while PreguntaTable's flag is 0; at
 * another value, such as awake's 50, the button stays as it is.
 */
#include "Scripts/MateMatica/BotonSegunPausaDeTabla.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/BotonSegunPausa.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ParteDeEscena.h"
#include "Scripts/MateMatica/PreguntaTable.h"
#include "platform/ui/Button.h"

void BotonSegunPausaDeTabla::Aplicar(const perico::SceneObject& objeto) {
    if (PreguntaTable::DesactivaColliderSettingAlterminarTabla != 0) return;
    BotonSegunPausa::Aplicar(
        ParteDeEscena::Requerida(objeto.getComponent<perico::Button>(), objeto, "button"));
}
