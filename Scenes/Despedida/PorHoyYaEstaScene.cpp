/*
 * Lays out the goodbye screen: stars behind, the parrot at the left, a card with the words beside
 * it and the parents' gate below. The card and its words let touches through, and the goodbye is
 * set to be spoken as the scene appears.
 */
#include "Scenes/Despedida/PorHoyYaEstaScene.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/ParentsGate.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Common/SpokenInstruction.h"
#include "Scenes/Common/StarField.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Padres/DespedidaDelDia.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace perico;

void PorHoyYaEstaScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "CanvasPorHoy");
    StarField::build(scene, scene.createObject("FondoPorHoy"), {-12, -5.5f, 24, 11}, 60);
    SceneObject& parrot = PericoFigure::build(scene, frame.canvas, "Perico", {-330, -20}, 320);
    SceneObject& card = kit::box(scene, frame.canvas, "TarjetaPorHoy", {160, 60}, {620, 220});
    kit::card(card).setRaycastTarget(false);
    SceneObject& words = kit::box(scene, card, "TextoPorHoy", {0, 0}, {540, 190});
    kit::label(scene, words, OtrosSonidos::porHoyYaEsta, 52, kit::colors::ink).setRaycastTarget(false);
    // The same constant names the voice and fills the label, so what is heard and what is read
    // stay together. The voice gets an object of its own under the card.
    InstruccionHablada& goodbye = SpokenInstruction::add(scene, card, OtrosSonidos::porHoyYaEsta, parrot);
    goodbye.alAparecer = true;
    goodbye.retraso = 0.5f;
    ParentsGate::add(scene, frame.canvas, {400, -140}, parrot);
    card.addComponent<DespedidaDelDia>();
}
