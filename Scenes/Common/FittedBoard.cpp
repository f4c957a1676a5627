/*
 * Puts FitToParent on whole-screen layers and on cards, telling it which box has to fit and which
 * margins to keep. Growing on a taller interface is a separate step that needs the component
 * already attached.
 */
#include "Scenes/Common/FittedBoard.h"

#include "Scenes/Common/InterfaceKit.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/FitToParent.h"

using namespace perico;

SceneObject& FittedBoard::layer(Scene& scene, SceneObject& parent, const std::string& name, Rect content,
                                float topMargin) {
    SceneObject& layer = kit::area(scene, parent, name, {0, 0, 1, 1});
    auto& fit = layer.addComponent<FitToParent>();
    fit.setContent(content);
    fit.setMargins({margin, margin, margin, topMargin});
    return layer;
}

void FittedBoard::growsWhenTaller(SceneObject& fitted) {
    fitted.getComponent<FitToParent>()->setGrowthAbove(kit::referenceResolution.y);
}

// The card's rectangle is read here, so size and place it first.
void FittedBoard::card(SceneObject& card, float top, float bottom) {
    auto& fit = card.addComponent<FitToParent>();
    fit.setContent(card.rect().rect());
    fit.setMargins({margin, bottom, margin, top});
}
