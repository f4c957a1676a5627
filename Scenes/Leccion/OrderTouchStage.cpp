#include "Scenes/Leccion/OrderTouchStage.h"

#include "Scenes/Common/FittedBoard.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/Sounds.h"
#include "Scenes/Leccion/Instruction.h"
#include "Scenes/Leccion/LessonLayout.h"
#include "Scenes/Leccion/SyllableCard.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/DesactivaSilabaCorrectaAprende.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/PreguntaElNombreDeLasSilabasQueDebeTocar.h"
#include "Scripts/Contenido/Leccion.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/Otros/PressButtonEffect.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <array>

using namespace perico;
using Pregunta = PreguntaElNombreDeLasSilabasQueDebeTocar;

namespace {

constexpr int perRow = 5;
constexpr float spacing = 145;
// The question's line along the board's top, the two rows of buttons under it.
constexpr float titleY = 215;
constexpr float upperRowY = 60;
constexpr float lowerRowY = -150;

Vec2 buttonPosition(std::size_t index) {
    const float column = static_cast<float>(index % perRow) - (perRow - 1) / 2.0f;
    return lessonLayout::orderCentre + Vec2{column * spacing, index < perRow ? upperRowY : lowerRowY};
}

InstruccionHablada& addBoard(Scene& scene, SceneObject& layer, SceneObject& parrot) {
    SceneObject& board =
        kit::box(scene, layer, "PizarraTocar", lessonLayout::orderCentre, lessonLayout::orderBoard.size());
    kit::card(board, {0.96f, 0.98f, 1, 1}).setRaycastTarget(false);
    SceneObject& title = kit::box(scene, board, "InstruccionTocar", {0, titleY}, {760, 80});
    kit::label(scene, title, OtrosSonidos::tocaLaSilaba, 52);
    // The stage opens with its question; the instruction waits for a touch.
    return Instruction::spoken(scene, title, OtrosSonidos::tocaLaSilaba, parrot, false);
}

// The parrot itself takes the touch that repeats the question; the speaker in the
// bubble by its head shows that it can, and greys while the parrot is busy.
Image& addParrotTouch(Scene& scene, SceneObject& carita) {
    const Vec2 parrotSize{lessonLayout::parrotHeight * 200 / 240, lessonLayout::parrotHeight};
    SceneObject& face = kit::box(scene, carita, "CaraPerico", lessonLayout::parrot, parrotSize);
    kit::panel(face, Color::clear());
    // Over the parrot's head, kept to the top edge so that it shows on short screens.
    SceneObject& bubble = kit::pinned(scene, carita, "BurbujaPregunta", {0.5f, 1},
                                      {lessonLayout::parrot.x + 40, -60}, {96, 96});
    kit::picture(bubble, "formas/circulo.svg");
    SceneObject& icon = kit::area(scene, bubble, "Icono", {0.1f, 0.1f, 0.8f, 0.8f});
    Image& speaker = kit::picture(icon, "botones/escuchar.svg");
    speaker.setRaycastTarget(false);
    return speaker;
}

SceneObject& addSyllableButton(Scene& scene, SceneObject& parent, std::size_t index,
                               const std::string& syllable) {
    // Each button its own colour, so the colour gives no hint to the syllable.
    kit::ButtonParts parts =
        kit::button(scene, parent, "SilabaTocar (" + std::to_string(index) + ")", buttonPosition(index),
                    {lessonLayout::touchCard, lessonLayout::touchCard}, "formas/tarjeta.svg", "",
                    kit::colors::lively[index]);
    SyllableCard::write(scene, parts.face, syllable, lessonLayout::touchCard).setColor(kit::colors::paper);
    auto& press = parts.object.addComponent<PressButtonEffect>();
    press.childButton = parts.face;
    auto& touch = parts.object.addComponent<DesactivaSilabaCorrectaAprende>();
    parts.button.addListener(Ref<DesactivaSilabaCorrectaAprende>(touch),
                             &DesactivaSilabaCorrectaAprende::DetectaToqueSobreSilaba);
    // The first question switches them on, and they wait, locked, until it has been asked.
    parts.button.setEnabled(false);
    parts.button.setInteractable(false);
    press.setEnabled(false);
    return parts.object;
}

} // namespace

OrderTouchStage::Parts OrderTouchStage::build(Scene& scene, SceneObject& group, const Leccion& lesson,
                                              SceneObject& parrot) {
    SceneObject& carita = kit::area(scene, group, "Carita", {0, 0, 1, 1});
    SceneObject& layer = FittedBoard::layer(scene, carita, "TableroTocar", lessonLayout::orderBoard);
    InstruccionHablada& instruction = addBoard(scene, layer, parrot);
    Image& speaker = addParrotTouch(scene, carita);
    carita.addComponent<AudioPlayer>();
    Button& button = carita.addComponent<Button>();
    button.targetGraphic() = speaker;
    auto& question = carita.addComponent<Pregunta>();
    Instruction::waitsFor(instruction, question);
    button.addListener(Ref<Pregunta>(question), &Pregunta::TocaPericoPreguntaSilabaOrdenar);
    question.animsPerico = parrot;
    question.AudioDondeDice =
        Sounds::voice(VozIncorporada(VocesDelCurso::carpetaOtrosSonidos, VocesDelCurso::dondeDice));

    SceneObject& buttons = kit::area(scene, layer, "SilabasTocar", {0, 0, 1, 1});
    const std::vector<std::string> syllables = lesson.botonesTocar();
    for (std::size_t k = 0; k < syllables.size() && k < question.SilabasPreguntadasQueDebeTocar.size(); ++k)
        question.SilabasPreguntadasQueDebeTocar[k] = addSyllableButton(scene, buttons, k, syllables[k]);
    for (std::size_t k = 0; k < question.AudioSilaba.size(); ++k)
        question.AudioSilaba[k] =
            Sounds::voice(VozIncorporada(VocesDelCurso::carpetaSilabas, lesson.silabas().at(k)));
    carita.setActive(false);
    return {carita, question};
}
