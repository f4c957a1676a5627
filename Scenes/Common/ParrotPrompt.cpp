/*
 * Attaches a spoken request to an existing button. The prompt lives on a child object with an
 * audio player of its own and keeps references to the button and to the object that pulses.
 */
#include "Scenes/Common/ParrotPrompt.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/Sounds.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/Otros/PideTocarAPerico.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"

using namespace perico;

void ParrotPrompt::add(Scene& scene, SceneObject& button, SceneObject& pulses) {
    SceneObject& voice = kit::area(scene, button, "PideTocarAPerico", {0, 0, 1, 1});
    voice.addComponent<AudioPlayer>();
    auto& prompt = voice.addComponent<PideTocarAPerico>();
    // The Button component is looked up now, so it has to be on the object before this call.
    prompt.boton = button.getComponent<Button>();
    prompt.pulsa = pulses;
    // Name and recording come from the same constant; change them together.
    prompt.nombre = OtrosSonidos::tocame;
    prompt.voz = Sounds::voice(VozIncorporada(VocesDelCurso::carpetaOtrosSonidos, OtrosSonidos::tocame));
}
