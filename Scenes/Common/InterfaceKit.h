#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

namespace perico {
class Image;
class Button;
class AudioPlayer;
} // namespace perico

// The pieces every scene builder lays out with: canvases, panels, pictures,
// labels and buttons, sized in interface units of the app's 1280 x 720 design.
// Layouts are made for landscape screens from 4:3 to 21:9; portrait and other
// shapes narrower than 4:3 show the 4:3 layout letterboxed, a rule kept by the
// hosts (platform/host/Letterbox), so no layout here handles them.
namespace kit {

inline constexpr perico::Vec2 referenceResolution{1280, 720};

// A child's fingertip (48 px of a 720 px side) and the smallest letters (16 px) in
// interface units where they come out smallest: a window narrower than 4:3 shows
// the whole 1280 units across its shorter side.
inline constexpr float fingerSize = 48 * referenceResolution.x / referenceResolution.y;
inline constexpr int leastLetters = 29;

// How far above its place a full-screen panel waits out of sight: more than the
// tallest interface (960 units, on 4:3), or its lower edge stays on screen as a
// band over the top of the scene.
inline constexpr float aboveTheScreen = 1100;

// The app's palette.
namespace colors {
inline constexpr perico::Color sky{0.36f, 0.70f, 0.95f, 1};
inline constexpr perico::Color night{0.10f, 0.12f, 0.30f, 1};
// Ten lively colours, bright enough to cheer and dark enough for white letters,
// each unlike its neighbours: syllable buttons, tables.
inline constexpr std::array<perico::Color, 10> lively{{
    {0.89f, 0.30f, 0.30f, 1},
    {0.20f, 0.50f, 0.88f, 1},
    {0.20f, 0.62f, 0.34f, 1},
    {0.85f, 0.40f, 0.05f, 1},
    {0.58f, 0.34f, 0.82f, 1},
    {0.10f, 0.60f, 0.66f, 1},
    {0.88f, 0.33f, 0.58f, 1},
    {0.42f, 0.56f, 0.14f, 1},
    {0.30f, 0.38f, 0.80f, 1},
    {0.78f, 0.42f, 0.18f, 1},
}};
// A deeper sky that white and sun-yellow text stay readable on.
inline constexpr perico::Color deepSky{0.08f, 0.40f, 0.75f, 1};
inline constexpr perico::Color grass{0.40f, 0.75f, 0.35f, 1};
inline constexpr perico::Color sun{1.0f, 0.78f, 0.10f, 1};
inline constexpr perico::Color ink{0.22f, 0.15f, 0.08f, 1};
inline constexpr perico::Color paper{1, 1, 1, 1};
inline constexpr perico::Color shade{0, 0, 0, 0.45f};
} // namespace colors

// Canvases drawn over the scenes' own, lowest first: the tutorials' panels, then a
// hint that must stay readable beside a tutorial's hand.
namespace canvasOrder {
inline constexpr int help = 90;
inline constexpr int hintOverHelp = help + 5;
} // namespace canvasOrder

// A screen canvas with the interface scaler.
perico::SceneObject& canvas(perico::Scene& scene, const std::string& name, int sortingOrder = 0);

// An interface object stretched over `area` of its parent (fractions: x, y, width, height).
perico::SceneObject& area(perico::Scene& scene, perico::SceneObject& parent, const std::string& name,
                          perico::Rect fractions);
// An interface object of `size` units with its centre at `position` from the parent's centre.
perico::SceneObject& box(perico::Scene& scene, perico::SceneObject& parent, const std::string& name,
                         perico::Vec2 position, perico::Vec2 size);
// A box whose centre stays at `position` from a point of its parent's edge (`anchor`,
// fractions): a title pinned to the top or a hint to the bottom, on tall and short screens.
perico::SceneObject& pinned(perico::Scene& scene, perico::SceneObject& parent, const std::string& name,
                            perico::Vec2 anchor, perico::Vec2 position, perico::Vec2 size);

// The height every landscape screen keeps (20:9): a layout within it needs no more.
inline constexpr float keptHeight = 576;
// A box of `size` at its parent's centre that shrinks, children and all, where its
// parent is smaller (a short, wide screen), so that a tall board stays whole.
perico::SceneObject& fitted(perico::Scene& scene, perico::SceneObject& parent, const std::string& name,
                            perico::Vec2 size = {referenceResolution.x, keptHeight});

perico::Image& panel(perico::SceneObject& object, perico::Color color);
perico::Image& picture(perico::SceneObject& object, const std::string& asset,
                       perico::Color tint = colors::paper);
// The white rounded card stretched over the whole object (tinted if asked).
perico::Image& card(perico::SceneObject& object, perico::Color tint = colors::paper);
// Stretches an image's picture over its object. The kit's rounded shapes are sliced
// so that their corners stay round at every size: a card's or a slot's as drawn at
// their own size, a pill's as its height would draw the whole pill.
perico::Image& stretched(perico::Image& image);
perico::Text& label(perico::Scene& scene, perico::SceneObject& parent, const std::string& text, int size,
                    perico::Color color = colors::ink, perico::Text::Style style = perico::Text::Style::Bold);
// Lets a small or thin place to touch (its own picture or clear area) take a whole
// fingertip around it, its drawing kept: `fingerSize` of its own units.
void fingerSized(perico::SceneObject& target);

// A round or pill button: the object takes the press (an invisible hit area), its
// child "Cara" is the face that moves when pressed.
struct ButtonParts {
    perico::SceneObject& object;
    perico::Button& button;
    perico::SceneObject& face;
};
ButtonParts button(perico::Scene& scene, perico::SceneObject& parent, const std::string& name,
                   perico::Vec2 position, perico::Vec2 size, const std::string& faceAsset,
                   const std::string& caption = {}, perico::Color faceTint = colors::paper);

// An audio player with one of the generated sounds ("boton", "toque", "acierto", ...).
perico::AudioPlayer& sound(perico::SceneObject& object, const std::string& soundName, float volume = 1);

} // namespace kit
