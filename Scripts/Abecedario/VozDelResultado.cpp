/*
 * Picks a spoken comment from the checker's `percentage`; a letter traced in part gets none.
 */
#include "Scripts/Abecedario/VozDelResultado.h"

#include "Scripts/Abecedario/DrawPathChecker.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/AudioPlayer.h"

#include <cmath>

void VozDelResultado::ComentaResultado() {
    if (!drawVerifier) return;
    // The percentage as the completion screen shows it.
    const float porCiento = drawVerifier->percentage * 100;
    // Rounded as on the completion screen, so 99.6 already earns the cheer, while 99.4 shows 99%
    // and stays silent.
    if (!(porCiento > 0))
        Dice(vozSinTrazo);
    else if (std::lround(porCiento) >= 100)
        Dice(vozFelicita);
}

void VozDelResultado::Dice(const std::shared_ptr<const perico::AudioClip>& voz) {
    perico::AudioPlayer* reproductor = sceneObject().getComponent<perico::AudioPlayer>();
    if (!reproductor || !voz) return;
    reproductor->setClip(voz);
    reproductor->play();
}
