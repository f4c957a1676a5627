/*
 * Sets up a lesson where syllable cards are dragged onto slots, and plays the finger that drags
 * them. The scene is built as slots, end objects and cards, which link then joins, and it stays
 * switched off until activate. A drag runs press, moveTo and release, which share pointer_ in
 * interface units and turn it into a screen point for each event; place strings them together for
 * a whole move. Class-wide state is reset before the scene starts and again when the stage goes
 * away.
 */
#include "tests/order/DragStage.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/DragAndDropSilabas.h"
#include "platform/core/RectTransform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tests/order/OrderSupport.h"
#include "tests/support/InterfaceBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace perico::test {

namespace {

constexpr Vec2 side{80, 80};
// A tenth of a card's side, so the finger cannot jump over a trigger between two frames.
constexpr float stepPerFrame = 8;

void addTrigger(SceneObject& object) {
    auto& area = object.addComponent<BoxCollider2D>();
    area.setSize(side);
    area.setTrigger(true);
}

void addLabel(Scene& scene, SceneObject& parent, const std::string& syllable) {
    auto& text = scene.createInterfaceObject("Text", &parent).addComponent<Text>();
    text.setText(syllable);
    text.setColor(Color::black());
}

} // namespace

DragStage::DragStage() : DragStage(Layout{}) {}

DragStage::DragStage(Layout layout) : layout_(std::move(layout)) {
    // Class-wide state outlives a scene; a test starts from the app's start.
    resetClassWideState();
    test.start("LeccionMaMeMiMoMu", [this](Scene& scene) { build(scene); });
}

DragStage::~DragStage() {
    // A behaviour's error is caught and logged by the engine; none may pass unseen.
    EXPECT_EQ(loggedErrors(), std::vector<std::string>{});
    // Reset again here so that nothing is left for a later test that does not use this stage.
    resetClassWideState();
}

void DragStage::build(Scene& scene) {
    SceneObject& canvas = makeCanvas(scene);
    canvas_ = canvas;
    SceneObject& group = scene.createInterfaceObject("ObjetosAprende", &canvas);
    group_ = group;
    for (int j = 0; j < cards; ++j)
        buildSlot(scene, group, j);

    SceneObject& carita = makeImage(scene, group, "Carita", {560, -250}, side).sceneObject();
    carita.setActive(false);
    carita_ = carita;
    // Stands in as the next object of the last card, so that no card is left without one.
    SceneObject& none = scene.createInterfaceObject("SinSilaba", &group);
    none.setActive(false);
    afterLast_ = none;

    SceneObject& deck = scene.createInterfaceObject("SilabasOrdenar", &group);
    for (int i = 0; i < cards; ++i)
        buildCard(scene, deck, i);
    // Linking waits until all the cards exist, because each one refers to the card after it.
    link();
    group.setActive(false);
}

void DragStage::buildSlot(Scene& scene, SceneObject& parent, int index) {
    SceneObject& slot =
        makeImage(scene, parent, "Slot (" + std::to_string(index) + ")", slotAt(index), side).sceneObject();
    addTrigger(slot);
    addLabel(scene, slot, layout_.texts[static_cast<std::size_t>(index)]);
    slots_[static_cast<std::size_t>(index)] = slot;
}

void DragStage::buildCard(Scene& scene, SceneObject& parent, int index) {
    const auto at = static_cast<std::size_t>(index);
    // All cards start at the same home point, one on top of another.
    SceneObject& card =
        makeImage(scene, parent, "ImageSilaba (" + std::to_string(index) + ")", layout_.home, side)
            .sceneObject();
    card.addComponent<AudioPlayer>().setClip(voice(layout_.texts[at], layout_.clips[at]));
    addTrigger(card);
    card.addComponent<Button>();
    addLabel(scene, card, layout_.texts[at]);
    // Added last, when the sound, trigger, button and label are already on the card.
    card.addComponent<DragAndDropSilabas>();
    cards_[at] = card;
}

void DragStage::link() {
    for (int i = 0; i < cards; ++i) {
        DragAndDropSilabas& drag = behaviour(i);
        // Card i belongs to slot i, and both take their text from the same layout entry.
        drag.objetivoSilaba = slots_[static_cast<std::size_t>(i)];
        drag.nextSilaba = i + 1 < cards ? cards_[static_cast<std::size_t>(i + 1)] : afterLast_;
        drag.Carita = carita_;
    }
}

DragAndDropSilabas& DragStage::behaviour(int index) const {
    return *card(index).getComponent<DragAndDropSilabas>();
}

void DragStage::activate() {
    group_->setActive(true);
}

Vec2 DragStage::slotAt(int index) {
    // Columns are 200 units apart, from -400 to 400. Index 7 gives column 2, so x is 0 in row B.
    return {-400.0f + 200.0f * static_cast<float>(index % 5), index < 5 ? rowA : rowB};
}

Vec2 DragStage::anchoredPosition(int index) const {
    return card(index).rect().anchoredPosition();
}

Vec2 DragStage::screenAt(Vec2 interfacePoint) const {
    return canvas_->transform().transformPoint(interfacePoint);
}

void DragStage::waitGrown(int index) {
    // Gives up after 30 frames without reporting anything; a card already at full size costs no
    // frame.
    for (int frame = 0; frame < 30 && card(index).transform().localScale().x < 1; ++frame)
        test.frames(1);
}

void DragStage::press(int index) {
    // The finger starts at the card's current position, so wait for a growing or moving card
    // first.
    pointer_ = canvas_->transform().inverseTransformPoint(card(index).transform().position().xy());
    test.engine().system<UiSystem>()->pointerDown(0, screenAt(pointer_));
    test.frames(1);
}

// Moves in straight steps of 8 units, one a frame, and lands exactly on the target, which ends the
// loop: 20 units go as 8, 8 and 4. Returns true as soon as the condition holds, with the finger
// still down where it stopped. An empty condition is ignored, and a target already reached sends
// no event.
bool DragStage::moveTo(Vec2 to, const std::function<bool()>& until) {
    UiSystem& ui = *test.engine().system<UiSystem>();
    while (pointer_ != to) {
        const Vec2 left = to - pointer_;
        const float distance = left.length();
        pointer_ = distance <= stepPerFrame ? to : pointer_ + left * (stepPerFrame / distance);
        ui.pointerMove(0, screenAt(pointer_));
        test.frames(1);
        if (until && until()) return true;
    }
    return false;
}

void DragStage::release() {
    test.engine().system<UiSystem>()->pointerUp(0, screenAt(pointer_));
    test.frames(1);
}

// Leads the card so that it touches no slot but its own on the way. For row A it runs along the
// home height to the column and then goes straight to the slot.
void DragStage::place(int index, int slot) {
    waitGrown(index);
    press(index);
    const Vec2 target = slotAt(slot);
    if (slot < 5) {
        moveTo({target.x, layout_.home.y});
    } else {
        // Up between two columns, then along above row A.
        const float between = target.x + 100;
        moveTo({between, layout_.home.y});
        moveTo({between, target.y});
    }
    moveTo(target);
    release();
}

} // namespace perico::test
