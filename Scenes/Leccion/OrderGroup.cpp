#include "Scenes/Leccion/OrderGroup.h"

#include "Scenes/Common/FittedBoard.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Leccion/Instruction.h"
#include "Scenes/Leccion/LessonLayout.h"
#include "Scenes/Leccion/OrderDragStage.h"
#include "Scenes/Leccion/OrderTouchStage.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/DragAndDropSilabas.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "platform/core/Supersedes.h"

#include <string>

using namespace perico;

OrderGroup::Parts OrderGroup::build(Scene& scene, SceneObject& parent, const Leccion& lesson,
                                    SceneObject& parrot) {
    SceneObject& group =
        kit::area(scene, parent, std::string(InterruptorDECamaras::objetosOrdenar), {0, 0, 1, 1});
    SceneObject& board = FittedBoard::layer(scene, group, "TableroOrdenar", lessonLayout::orderRing);
    // Inside the ring, under the cards' starting place: the ring takes the whole height.
    SceneObject& title =
        kit::box(scene, board, "InstruccionOrdenar", lessonLayout::orderCentre + Vec2{0, -100}, {390, 68});
    kit::label(scene, title, OtrosSonidos::llevaCadaSilaba, 30, kit::colors::sun);
    // Nothing else speaks while the first card comes up.
    Instruction::spoken(scene, title, OtrosSonidos::llevaCadaSilaba, parrot, true);

    std::vector<DragAndDropSilabas*> cards = OrderDragStage::build(scene, board, lesson);
    OrderTouchStage::Parts touch = OrderTouchStage::build(scene, group, lesson, parrot);
    for (DragAndDropSilabas* card : cards)
        card->Carita = touch.carita;
    // The touch stage takes the ring's place: nothing of it is left to see or touch under the board.
    touch.carita.addComponent<Supersedes>().earlier = board;
    group.setActive(false);
    return {group, touch.question};
}
