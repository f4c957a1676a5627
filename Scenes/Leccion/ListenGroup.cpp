/*
 * Builds one lesson's Listen test as a tree of scene objects and wires its scripts together. The
 * instruction, the test and the component that listens to the child share a single object, while
 * the syllable cards stand on a separate fitted layer. Each card gets its text, its voice and a
 * hidden star, and is stored in the test under its syllable's index. The group is switched off
 * last and returned with the test, so the caller can link both further.
 */
#include "Scenes/Leccion/ListenGroup.h"

#include "Scenes/Common/FittedBoard.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/Sounds.h"
#include "Scenes/Leccion/Instruction.h"
#include "Scenes/Leccion/LessonLayout.h"
#include "Scenes/Leccion/SyllableCard.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escuchar/EscuchaAlNino.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escuchar/RepiteDespuesDeMi.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/Contenido/Leccion.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "platform/animation/AnimationController.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"

#include <string>

using namespace perico;

namespace {

constexpr int perRow = 5;
constexpr float spacing = 190;
constexpr float rowGap = 230;
// The box around both rows, x from -350 to 570 and y from -195 to 195, which FittedBoard is given
// to fit. It repeats the arithmetic of cardPosition, so a change to the grid there has to be made
// here too, or cards will stick out of the fitted area.
constexpr Rect board{lessonLayout::activity.x - (perRow - 1) * spacing / 2 - lessonLayout::listenCard / 2,
                     -rowGap / 2 - lessonLayout::listenCard / 2,
                     (perRow - 1) * spacing + lessonLayout::listenCard, rowGap + lessonLayout::listenCard};

// Cards 0 to 4 on the upper row, 5 to 9 below, read left to right.
Vec2 cardPosition(std::size_t index) {
    // Columns run from -2 to 2 around the activity point. Card 7 gets column 0 and row -0.5, so it
    // stands at (110, -115) before any fitting.
    const float column = static_cast<float>(index % perRow) - (perRow - 1) / 2.0f;
    const float row = index < perRow ? 0.5f : -0.5f;
    return lessonLayout::activity + Vec2{column * spacing, row * rowGap};
}

// The instruction nods gently while the parrot asks for the first time.
void addBounce(AnimationController& controller) {
    AnimationClip bounce(AnimationClip::Wrap::Loop);
    // The second tween ends at the scale where the first began, so the one-second loop repeats
    // without a jump.
    bounce.tween("", AnimationTrack::Property::Scale, Vec2{1, 1}, Vec2{1.06f, 1.06f}, 0, 0.5f)
        .tween("", AnimationTrack::Property::Scale, Vec2{1.06f, 1.06f}, Vec2{1, 1}, 0.5f, 0.5f);
    controller.addLayer().addState("Salta", std::move(bounce));
}

RepiteDespuesDeMi& addTest(Scene& scene, SceneObject& group, SceneObject& parrot) {
    SceneObject& instruction =
        Instruction::atTop(scene, group, "RepiteDespuesDeMi", OtrosSonidos::escuchaYRepite);
    // The test asks at its start; the line repeats the instruction when touched.
    InstruccionHablada& spoken =
        Instruction::spoken(scene, instruction, OtrosSonidos::escuchaYRepite, parrot, false);
    instruction.addComponent<AudioPlayer>();
    addBounce(instruction.addComponent<AnimationController>());
    auto& test = instruction.addComponent<RepiteDespuesDeMi>();
    Instruction::waitsFor(spoken, test);
    test.Repite =
        Sounds::voice(VozIncorporada(VocesDelCurso::carpetaOtrosSonidos, VocesDelCurso::repiteDespuesDeMi));
    return test;
}

// The star at a card's corner that shows Perico heard the child say it.
void addEar(Scene& scene, SceneObject& card) {
    constexpr float side = lessonLayout::listenCard * 0.3f;
    // On a 160-unit card the star is 48 wide and centred 64 units out on both axes, so it reaches
    // 8 units past the card's edges.
    constexpr float corner = lessonLayout::listenCard / 2 - side / 3;
    SceneObject& ear = kit::box(scene, card, EscuchaAlNino::nombreOido, {corner, corner}, {side, side});
    // The star lets touches through, so it doesn't cover a corner of the card for the finger.
    kit::picture(ear, "premios/estrella.svg").setRaycastTarget(false);
    ear.setActive(false);
}

} // namespace

ListenGroup::Parts ListenGroup::build(Scene& scene, SceneObject& parent, const Leccion& lesson,
                                      SceneObject& parrot) {
    SceneObject& group =
        kit::area(scene, parent, std::string(InterruptorDECamaras::objetosEscuchar), {0, 0, 1, 1});
    RepiteDespuesDeMi& test = addTest(scene, group, parrot);
    test.animadorPerico = parrot;
    auto& ear = test.sceneObject().addComponent<EscuchaAlNino>();
    ear.animadorPerico = parrot;
    ear.claveLeccion = lesson.clave();
    test.oido = ear;

    // Under the instruction, which the child touches to hear it again: on short
    // screens the two rows shrink and move down below it.
    SceneObject& cards = FittedBoard::layer(scene, group, "TarjetasEscuchar", board, lessonLayout::boardTop);
    const auto& syllables = lesson.escuchar();
    // Stops at the shorter list: a syllable beyond the places in Silabas gets no card, and with
    // fewer syllables the remaining places stay as the test made them.
    for (std::size_t i = 0; i < syllables.size() && i < test.Silabas.size(); ++i) {
        SceneObject& card =
            SyllableCard::build(scene, cards, "SilabaEscuchar (" + std::to_string(i) + ")", cardPosition(i),
                                lessonLayout::listenCard, "formas/tarjeta.svg");
        SyllableCard::write(scene, card, syllables[i], lessonLayout::listenCard);
        SyllableCard::voice(card, syllables[i]);
        addEar(scene, card);
        test.Silabas[i] = card;
    }
    group.setActive(false);
    return {group, test};
}
