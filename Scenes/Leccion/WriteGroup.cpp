/*
 * Assembles the Write test from a words stage and two sentence stages, chained through their next
 * buttons: each button knows the stage it leaves and the one it brings. build leaves the last link
 * open, since the finish screen arrives separately; connect closes it and gives both parrots the
 * settings button.
 */
#include "Scenes/Leccion/WriteGroup.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Leccion/WriteSentenceStage.h"
#include "Scenes/Leccion/WriteWordsStage.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/MoveCamFromFormarPalabraAFormarOracion.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/PericoDiceOracionHaEscribir.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/Contenido/Leccion.h"
#include "platform/core/RectTransform.h"

#include <string>

using namespace perico;
using Siguiente = MoveCamFromFormarPalabraAFormarOracion;

bool WriteGroup::hasStages(const Leccion& lesson) {
    // The counts must be exactly two, as build makes sentence stages for indexes 0 and 1 only.
    return lesson.tieneEscribir() && lesson.palabras().size() == 2 && lesson.oraciones().size() == 2;
}

WriteGroup::Parts WriteGroup::build(Scene& scene, SceneObject& parent, const Leccion& lesson,
                                    SceneObject& parrot) {
    SceneObject& group =
        kit::area(scene, parent, std::string(InterruptorDECamaras::objetosEscribir), {0, 0, 1, 1});
    Parts parts{group, {}, nullptr};
    if (hasStages(lesson)) {
        WriteWordsStage::Parts words = WriteWordsStage::build(scene, group, lesson, parrot);
        WriteSentenceStage::Parts first = WriteSentenceStage::build(scene, group, lesson, 0, parrot);
        WriteSentenceStage::Parts second = WriteSentenceStage::build(scene, group, lesson, 1, parrot);
        words.next.ObjetosPruebaAnteriorEscribir = words.stage;
        words.next.ObjetosPruebaSiguienteEscribir = first.stage;
        first.next.ObjetosPruebaAnteriorEscribir = first.stage;
        first.next.ObjetosPruebaSiguienteEscribir = second.stage;
        second.next.ObjetosPruebaAnteriorEscribir = second.stage;
        // These pointers outlive the local stage parts, so the parrots and the button they point
        // to must belong to the scene, not to those locals.
        parts.parrots = {&first.parrot, &second.parrot};
        parts.end = &second.next;
    }
    group.setActive(false);
    return parts;
}

void WriteGroup::Parts::connect(SceneObject& settings, SceneObject& finishScreen) const {
    for (PericoDiceOracionHaEscribir* parrot : parrots)
        parrot->botonAjustesPlanet = settings;
    // Without stages the parrot list is empty and end is null, so connect changes nothing and can
    // be called for any lesson.
    if (end) end->ObjetosPruebaSiguienteEscribir = finishScreen;
}

SceneObject& WriteGroup::finishScreenParent(Scene& scene, SceneObject& parent) {
    SceneObject& holder = kit::area(scene, parent, "PantallaFinalEscribir", {0, 0, 1, 1});
    // The offset uses the button script's own constant, so the lowered holder and the waiting
    // height cancel out to 0 even if that height changes.
    holder.rect().setAnchoredPosition({0, -Siguiente::alturaDeEspera});
    return holder;
}
