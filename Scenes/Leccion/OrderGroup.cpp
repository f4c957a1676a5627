#include "Scenes/Leccion/OrderGroup.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Leccion/Instruction.h"
#include "Scenes/Leccion/LessonLayout.h"
#include "Scenes/Leccion/OrderDragStage.h"
#include "Scenes/Leccion/OrderTouchStage.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/DragAndDropSilabas.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/Contenido/OtrosSonidos.h"

#include <string>

using namespace perico;

OrderGroup::Parts OrderGroup::build(Scene& scene, SceneObject& parent, const Leccion& lesson,
                                    SceneObject& parrot) {
    SceneObject& group =
        kit::area(scene, parent, std::string(InterruptorDECamaras::objetosOrdenar), {0, 0, 1, 1});
    // Inside the ring, under the cards' starting place: the ring takes the whole height.
    SceneObject& title =
        kit::box(scene, group, "InstruccionOrdenar", lessonLayout::activity + Vec2{0, -100}, {480, 50});
    kit::label(scene, title, OtrosSonidos::llevaCadaSilaba, 34, kit::colors::sun);
    // Nothing else speaks while the first card comes up.
    InstruccionHablada& instruction = Instruction::spoken(scene, title, OtrosSonidos::llevaCadaSilaba, parrot, true);

    std::vector<DragAndDropSilabas*> cards = OrderDragStage::build(scene, group, lesson);
    // Built after the ring, so that its board covers it.
    OrderTouchStage::Parts touch = OrderTouchStage::build(scene, group, lesson, parrot);
    for (DragAndDropSilabas* card : cards)
        card->Carita = touch.carita;
    // The touch stage's board hides the ring and its line, but lets touches through to them.
    instruction.tapadaPor = touch.carita;
    group.setActive(false);
    return {group, touch.question};
}
