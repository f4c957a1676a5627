#pragma once

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/SteppedStrip.h"

#include <string>
#include <vector>

namespace perico {
class Slider;
}
class SettingAppControl;

// A page of a stepped strip of settings ("Ajustes", the parents' area): a white
// card with its heading in a band of the app's colour, and the choices a parent
// makes on it, each stored under its key.
class SettingsPage {
  public:
    static constexpr perico::Vec2 cardSize{800, 440};
    // A choice row's caption: its width, and how far its left edge lies left of the card's centre.
    static constexpr float rowCaptionWidth = 130, rowLeft = 370;

    struct Option {
        const char* name;    // the button's object name
        const char* caption; // what a parent reads
        const char* value;   // the value it stores
        perico::Text::Style style = perico::Text::Style::Bold;
    };

    // The stepped strip the pages stand on, spaced by the width the screen shows.
    static SteppedStrip::Parts strip(perico::Scene& scene, perico::SceneObject& parent,
                                     const std::string& name, int pages, const std::string& storageKey);

    // The card of page `step`, with its heading.
    static perico::SceneObject& build(perico::Scene& scene, const SteppedStrip::Parts& strip,
                                      const std::string& name, int step, const std::string& heading);
    // A taller card for a page that needs the room, its top where the others' could
    // stand at most: below the corner buttons of a 16:9 screen, where a neighbour peeks.
    static perico::SceneObject& buildTall(perico::Scene& scene, const SteppedStrip::Parts& strip,
                                          const std::string& name, int step, const std::string& heading,
                                          float height);

    // A radio list of wide buttons one under the other from `top`, each with a star
    // that marks the stored choice.
    static std::vector<SettingAppControl*> radioList(perico::Scene& scene, perico::SceneObject& card,
                                                     const std::string& key,
                                                     const std::vector<Option>& options, float top,
                                                     float spacing);
    // The same side by side in one row at `y`, each button of `size`, their
    // middles `spacing` apart.
    static std::vector<SettingAppControl*> radioRow(perico::Scene& scene, perico::SceneObject& card,
                                                    const std::string& key,
                                                    const std::vector<Option>& options, float y,
                                                    perico::Vec2 size, float spacing);
    // A row of up to three small buttons of one choice at `y`, its caption at the left.
    static std::vector<SettingAppControl*> choiceRow(perico::Scene& scene, perico::SceneObject& card,
                                                     const std::string& key, const std::string& caption,
                                                     const std::vector<Option>& options, float y);
    // A check box: ticked stores `option.value`, cleared stores "Null".
    static SettingAppControl& checkBox(perico::Scene& scene, perico::SceneObject& card,
                                       const std::string& key, const Option& option, perico::Vec2 position);
    struct SliderParts {
        perico::Slider& slider;
        perico::Text& value; // right of the slider, for its behaviour to fill
    };
    // A slider of 0 to `maximum` in whole steps at `y`, its caption at the left.
    static SliderParts slider(perico::Scene& scene, perico::SceneObject& parent, const std::string& name,
                              const std::string& caption, perico::Color fill, float y, float maximum);
    // A note for the parent, in plain letters.
    static void note(perico::Scene& scene, perico::SceneObject& card, const std::string& text, float y);
};
