/*
 * Looks its button up once, puts the shared pause signal on it each frame and, on a click, leaves
 * the object's name in a class-wide string for the touch stage to judge.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/DesactivaSilabaCorrectaAprende.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/BotonSegunPausa.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/PreguntaElNombreDeLasSilabasQueDebeTocar.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ParteDeEscena.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

void DesactivaSilabaCorrectaAprende::awake() {
    boton_ = ParteDeEscena::Requerida(sceneObject().getComponent<perico::Button>(), sceneObject(), "button");
}

void DesactivaSilabaCorrectaAprende::update() {
    BotonSegunPausa::Aplicar(*boton_);
}

// A second touch before the stage has judged the first replaces it.
void DesactivaSilabaCorrectaAprende::DetectaToqueSobreSilaba() {
    PreguntaElNombreDeLasSilabasQueDebeTocar::NameSilabaTocadaAprende = objectName();
}
