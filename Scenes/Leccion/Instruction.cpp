/*
 * Makes the text line of an instruction and ties a line to the parrot's voice. The two steps are
 * separate, so spoken also serves lines placed elsewhere, such as a card's title, and it returns
 * the component for callers to set further fields like its delay.
 */
#include "Scenes/Leccion/Instruction.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/SpokenInstruction.h"
#include "Scenes/Leccion/LessonLayout.h"
#include "Scripts/Otros/InstruccionHablada.h"

using namespace perico;

SceneObject& Instruction::atTop(Scene& scene, SceneObject& parent, const std::string& name,
                                const std::string& text) {
    // A strip of no height along the parent's top edge, so the negative y below counts down from
    // that edge and not from the middle.
    SceneObject& edge = kit::area(scene, parent, "BordeSuperior", {0, 1, 1, 0});
    SceneObject& line =
        kit::box(scene, edge, name, {lessonLayout::activity.x, -lessonLayout::instructionFromTop}, {760, 84});
    kit::label(scene, line, text, 56, kit::colors::sun);
    return line;
}

InstruccionHablada& Instruction::spoken(Scene& scene, SceneObject& line, const std::string& voice,
                                        SceneObject& parrot, bool atStart) {
    InstruccionHablada& instruction = SpokenInstruction::add(scene, line, voice, parrot);
    instruction.alAparecer = atStart;
    SpokenInstruction::onTouch(line, instruction);
    return instruction;
}
