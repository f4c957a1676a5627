/*
 * Turns key touches into text in the answer box and into flags for the quiz. A digit is read from
 * the key's own label, so what the label shows is what gets typed. Only the eraser calls the quiz
 * directly, and only when there was text to clear.
 */
#include "Scripts/MateMatica/TouchAnswerNumber.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ParteDeEscena.h"
#include "Scripts/MateMatica/BotonSegunPausaDeTabla.h"
#include "Scripts/MateMatica/PreguntaTable.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"

void TouchAnswerNumber::awake() {
    EscribioAlgo_Tables = 0;
}

void TouchAnswerNumber::update() {
    BotonSegunPausaDeTabla::Aplicar(sceneObject());
}

void TouchAnswerNumber::FuncionTecladoNumerico() {
    const perico::SceneObject& tecla = sceneObject();
    const auto& digito =
        ParteDeEscena::Requerida(tecla.getComponentInChildren<perico::Text>(true), tecla, "digit text");
    perico::Text& respuesta = palabraAformar_Tables.require();
    // Tested before the digit is added: "14" still takes a third digit, while "144" drops the
    // touch and leaves the last-key name as it was.
    if (perico::Utf8::length(respuesta.text()) >= cifrasMaximas) return;
    respuesta.setText(respuesta.text() + digito.text());
    PreguntaTable::NameNumeroTecladoTocado = tecla.name();
}

void TouchAnswerNumber::FuncionBotonIgual() {
    // Equals on an empty box raises nothing, so no blank answer is handed over.
    if (!palabraAformar_Tables.require().text().empty()) EscribioAlgo_Tables = 1;
}

void TouchAnswerNumber::FuncionBotonBorrador() {
    perico::Text& respuesta = palabraAformar_Tables.require();
    if (respuesta.text().empty()) return;
    respuesta.setText("");
    borraRespuestaTablas = 1;
    const perico::SceneObject& quiz = scriptPreguntaTable.require();
    ParteDeEscena::Requerida(quiz.getComponent<PreguntaTable>(), quiz, "table quiz").ActivaNumerosDeNuevo();
}
