/*
 * Walks the object tree under each root and tests its active, enabled buttons with a raycast at
 * their centre, the spot where a finger would land. A button passes when the hit is itself or one
 * of its children, such as a label. Otherwise a line with its name and the cause joins the result,
 * so an empty result means that no button failed.
 */
#include "tests/support/ButtonReach.h"

#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

namespace perico::test {

std::vector<std::string> unreachableButtons(const Engine& engine) {
    std::vector<std::string> found;
    const UiSystem* ui = engine.system<UiSystem>();
    const Vec2 screen = engine.screenSize();
    engine.forEachRoot([&](SceneObject& root) {
        root.walk([&](SceneObject& object) {
            if (!object.activeInHierarchy()) return false;
            const Button* button = object.getComponent<Button>();
            if (!button || !button->isActiveAndEnabled() || !object.rectTransform()) return true;
            Vec2 corners[4];
            object.rect().worldCorners(corners);
            // Corners 0 and 2 must be diagonal opposites for their mean to be the centre: (100,
            // 40) and (300, 100) give (200, 70).
            const Vec2 centre = (corners[0] + corners[2]) / 2;
            if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) {
                found.push_back(object.name() + " is off the screen");
                return true;
            }
            // Without a UiSystem there is no hit, so a button on the screen is reported as covered
            // by nothing.
            const SceneObject* hit = ui ? ui->raycast(centre) : nullptr;
            if (!hit || (hit != &object && !hit->isChildOf(object)))
                found.push_back(object.name() + " is covered by " +
                                (hit ? hit->name() : std::string("nothing")));
            return true;
        });
    });
    return found;
}

} // namespace perico::test
