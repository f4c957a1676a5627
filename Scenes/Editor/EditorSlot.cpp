/*
 * Builds one slot of the lesson editor: an item box with its text, a record button and a play
 * button beneath it, and one progress slider under both. Everything is placed from the box's
 * centre, so a single position lays out the whole slot. The two buttons are made alike, then given
 * the same text, folder and slider before their listeners are attached. The references returned
 * point at objects made in the scene; the slot keeps no state of its own.
 */
#include "Scenes/Editor/EditorSlot.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scripts/CrearEditarLecciones/EditLessonManager.h"
#include "Scripts/CrearEditarLecciones/RecPlayAudioButton.h"
#include "platform/core/RectTransform.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

using namespace perico;

namespace {

constexpr float boxHeight = 56;
constexpr float buttonSize = 64;
// The record and play buttons' centres: their fingertip-sized touch areas must not meet.
constexpr float buttonsApart = kit::fingerSize + 2;
constexpr int longestRecording = 5; // seconds; a sentence fits

std::string indexed(const std::string& name, int index) {
    return name + " (" + std::to_string(index) + ")";
}

// A round button whose colour the editor sets, with a white icon on it.
RecPlayAudioButton& roundButton(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position,
                                const std::string& icon) {
    // The circle's picture goes on the button's own object, because build looks up the Image there
    // to return it.
    SceneObject& object = kit::box(scene, parent, name, position, {buttonSize, buttonSize});
    kit::picture(object, "formas/circulo.svg", EditLessonManager::colorNormalInicial.toColor());
    kit::fingerSized(object);
    // The icon is a child about 40 units wide (64 * 0.62) and ignores touches, so they land on the
    // circle around it.
    SceneObject& glyph = kit::box(scene, object, "Icono", {0, 0}, {buttonSize * 0.62f, buttonSize * 0.62f});
    kit::picture(glyph, icon).setRaycastTarget(false);
    object.addComponent<Button>();
    object.addComponent<AudioPlayer>();
    return object.addComponent<RecPlayAudioButton>();
}

Slider& progressSlider(Scene& scene, SceneObject& parent, int index, Vec2 position, float width) {
    SceneObject& object = kit::box(scene, parent, indexed("SliderAudio", index), position, {width, 14});
    kit::panel(object, {1, 1, 1, 0.35f}).setRaycastTarget(false);
    SceneObject& fill = kit::area(scene, object, "Relleno", {0, 0, 1, 1});
    kit::panel(fill, RecPlayAudioButton::colorGrabado.toColor()).setRaycastTarget(false);
    Slider& slider = object.addComponent<Slider>();
    // It only shows progress: a finger can't drag it, and its track and fill let touches through.
    slider.setInteractable(false);
    slider.setFill(fill);
    slider.setValue(0);
    return slider;
}

} // namespace

EditorSlot::Parts EditorSlot::build(Scene& scene, SceneObject& parent, int index, Vec2 position,
                                    float boxWidth, const std::string& folder) {
    SceneObject& box = kit::box(scene, parent, indexed("CajaItem", index), position, {boxWidth, boxHeight});
    kit::card(box, EditLessonManager::colorCajaVaciaInicial.toColor());
    // Leaves a margin of 8 at each side of the box and 3 above and below; the text starts empty.
    SceneObject& words = kit::box(scene, box, "Item", {0, 0}, {boxWidth - 16, boxHeight - 6});
    Text& text = kit::label(scene, words, "", kit::leastLetters, kit::colors::paper);
    text.setRaycastTarget(false);

    // Half the box (28), a gap of 6 and half a button (32) put the button centres 66 below
    // position.y.
    float buttonsY = position.y - boxHeight / 2 - buttonSize / 2 - 6;
    RecPlayAudioButton& recorder =
        roundButton(scene, parent, indexed("ButtonGrabar", index), {position.x - buttonsApart / 2, buttonsY},
                    "botones/icono-microfono.svg");
    RecPlayAudioButton& player =
        roundButton(scene, parent, indexed("ButtonEscuchar", index),
                    {position.x + buttonsApart / 2, buttonsY}, "botones/icono-reproducir.svg");
    // Its centre is 108 below position.y, so with a height of 14 its top edge lies 3 under the
    // buttons. The width follows the box up to a limit: 200 stays 200, 400 becomes 260.
    Slider& slider = progressSlider(scene, parent, index, {position.x, buttonsY - buttonSize / 2 - 10},
                                    std::min(boxWidth, 260.0f));
    // Both buttons must get the same slider and text, since the slot has just one of each.
    for (RecPlayAudioButton* button : {&recorder, &player}) {
        button->silabaPalabraOracionText = text;
        button->syllableWordSentence = folder;
        button->audioProgresSlider = slider;
        button->lenghtSecRec = longestRecording;
    }
    recorder.sceneObject().getComponent<Button>()->addListener(Ref<RecPlayAudioButton>(recorder),
                                                               &RecPlayAudioButton::RecAudio);
    player.sceneObject().getComponent<Button>()->addListener(Ref<RecPlayAudioButton>(player),
                                                             &RecPlayAudioButton::PlayAudio);
    return {box, *recorder.sceneObject().getComponent<Image>(), *player.sceneObject().getComponent<Image>(),
            recorder, player};
}
