#include "tests/support/ClassWideState.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/ArrastraSilabasParaFormarPalabra.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escuchar/RepiteDespuesDeMi.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/DragAndDropSilabas.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/PreguntaElNombreDeLasSilabasQueDebeTocar.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"

namespace perico::test {

void resetClassWideState() {
    using Mensajes = mensajesParaMostrarAlCargarEscena;
    Mensajes::activaEfectoCubrirPantalla = false;
    Mensajes::nombreDeNivelACargar.clear();
    Mensajes::activaOdesactivaInteraccionConBotones.clear();
    Mensajes::desactivaMensajeEscenaCargada = false;
    Mensajes::Instance = nullptr;
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "Null";
    ControlDeAprendizaje::mistakesCounter = 0;
    RepiteDespuesDeMi::animPerico = 0;
    RepiteDespuesDeMi::numeroDeSilaba = 0;
    DragAndDropSilabas::CuentaSilabasColocadasAprende = 0;
    ArrastraSilabasParaFormarPalabra::ActivadorNextsSilabas = 0;
    PreguntaElNombreDeLasSilabasQueDebeTocar::NameSilabaTocadaAprende.clear();
    MoveNivelesLeccionesDelPlaneta::claveDeLeccionElegida.clear();
}

} // namespace perico::test
