/*
 * Builds the pages of a settings strip and the controls on them. A page is a rounded card in a
 * slot of the strip, and strip() gives the spacing behaviour the same card measures that the pages
 * are built with. Every choice, in a list, in a row or as a switch, goes through addOption, which
 * ties a button to a storage key, a value and a star. The public methods differ only in where they
 * place the buttons, which look they use and whether the choices exclude each other.
 */
#include "Scenes/Common/SettingsPage.h"

#include "Scenes/Common/FittedBoard.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/RoundedPanel.h"
#include "Scripts/Ajustes/ApplyColorManager.h"
#include "Scripts/Ajustes/EspaciadoDePaginas.h"
#include "Scripts/Ajustes/SettingAppControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <functional>

using namespace perico;

namespace {

// Also handed to the spacing behaviour in strip(), so cards and spacing move together.
constexpr Vec2 cardOffset{0, -30};
constexpr float roomForTitle = 100; // the scene's title, from the top edge
// On a 16:9 screen the next page shows this much at the side.
constexpr float peek = 140;
// The back button's corner, from the top edge down (NavigationButton::back), and a finger's margin.
constexpr float cornerBand = 125 + 12;
const Color optionTint{0.93f, 0.95f, 1, 1};

// How a choice's button is laid out: its size, its star's centre and side, its caption's box and letters.
struct OptionLook {
    Vec2 size;
    Vec2 starAt;
    float starSide;
    Vec2 captionAt, captionSize;
    int fontSize;
};
// The star spans -261 to -211 and the caption -180 to 240, so a long caption stays clear of the
// star.
constexpr OptionLook wideOption{{560, 72}, {-560.0f / 2 + 44, 0}, 50, {30, 0}, {560 - 140, 72}, 32};
constexpr OptionLook rowOption{{190, 64}, {-190.0f / 2 + 26, 0}, 34, {16, 0}, {190 - 64, 64}, 24};

// A short choice among several in a row: its star in the top right corner, over
// the caption's middle line.
constexpr OptionLook cornerStarOption(Vec2 size) {
    // Whatever the size, the star ends 6 units from the right edge and 4 from the top: 22 and 20
    // less half its side of 32.
    return {size, {size.x / 2 - 22, size.y / 2 - 20}, 32, {0, -10}, {size.x - 16, size.y - 36}, 28};
}

// The star left of a choice's caption shows while it is the stored one; a switch
// shows its off state too, an unlit star under it.
SceneObject& addCheckmark(Scene& scene, SceneObject& face, bool showsOff, const OptionLook& look) {
    const Vec2 side{look.starSide, look.starSide};
    if (showsOff) {
        // Made before the lit star and in the same place, so the lit one covers it when shown.
        SceneObject& off = kit::box(scene, face, "CheckmarkApagado", look.starAt, side);
        kit::picture(off, "premios/estrella-apagada.svg").setRaycastTarget(false);
    }
    SceneObject& mark = kit::box(scene, face, "Checkmark", look.starAt, side);
    kit::picture(mark, "premios/estrella.svg").setRaycastTarget(false);
    // Dark until the control finds that its choice is the stored one.
    mark.setActive(false);
    return mark;
}

// Builds one choice. The method given as `press` decides both what a touch does and the look: with
// ToggleButton the choice is a switch and gets the unlit star, with ToggleListButton it does not.
SettingAppControl& addOption(Scene& scene, SceneObject& card, const std::string& key,
                             const SettingsPage::Option& option, Vec2 position,
                             void (SettingAppControl::*press)(), const OptionLook& look = wideOption) {
    kit::ButtonParts parts =
        kit::button(scene, card, option.name, position, look.size, "botones/boton.svg", "", optionTint);
    NavigationButton::pressable(parts);
    SceneObject& caption = kit::box(scene, parts.face, "Leyenda", look.captionAt, look.captionSize);
    kit::label(scene, caption, option.caption, look.fontSize, kit::colors::ink, option.style)
        .setRaycastTarget(false);
    auto& control = parts.object.addComponent<SettingAppControl>();
    control.checkmarkToggle =
        addCheckmark(scene, parts.face, press == &SettingAppControl::ToggleButton, look);
    control.keyToSave = key;
    control.dataToSave = option.value;
    parts.button.addListener(Ref<SettingAppControl>(control), press);
    return control;
}

} // namespace

SteppedStrip::Parts SettingsPage::strip(Scene& scene, SceneObject& parent, const std::string& name, int pages,
                                        const std::string& storageKey) {
    SteppedStrip::Parts strip = SteppedStrip::build(scene, parent, name, pages, storageKey);
    auto& spacing = strip.view.addComponent<EspaciadoDePaginas>();
    spacing.tamanoPagina = cardSize;
    spacing.centroPagina = cardOffset.y;
    spacing.asoma = peek;
    spacing.bandaDeEsquinas = cornerBand;
    spacing.altoDeDiseno = kit::referenceResolution.y;
    return strip;
}

namespace {

// Shared by normal and tall pages, which differ only in size and offset.
SceneObject& pageCard(Scene& scene, const SteppedStrip::Parts& strip, const std::string& name, int step,
                      const std::string& heading, Vec2 size, Vec2 offset) {
    SceneObject& card = SteppedStrip::slot(scene, strip, name, step, size, offset);
    // Below the title, whole on a short screen; its options and notes keep their size on a tall one.
    FittedBoard::card(card, roomForTitle);
    FittedBoard::growsWhenTaller(card);
    // Laid before the heading band, so that it stays behind the band and everything the caller
    // adds later.
    RoundedPanel::fill(scene, card, 40, kit::colors::paper);
    // The band is 62 high and centred 46 below the card's top: it starts 15 units down and ends at
    // 77, where free room for options begins.
    SceneObject& band = kit::box(scene, card, "Cabecera", {0, size.y / 2 - 46}, {size.x - 40, 62});
    kit::card(band).setRaycastTarget(false);
    auto& colour = band.addComponent<ApplyColorManager>();
    colour.appDefaultColorDark = true;
    colour.cambiarcolorImagenUI = true;
    kit::label(scene, band, heading, 36, kit::colors::paper).setRaycastTarget(false);
    return card;
}

} // namespace

SceneObject& SettingsPage::build(Scene& scene, const SteppedStrip::Parts& strip, const std::string& name,
                                 int step, const std::string& heading) {
    return pageCard(scene, strip, name, step, heading, cardSize, cardOffset);
}

SceneObject& SettingsPage::buildTall(Scene& scene, const SteppedStrip::Parts& strip, const std::string& name,
                                     int step, const std::string& heading, float height) {
    const float top = cardOffset.y + cardSize.y / 2;
    return pageCard(scene, strip, name, step, heading, {cardSize.x, height},
                    {cardOffset.x, top - height / 2});
}

namespace {

// The buttons of one choice, each at its place; a press unmarks the others.
std::vector<SettingAppControl*> choiceList(Scene& scene, SceneObject& card, const std::string& key,
                                           const std::vector<SettingsPage::Option>& options,
                                           const std::function<Vec2(std::size_t)>& placeOf,
                                           const OptionLook& look) {
    // The returned pointers refer to components that belong to the scene's objects; the caller
    // does not delete them.
    std::vector<SettingAppControl*> controls;
    std::vector<Ref<SceneObject>> objects;
    for (std::size_t i = 0; i < options.size(); ++i) {
        SettingAppControl& control =
            addOption(scene, card, key, options[i], placeOf(i), &SettingAppControl::ToggleListButton, look);
        controls.push_back(&control);
        objects.emplace_back(control.sceneObject());
    }
    // A second pass, because each button needs the complete group and the later ones do not exist
    // while the first is being built. The group includes the button itself.
    for (SettingAppControl* control : controls)
        control->toggleListButtons = objects;
    return controls;
}

} // namespace

std::vector<SettingAppControl*> SettingsPage::radioList(Scene& scene, SceneObject& card,
                                                        const std::string& key,
                                                        const std::vector<Option>& options, float top,
                                                        float spacing) {
    return choiceList(
        scene, card, key, options,
        [&](std::size_t i) {
            // Downwards from `top`: with 100 and a spacing of 90 the choices sit at 100, 10 and
            // -80.
            return Vec2{0, top - spacing * static_cast<float>(i)};
        },
        wideOption);
}

std::vector<SettingAppControl*> SettingsPage::radioRow(Scene& scene, SceneObject& card,
                                                       const std::string& key,
                                                       const std::vector<Option>& options, float y, Vec2 size,
                                                       float spacing) {
    // Centres the row on the card: three choices 210 apart start at -210 and stand at -210, 0 and
    // 210; a single one stands at 0.
    const float left = -spacing * static_cast<float>(options.size() - 1) / 2;
    return choiceList(
        scene, card, key, options,
        [&](std::size_t i) {
            return Vec2{left + spacing * static_cast<float>(i), y};
        },
        cornerStarOption(size));
}

// A caption on the left with its choices after it, starting from a fixed edge, so that rows with
// different numbers of choices line up.
std::vector<SettingAppControl*> SettingsPage::choiceRow(Scene& scene, SceneObject& card,
                                                        const std::string& key, const std::string& caption,
                                                        const std::vector<Option>& options, float y) {
    SceneObject& name = kit::box(scene, card, "Fila" + key, {-rowLeft + rowCaptionWidth / 2, y},
                                 {rowCaptionWidth, rowOption.size.y});
    kit::label(scene, name, caption, 28).setRaycastTarget(false);
    // The caption's box ends at -rowLeft + rowCaptionWidth; 14 units later the first button
    // begins, and half its width gives its centre. The next ones follow every 198 units, 190 of
    // button and 8 of gap.
    const float first = -rowLeft + rowCaptionWidth + 14 + rowOption.size.x / 2;
    return choiceList(
        scene, card, key, options,
        [&](std::size_t i) {
            return Vec2{first + (rowOption.size.x + 8) * static_cast<float>(i), y};
        },
        rowOption);
}

// A switch on its own: it joins no group, so a press leaves other choices alone.
SettingAppControl& SettingsPage::checkBox(Scene& scene, SceneObject& card, const std::string& key,
                                          const Option& option, Vec2 position) {
    return addOption(scene, card, key, option, position, &SettingAppControl::ToggleButton);
}

SettingsPage::SliderParts SettingsPage::slider(Scene& scene, SceneObject& parent, const std::string& name,
                                               const std::string& caption, Color fill, float y,
                                               float maximum) {
    // Across the 700 units of the row, the caption spans -350 to -210, the track -180 to 220 and
    // the value 240 to 340. Widening one means moving the others.
    SceneObject& row = kit::box(scene, parent, "Fila" + name, {0, y}, {700, 60});
    SceneObject& label = kit::box(scene, row, "Nombre", {-280, 0}, {140, 60});
    kit::label(scene, label, caption, 30).setRaycastTarget(false);

    SceneObject& object = kit::box(scene, row, name, {20, 0}, {400, 34});
    kit::stretched(kit::picture(object, "botones/boton-desactivado.svg", {0.8f, 0.82f, 0.88f, 1}));
    SceneObject& fillArea = kit::area(scene, object, "Fill Area", {0, 0, 1, 1});
    SceneObject& filled = kit::area(scene, fillArea, "Fill", {0, 0, 1, 1});
    kit::stretched(kit::picture(filled, "botones/boton.svg", fill));
    // Fill and handle let touches through, so that they land on the track, whose object carries
    // the Slider.
    filled.getComponent<Image>()->setRaycastTarget(false);
    SceneObject& handleArea = kit::area(scene, object, "Handle Slide Area", {0, 0, 1, 1});
    SceneObject& handle = kit::box(scene, handleArea, "Handle", {0, 0}, {50, 50});
    kit::picture(handle, "formas/circulo.svg", kit::colors::sun).setRaycastTarget(false);
    Slider& control = object.addComponent<Slider>();
    control.setMaxValue(maximum);
    control.setWholeNumbers(true);
    control.setFill(filled);
    control.setHandle(handle);

    SceneObject& value = kit::box(scene, row, "Valor", {290, 0}, {100, 60});
    // Starts empty; the text is returned with the slider so that the caller can write the value
    // into it.
    Text& text = kit::label(scene, value, "", 30);
    text.setRaycastTarget(false);
    return {control, text};
}

void SettingsPage::note(Scene& scene, SceneObject& card, const std::string& text, float y) {
    // Leaves 60 units free on each side of a card of normal width; `y` is the centre of the 90
    // units of height.
    SceneObject& box = kit::box(scene, card, "Nota", {0, y}, {cardSize.x - 120, 90});
    kit::label(scene, box, text, 26, kit::colors::ink, Text::Style::Normal).setRaycastTarget(false);
}
