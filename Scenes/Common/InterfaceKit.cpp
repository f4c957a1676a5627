/*
 * Makes the interface objects the scene builders lay out with. Placing helpers create an object
 * and set its rectangle; drawing helpers then add an Image or Text to an object that already
 * exists, and `button` joins both kinds into one widget. Give an object its size before stretching
 * a picture over it, because the slicing of a pill is worked out from the height at that moment.
 */
#include "Scenes/Common/InterfaceKit.h"

#include "Scenes/Common/Sounds.h"
#include "platform/core/RectTransform.h"
#include "platform/render/Picture.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceScaler.h"
#include "platform/ui/ScaleToFit.h"

#include <algorithm>

using namespace perico;

namespace kit {

SceneObject& canvas(Scene& scene, const std::string& name, int sortingOrder) {
    SceneObject& root = scene.createInterfaceObject(name);
    root.addComponent<Canvas>().setSortingOrder(sortingOrder);
    root.addComponent<InterfaceScaler>().setReferenceResolution(referenceResolution);
    return root;
}

SceneObject& area(Scene& scene, SceneObject& parent, const std::string& name, Rect fractions) {
    SceneObject& object = scene.createInterfaceObject(name, &parent);
    // The anchors alone carry the size, so a zero size delta makes the object match its share of
    // the parent exactly. Fractions of zero width and height give a point, which is how corner
    // areas are made.
    object.rect().setAnchors(fractions.min(), fractions.max());
    object.rect().setSizeDelta({0, 0});
    return object;
}

SceneObject& box(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    SceneObject& object = scene.createInterfaceObject(name, &parent);
    object.rect().setSizeDelta(size);
    object.rect().setAnchoredPosition(position);
    return object;
}

SceneObject& pinned(Scene& scene, SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                    Vec2 size) {
    SceneObject& object = box(scene, parent, name, position, size);
    object.rect().setAnchors(anchor, anchor);
    // Written again after the anchors change, so that the position counts from the new anchor and
    // not from the parent's centre, which `box` assumed.
    object.rect().setAnchoredPosition(position);
    return object;
}

SceneObject& fitted(Scene& scene, SceneObject& parent, const std::string& name, Vec2 size) {
    SceneObject& object = box(scene, parent, name, {0, 0}, size);
    object.addComponent<ScaleToFit>();
    return object;
}

Image& panel(SceneObject& object, Color color) {
    Image& image = object.addComponent<Image>();
    image.setColor(color);
    return image;
}

Image& picture(SceneObject& object, const std::string& asset, Color tint) {
    Image& image = panel(object, tint);
    image.setPicture(Picture::asset(asset));
    image.setPreserveAspect(true);
    return image;
}

Image& card(SceneObject& object, Color tint) {
    // `picture` keeps the proportions and `stretched` then gives them up, so the order of the two
    // matters.
    return stretched(picture(object, "formas/tarjeta.svg", tint));
}

namespace {

// The rounded shapes' borders, in their pictures' units: each holds a whole corner
// (and a card's shadow, a pill's shine); what lies between them is even.
struct Slicing {
    const char* asset;
    Image::Borders borders;
    bool byHeight; // a pill: its corners grow with its height
};
constexpr Slicing slicings[] = {
    {"formas/tarjeta.svg", {30, 34, 30, 30}, false},
    {"formas/casilla.svg", {30, 30, 30, 30}, false},
    {"botones/boton.svg", {36, 44, 36, 36}, true},
    {"botones/boton-resaltado.svg", {36, 44, 36, 36}, true},
    {"botones/boton-pulsado.svg", {36, 36, 36, 44}, true},
    {"botones/boton-desactivado.svg", {36, 36, 36, 36}, true},
};

} // namespace

// Matches the picture by its last folder and file name, so "formas/tarjeta.svg" is found wherever
// the assets are stored. A picture that is not in the table is stretched plainly, without slices.
// With no picture loaded, only the aspect setting changes.
Image& stretched(Image& image) {
    image.setPreserveAspect(false);
    if (!image.picture()) return image;
    const std::filesystem::path& path = image.picture()->path();
    const std::string asset = (path.parent_path().filename() / path.filename()).generic_string();
    for (const Slicing& slicing : slicings)
        if (asset == slicing.asset) {
            const float height = image.sceneObject().rect().size().y;
            const float natural = image.picture()->naturalSize().y;
            // A pill 100 units high whose picture is 200 high gets a scale of 0.5; cards and slots
            // get 1. A picture with no natural height also gets 1, which avoids dividing by zero.
            // The scale is not worked out again here if the object is resized later.
            image.setSliced(slicing.borders, slicing.byHeight && natural > 0 ? height / natural : 1);
        }
    return image;
}

Text& label(Scene& scene, SceneObject& parent, const std::string& text, int size, Color color,
            Text::Style style) {
    SceneObject& object = area(scene, parent, "Texto", {0, 0, 1, 1});
    Text& widget = object.addComponent<Text>();
    widget.setText(text);
    widget.setFontSize(size);
    widget.setColor(color);
    widget.setStyle(style);
    return widget;
}

// The target must already have an Image, since the result is used unchecked. `fingerSize` comes to
// 48 * 1280 / 720, about 85.3 units.
void fingerSized(SceneObject& target) {
    target.getComponent<Image>()->setLeastTouchSize(fingerSize);
}

ButtonParts button(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                   const std::string& faceAsset, const std::string& caption, Color faceTint) {
    SceneObject& object = box(scene, parent, name, position, size);
    panel(object, Color::clear()); // takes the touch; the face draws
    SceneObject& face = area(scene, object, "Cara", {0, 0, 1, 1});
    Image& faceImage = picture(face, faceAsset, faceTint);
    // The face moves when pressed, so touches are left to the still object behind it.
    faceImage.setRaycastTarget(false);
    // Round faces keep their shape; pill faces stretch to the button.
    if (size.x != size.y) stretched(faceImage);
    // Letters take 34% of the button's height, cut to a whole number, but never less than
    // `leastLetters`: a height of 110 gives 37, while 80 would give 27 and is raised to 29. The
    // label hangs from the face, so it moves with it.
    if (!caption.empty())
        label(scene, face, caption, std::max(leastLetters, static_cast<int>(size.y * 0.34f)));
    Button& widget = object.addComponent<Button>();
    // The button's graphic is the visible face, since the image on its own object is clear.
    widget.targetGraphic() = faceImage;
    return {object, widget, face};
}

// Each call adds another player to the object; the clip is only set here, not played.
AudioPlayer& sound(SceneObject& object, const std::string& soundName, float volume) {
    AudioPlayer& player = object.addComponent<AudioPlayer>();
    player.setClip(Sounds::effect(soundName));
    player.setVolume(volume);
    return player;
}

} // namespace kit
