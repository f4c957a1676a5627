#pragma once

#include "platform/core/Scene.h"

#include <string>

namespace perico {
class AudioPlayer;
class Text;
} // namespace perico

// A syllable written large on a card or a slot, and the syllable's built-in voice.
// The text follows the stored letter case, as all lesson text does.
class SyllableCard {
  public:
    // A square card of `size` units with its centre at `position`; `asset` is its shape.
    static perico::SceneObject& build(perico::Scene& scene, perico::SceneObject& parent,
                                      const std::string& name, perico::Vec2 position, float size,
                                      const std::string& asset);
    static perico::Text& write(perico::Scene& scene, perico::SceneObject& card, const std::string& syllable,
                               float cardSize);
    static perico::AudioPlayer& voice(perico::SceneObject& card, const std::string& syllable);
    static int fontSize(float cardSize, const std::string& syllable);
};
