#include "Scenes/Leccion/Instruction.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Leccion/LessonLayout.h"

using namespace perico;

SceneObject& Instruction::atTop(Scene& scene, SceneObject& parent, const std::string& name,
                                const std::string& text) {
    SceneObject& edge = kit::area(scene, parent, "BordeSuperior", {0, 1, 1, 0});
    SceneObject& line =
        kit::box(scene, edge, name, {lessonLayout::activity.x, -lessonLayout::instructionFromTop}, {760, 84});
    kit::label(scene, line, text, 56, kit::colors::sun);
    return line;
}
