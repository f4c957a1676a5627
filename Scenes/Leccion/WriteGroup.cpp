#include "Scenes/Leccion/WriteGroup.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Leccion/Instruction.h"
#include "Scenes/Leccion/LessonLayout.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "platform/ui/Image.h"

#include <string>

using namespace perico;

SceneObject& WriteGroup::build(Scene& scene, SceneObject& parent) {
    SceneObject& group =
        kit::area(scene, parent, std::string(InterruptorDECamaras::objetosEscribir), {0, 0, 1, 1});
    Instruction::atTop(scene, group, "InstruccionEscribir", "Escribe");

    SceneObject& card = kit::box(scene, group, "MuyPronto", lessonLayout::activity, {640, 420});
    kit::card(card);
    SceneObject& pencil = kit::box(scene, card, "Lapiz", {0, 80}, {150, 150});
    kit::picture(pencil, "botones/lapiz.svg").setRaycastTarget(false);
    SceneObject& soon = kit::box(scene, card, "Aviso", {0, -70}, {600, 100});
    kit::label(scene, soon, "¡Muy pronto!", 72, kit::colors::ink);
    SceneObject& note = kit::box(scene, card, "Nota", {0, -145}, {600, 60});
    kit::label(scene, note, "Aquí escribirás palabras", 36, kit::colors::ink, Text::Style::Normal);
    group.setActive(false);
    return group;
}
