/*
 * Wires a line of the course's other sounds to the parrot. add gives the voice its own object with
 * an audio player, and onTouch lets a touch on a written line repeat it through Decir.
 */
#include "Scenes/Common/SpokenInstruction.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/Sounds.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace perico;

InstruccionHablada& SpokenInstruction::add(Scene& scene, SceneObject& owner, const std::string& voice,
                                           SceneObject& parrot) {
    SceneObject& speaker = kit::area(scene, owner, "VozInstruccion", {0, 0, 1, 1});
    speaker.addComponent<AudioPlayer>();
    auto& instruction = speaker.addComponent<InstruccionHablada>();
    instruction.nombre = voice;
    // A voice file that fails to load with a runtime_error comes back from Sounds as a silent
    // clip, so the scene still builds.
    instruction.voz = Sounds::voice(VozIncorporada(VocesDelCurso::carpetaOtrosSonidos, voice));
    instruction.perico = parrot;
    return instruction;
}

void SpokenInstruction::onTouch(SceneObject& line, InstruccionHablada& instruction) {
    Button* button = line.getComponent<Button>();
    if (!button) {
        if (!line.getComponent<Image>()) kit::panel(line, Color::clear()); // what the touch lands on
        button = &line.addComponent<Button>();
    }
    // A line of words is thinner than a fingertip; the whole line and a little round it take the touch.
    kit::fingerSized(line);
    // Nothing here looks for an earlier listener, so call this once for a line.
    button->addListener(Ref<InstruccionHablada>(instruction), &InstruccionHablada::Decir);
}
