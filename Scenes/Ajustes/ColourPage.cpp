/*
 * Lays the colour page out as one tall sheet behind a masked window: presets, grey and the opening
 * button lie in view, and the sliders with the closing button lie panelDrop lower. The preview
 * square is made first, because the presets and the sliders keep references to it. The colour
 * buttons carry a SettingAppControl and go into one list, which reaches their controls at the end
 * of the build, once it is complete. Slider changes go through SliderColor, which holds all three
 * sliders and the preview.
 */
#include "Scenes/Ajustes/ColourPage.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/SettingsPage.h"
#include "Scripts/Ajustes/ApplyColorManager.h"
#include "Scripts/Ajustes/SettingAppControl.h"
#include "Scripts/Ajustes/SliderColor.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/core/RectTransform.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Slider.h"

#include <array>

using namespace perico;

namespace {

// Every colour button stores the same mark, that the parent chose a colour, so
// that start-up keeps it.
constexpr const char* chosenKey = "usuarioCambioColorFondopantalla";
constexpr const char* chosenValue = "Si";

// The page's window onto its content, and how far the content slides up to show
// the sliders' panel under the colours.
constexpr Vec2 windowCentre{0, -40};
// The content has this same size, so at rest it shows y from -165 to 165. Raised by panelDrop it
// shows -565 to -235, which just holds the sliders at -290, -365 and -440 and the closing button,
// whose lower edge is at -561. A change to the height or to panelDrop has to keep both ranges
// fitting.
constexpr Vec2 windowSize{760, 330};
constexpr float panelDrop = 400;

struct Preset {
    const char* name;
    Color32 colour;
};

// The order counts twice: the index sets the place in the row, and index plus one becomes the
// button's ordenColorSeleccionado. Grey is given 9, so a ninth preset would collide with it and
// also run past the window's right edge.
const std::array<Preset, 8> presets{{
    {"ColorAzulNoche", {26, 35, 126, 255}},
    {"ColorMorado", {74, 20, 140, 255}},
    {"ColorVino", {136, 14, 79, 255}},
    {"ColorNaranja", {191, 54, 12, 255}},
    {"ColorCafe", {78, 52, 46, 255}},
    {"ColorBosque", {27, 94, 32, 255}},
    {"ColorTurquesa", {0, 105, 92, 255}},
    {"ColorCielo", {2, 119, 189, 255}},
}};

// The button stores its own colour cut to bytes: half a step up makes the cut give the byte back.
Color storedAs(Color32 colour) {
    // For 26 this gives 26.5 / 255, which comes back as 26.5 and is cut to 26; a plain 26 / 255
    // could come back a hair under 26 and be cut to 25. A byte of 255 gives slightly more than 1.
    // The preset's own alpha is ignored and the result is opaque.
    return {(colour.r + 0.5f) / 255, (colour.g + 0.5f) / 255, (colour.b + 0.5f) / 255, 1};
}

// References to one button's parts, returned so that the caller can finish the wiring; they last
// as long as the scene object does.
struct ColourButton {
    SceneObject& object;
    Button& button;
    SettingAppControl& control;
};

// A button whose own image is its colour, in the colour section's radio list.
ColourButton addColourButton(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position,
                             Vec2 size, const std::string& asset, Color colour,
                             const std::string& caption = {}) {
    SceneObject& object = kit::box(scene, parent, name, position, size);
    Image& image = kit::picture(object, asset, colour);
    // A square button keeps its picture's proportions, so the 78 by 78 circles stay round; the
    // wide ones let the pill stretch over the whole box.
    image.setPreserveAspect(size.x == size.y);
    // The letters take 0.4 of the height, so 80 gives size 32 and 72 gives 28 after the cut. The
    // label takes no touches, which leaves them to the button's image.
    if (!caption.empty())
        kit::label(scene, object, caption, static_cast<int>(size.y * 0.4f), kit::colors::paper)
            .setRaycastTarget(false);
    Button& button = object.addComponent<Button>();
    button.targetGraphic() = image;
    kit::sound(object, "boton", 0.4f);
    auto& control = object.addComponent<SettingAppControl>();
    control.keyToSave = chosenKey;
    control.dataToSave = chosenValue;
    control.seccionCambiarColorFondo = true;
    // Added before the listeners of addPresets, because the preview reads the colour again and
    // needs this button's choice stored by then.
    button.addListener(Ref<SettingAppControl>(control), &SettingAppControl::ToggleListButton);
    return {object, button, control};
}

// The heading's square shows the chosen colour; the presets have it read the colour again.
Image& addPreview(Scene& scene, SceneObject& card) {
    // Its lower edge is at 142 and the window's top at 125, so the square sits on the card above
    // the window and stays put while the content slides.
    SceneObject& square =
        kit::box(scene, card, "MuestraColor", {SettingsPage::cardSize.x / 2 - 80, 174}, {64, 64});
    Image& image = kit::picture(square, "formas/tarjeta.svg");
    image.setPreserveAspect(false);
    image.setRaycastTarget(false);
    auto& colour = square.addComponent<ApplyColorManager>();
    colour.colorPorUsuario = true;
    colour.cambiarcolorImagenUI = true;
    return image;
}

void addPresets(Scene& scene, SceneObject& content, ApplyColorManager& preview,
                std::vector<Ref<SceneObject>>& list) {
    for (std::size_t i = 0; i < presets.size(); ++i) {
        // Runs from -315 to 315 in steps of 90, which leaves 12 units between circles 78 wide.
        const float x = -315 + 90 * static_cast<float>(i);
        ColourButton b = addColourButton(scene, content, presets[i].name, {x, 70}, {78, 78},
                                         "formas/circulo.svg", storedAs(presets[i].colour));
        b.control.ordenColorSeleccionado = static_cast<std::int32_t>(i + 1);
        b.button.addListener(Ref<ApplyColorManager>(preview), &ApplyColorManager::CambiaColorObjeto);
        list.emplace_back(b.object);
    }
    ColourButton grey =
        addColourButton(scene, content, "ColorDeSiempre", {-190, -60}, {330, 80}, "botones/boton.svg",
                        storedAs(ClavesGuardado::colorAusente), "Gris de siempre");
    // Follows the presets' 1 to 8, so the nine colours have different numbers.
    grey.control.ordenColorSeleccionado = 9;
    grey.button.addListener(Ref<ApplyColorManager>(preview), &ApplyColorManager::CambiaColorObjeto);
    list.emplace_back(grey.object);
}

struct Channel {
    const char* name;
    const char* caption;
    Color colour;
};

// A slider of 0 to 255 in whole steps.
Slider& addSlider(Scene& scene, SceneObject& content, const Channel& channel, float y, SliderColor*& colour) {
    SettingsPage::SliderParts parts =
        SettingsPage::slider(scene, content, channel.name, channel.caption, channel.colour, y, 255);
    // Handed back through the parameter, because addSliders can complete it only when all three
    // sliders exist.
    colour = &parts.slider.sceneObject().addComponent<SliderColor>();
    colour->ValorDelSlider = parts.value;
    return parts.slider;
}

void addSliders(Scene& scene, SceneObject& content, Image& preview) {
    const Channel channels[] = {
        {"SliderRojo", "Rojo", {0.9f, 0.2f, 0.2f, 1}},
        {"SliderVerde", "Verde", {0.2f, 0.75f, 0.3f, 1}},
        {"SliderAzul", "Azul", {0.2f, 0.4f, 0.95f, 1}},
    };
    std::vector<Ref<Slider>> sliders;
    std::vector<SliderColor*> colours;
    for (std::size_t i = 0; i < 3; ++i) {
        SliderColor* colour = nullptr;
        sliders.emplace_back(
            addSlider(scene, content, channels[i], -panelDrop + 110 - 75 * static_cast<float>(i), colour));
        colours.push_back(colour);
    }
    // A second pass, since each SliderColor needs the full list, in the order red, green, blue.
    // Moving one slider then lets its SliderColor work out the colour from all three.
    for (std::size_t i = 0; i < 3; ++i) {
        colours[i]->sliders = sliders;
        colours[i]->cuadroConElColor = preview;
        sliders[i]->onValueChanged().add(Ref<SliderColor>(colours[i]), &SliderColor::asignaColorSlider);
    }
}

// The two panel buttons hand over to each other; the closing one waits switched off.
void addPanelButtons(Scene& scene, SceneObject& content, const SteppedStrip::Parts& strip,
                     std::vector<Ref<SceneObject>>& list) {
    ColourButton open = addColourButton(scene, content, "ButtonMiColor", {190, -60}, {330, 80},
                                        "botones/boton.svg", kit::colors::sky, "Elegir mi color");
    ColourButton close = addColourButton(scene, content, "ButtonListoColor", {0, -panelDrop - 125}, {260, 72},
                                         "botones/boton.svg", kit::colors::grass, "¡Listo!");
    open.control.ordenColorSeleccionado = SettingAppControl::abreColorPersonalizado;
    close.control.ordenColorSeleccionado = SettingAppControl::cierraColorPersonalizado;
    // Both controls get the same content, strip view and two positions, 0 and panelDrop, and each
    // knows the pair, itself included, so either can switch the other.
    for (SettingAppControl* control : {&open.control, &close.control}) {
        control->ContentScrollView = content;
        control->scrollView = strip.view;
        control->posInicioCustomColor = 0;
        control->posFinalCustomColor = panelDrop;
        control->apareceCustomColor = open.control;
        control->ocultaCustomColor = close.control;
    }
    // This disables the control component, not the button's object, which lies at y -525, below
    // the window, until the content is raised.
    close.control.setEnabled(false);
    list.emplace_back(open.object);
    list.emplace_back(close.object);
}

} // namespace

void ColourPage::build(Scene& scene, const SteppedStrip::Parts& strip, int step) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaColor", step, "Color de fondo");
    Image& preview = addPreview(scene, card);
    SceneObject& window = kit::box(scene, card, "VentanaColor", windowCentre, windowSize);
    window.addComponent<RectMask>();
    SceneObject& content = kit::box(scene, window, "ContenidoColor", {0, 0}, windowSize);

    std::vector<Ref<SceneObject>> list;
    // The pointer is used unchecked because addPreview has just added this component to the
    // square.
    addPresets(scene, content, *preview.sceneObject().getComponent<ApplyColorManager>(), list);
    addPanelButtons(scene, content, strip, list);
    addSliders(scene, content, preview);
    // Must come after both calls that fill the list. Its 11 entries are eight presets, grey and
    // the two panel buttons; a button added to it needs a SettingAppControl, as the lookup is not
    // checked.
    for (const Ref<SceneObject>& button : list)
        button->getComponent<SettingAppControl>()->toggleListButtons = list;
}
