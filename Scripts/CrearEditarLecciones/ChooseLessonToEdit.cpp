/*
 * On waking, a list button draws one random opaque colour, tints its own image with it if it has
 * one, and notes its sibling index. A press writes that index to the saved data, where
 * EditLessonManager::ShowLessonInfo reads it back to find both the lesson and this button's
 * colour.
 */
#include "Scripts/CrearEditarLecciones/ChooseLessonToEdit.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace {

// 60 to 149: dark enough for white text, never black.
std::uint8_t ComponenteAlAzar(perico::Random& azar) {
    return static_cast<std::uint8_t>(azar.range(60, 150));
}

} // namespace

void ChooseLessonToEdit::awake() {
    perico::Random& azar = engine().platform().random();
    colorR = ComponenteAlAzar(azar);
    colorG = ComponenteAlAzar(azar);
    colorB = ComponenteAlAzar(azar);
    currentLessonColor = perico::Color32(colorR, colorG, colorB, 255);
    if (auto* imagen = sceneObject().getComponent<perico::Image>())
        imagen->setColor(currentLessonColor.toColor());
    // Read once, here: siblings reordered afterwards would not change what SelectLesson stores.
    currentLessonPos = sceneObject().siblingIndex();
}

void ChooseLessonToEdit::SelectLesson() {
    SaveOpenPlayerData::SetInt(std::string(ClavesGuardado::PosLessonToEdit.nombre), currentLessonPos);
}
