#include "tests/layout/LayoutFaults.h"

#include "Scripts/AyudaUsarAppUsuario/controlTextosDeAyudaUsarApp.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/FontCache.h"
#include "platform/render/TextRaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace perico::test {

namespace {

constexpr float slack = 1.5f; // pixels of rounding a glyph or an edge may stray by
// What a finger needs around a place it must reach, as a share of the screen's
// shorter side: from the screen's edges, and from any picture or text beside it.
constexpr float edgeShare = 0.01f;
constexpr float gapShare = 0.004f;
// A child's fingertip and the smallest readable letters, in pixels of a 1280x720 window.
constexpr float referenceShorter = 720;
constexpr float fingerAtReference = 48;
constexpr float letterAtReference = 16;

std::string pathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* up = object.parent(); up; up = up->parent())
        path = up->name() + "/" + path;
    return path;
}

std::string describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << std::lround(r.x) << ", " << std::lround(r.y) << ") " << std::lround(r.width) << "x"
        << std::lround(r.height);
    return out.str();
}

Rect bounds(const Vec2* points, int count) {
    Vec2 lo = points[0], hi = points[0];
    for (int i = 1; i < count; ++i) {
        lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
        hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect screenRect(const SceneObject& object) {
    Vec2 corners[4];
    object.rect().worldCorners(corners);
    return bounds(corners, 4);
}

// Where a place to touch takes touches on the screen: its rectangle, or the larger
// area its widget was given for a fingertip.
Rect touchRect(const SceneObject& object) {
    const Graphic* own = object.getComponent<Graphic>();
    if (!own || !own->raycastTarget()) return screenRect(object);
    const Rect area = own->touchArea();
    const Affine2D matrix = object.rect().worldMatrix();
    const Vec2 corners[4] = {matrix.apply({area.x, area.y}), matrix.apply({area.x, area.max().y}),
                             matrix.apply(area.max()), matrix.apply({area.max().x, area.y})};
    return bounds(corners, 4);
}

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.max().x, b.max().x), y1 = std::min(a.max().y, b.max().y);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.max().x <= outer.max().x + slack && inner.max().y <= outer.max().y + slack;
}

// The part of the object a masked view leaves visible; the whole when no mask clips it.
std::optional<Rect> visiblePart(const SceneObject& object) {
    Rect whole = screenRect(object);
    std::optional<Rect> clip = RectMask::clipFor(object);
    return clip ? intersection(whole, *clip) : std::optional<Rect>(whole);
}

// The box the glyphs cover on the screen, placed as the renderer places the text's
// picture: wrapped to the rectangle's width, aligned inside it. None for no glyphs.
std::optional<Rect> glyphBox(FontCache& fonts, const Text& text, const RectTransform& rect) {
    const Affine2D toScreen = rect.worldMatrix();
    const Vec2 scale = toScreen.axisScale();
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scale.y));
    if (text.text().empty() || text.drawColor().a <= 0 || pixelSize < 2 || scale.x <= 0) return std::nullopt;
    const Rect area = rect.rect();
    const int index = static_cast<int>(text.alignment());
    const Vec2 align{static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
    const int wrap = std::max(1, static_cast<int>(std::floor(area.width * scale.x)));
    SDL_Surface* drawn = TextRaster::render(fonts, text.text(), text.face(), pixelSize, wrap, align.x);
    if (!drawn) return std::nullopt;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!pixels) return std::nullopt;
    int left = pixels->w, right = -1, top = pixels->h, bottom = -1;
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
        for (int x = 0; x < pixels->w; ++x)
            if (row[x * 4 + 3] >= 96) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    const Vec2 size{static_cast<float>(pixels->w) / scale.x, static_cast<float>(pixels->h) / scale.y};
    const float height = static_cast<float>(pixels->h);
    SDL_FreeSurface(pixels);
    if (right < 0) return std::nullopt;
    const Vec2 origin{area.x + (area.width - size.x) * align.x, area.y + (area.height - size.y) * align.y};
    const Vec2 ink[2] = {toScreen.apply({origin.x + static_cast<float>(left) / scale.x,
                                         origin.y + (height - bottom - 1) / scale.y}),
                         toScreen.apply({origin.x + static_cast<float>(right + 1) / scale.x,
                                         origin.y + (height - top) / scale.y})};
    return bounds(ink, 2);
}

// What the check needs to know of the screen as it stands.
struct Screen {
    Rect area;
    const UiSystem& ui;
    std::vector<Graphic*> drawn;                         // in drawing order
    std::map<const SceneObject*, std::size_t> drawOrder; // each widget's place in the drawing
    std::vector<std::pair<std::size_t, Rect>> blockers;  // widgets that take touches, by place
    std::vector<const SceneObject*> hands;               // a tutorial's pointing hands, over what they show
    float finger = 0;                                    // the smallest place to touch, in pixels
    float letter = 0;                                    // the smallest letters
};

bool onScreen(const Screen& screen, const SceneObject& object) {
    return intersection(screenRect(object), screen.area).has_value();
}

// Scroll content may stand cut at the screen's edges and scrolled far off it.
bool inScrollContent(const SceneObject& object) {
    for (const SceneObject* up = object.parent(); up; up = up->parent())
        if (up->getComponent<ScrollView>()) return true;
    return false;
}

// Whether what is seen of an object lies on the screen, but for the way its content
// scrolls: a strip that scrolls sideways is still cut by neither the top nor the bottom.
bool onScreenAcrossScrolling(const Rect& seen, const Rect& area, const SceneObject& object) {
    bool sideways = false, upDown = false;
    for (const SceneObject* up = object.parent(); up; up = up->parent())
        if (const ScrollView* view = up->getComponent<ScrollView>()) {
            sideways = sideways || view->horizontal();
            upDown = upDown || view->vertical();
        }
    const bool across = seen.x >= area.x - slack && seen.max().x <= area.max().x + slack;
    const bool along = seen.y >= area.y - slack && seen.max().y <= area.max().y + slack;
    return (sideways || across) && (upDown || along);
}

// Inside a panel that waits wholly off the screen (a closed menu, the overlay's message).
// A corner's empty anchor area is no panel.
bool parked(const Screen& screen, const SceneObject& object) {
    for (const SceneObject* up = object.parent(); up && up->parent(); up = up->parent()) {
        if (!up->rectTransform()) continue;
        const Rect r = screenRect(*up);
        if (r.width > slack && r.height > slack && !onScreen(screen, *up)) return true;
    }
    return false;
}

// Where the object, or the first of its parts, is drawn.
std::optional<std::size_t> firstDrawn(const Screen& screen, SceneObject& object) {
    std::optional<std::size_t> place;
    object.walk([&](SceneObject& part) {
        if (auto found = screen.drawOrder.find(&part); found != screen.drawOrder.end() && !place)
            place = found->second;
        return !place;
    });
    return place;
}

// A widget drawn above it that takes touches over the whole of it: a veil under a
// notice or a result card, which the child answers before anything under it. A
// widget that covers only part of it is a fault of the layout.
bool underModal(const Screen& screen, SceneObject& object) {
    const Rect whole = visiblePart(object).value_or(screenRect(object));
    const std::optional<std::size_t> place = firstDrawn(screen, object);
    return place && std::any_of(screen.blockers.begin(), screen.blockers.end(), [&](const auto& blocker) {
               return blocker.first > *place && inside(whole, blocker.second);
           });
}

// The topmost solid widget drawn at a point, whether it takes touches or not: what the child sees there.
const SceneObject* seenAt(const Screen& screen, Vec2 point) {
    for (auto it = screen.drawn.rbegin(); it != screen.drawn.rend(); ++it) {
        const SceneObject& object = (*it)->sceneObject();
        if ((*it)->drawColor().a < 0.5f || !object.rectTransform() || dynamic_cast<const Text*>(*it))
            continue;
        if (std::any_of(screen.hands.begin(), screen.hands.end(),
                        [&](const SceneObject* hand) { return &object == hand || object.isChildOf(*hand); }))
            continue;
        if (screenRect(object).contains(point) && RectMask::showsAt(object, point)) return &object;
    }
    return nullptr;
}

// An open list or dialog that takes touches and holds places to touch of its own,
// drawn over part of the button: the child is looking at it, not at what it covers.
bool behindPopup(const Screen& screen, SceneObject& object, const SceneObject& hit) {
    const std::optional<std::size_t> place = firstDrawn(screen, object);
    for (const SceneObject* up = &hit; up && up->parent(); up = up->parent()) {
        const auto* panel = up->getComponent<Image>();
        const auto drawn = screen.drawOrder.find(up);
        if (!panel || !panel->raycastTarget() || drawn == screen.drawOrder.end() || !place ||
            drawn->second < *place || object.isChildOf(*up))
            continue;
        bool holds = false;
        const_cast<SceneObject*>(up)->walk([&](SceneObject& part) {
            holds = holds || (&part != up && part.getComponent<Button>() != nullptr);
            return !holds;
        });
        if (holds) return true;
    }
    return false;
}

bool clearArea(const SceneObject& object) {
    const Graphic* own = object.getComponent<Graphic>();
    return own && own->drawColor().a < 0.02f;
}

void checkButton(const Screen& screen, SceneObject& object, std::vector<std::string>& faults) {
    std::optional<Rect> seen = visiblePart(object);
    // A layer over the whole screen is touched through its parts (the parrot's face), not at set points.
    if (!seen || parked(screen, object) || inside(screen.area, *seen)) return;
    if (!inside(*seen, screen.area)) {
        if (!onScreenAcrossScrolling(*seen, screen.area, object))
            faults.push_back("button " + pathOf(object) + " at " + describe(*seen) + " leaves the screen");
        return;
    }
    if (underModal(screen, object)) return;
    // A button whose face takes no touches is switched off for now.
    if (const Graphic* face = object.getComponent<Graphic>(); face && !face->raycastTarget()) return;
    // Its middle and points near its edges: a panel hanging over part of it counts.
    for (float x : {0.5f, 0.15f, 0.85f})
        for (float y : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point{seen->x + seen->width * x, seen->y + seen->height * y};
            const SceneObject* hit = screen.ui.raycast(point);
            const SceneObject* top = seenAt(screen, point);
            const bool reached = hit && (hit == &object || hit->isChildOf(object));
            // A parent is drawn before its children, so it never hides one; a clear
            // touch area is laid over a picture that is its face.
            if (reached && (!top || top == &object || top->isChildOf(object) || object.isChildOf(*top) ||
                            clearArea(object)))
                continue;
            if (!reached && hit && behindPopup(screen, object, *hit)) return;
            const std::string where = "button " + pathOf(object) + " at " + describe(*seen);
            if (reached)
                faults.push_back(where + " is hidden under " + pathOf(*top));
            else
                faults.push_back(where + " is covered by " +
                                 (hit ? pathOf(*hit) : std::string("nothing that takes touches")));
            return;
        }
}

// Relative luminance of a colour, by the web's contrast rule.
float luminance(const Color& c) {
    auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrast(const Color& a, const Color& b) {
    float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The flat colour a text stands on: the nearest solid panel drawn before it under
// its middle. None where that is a picture (its colours are not flat), where a
// see-through widget lies between (a dimmed key over its board), or nothing.
std::optional<Color> flatColourBehind(const Screen& screen, const SceneObject& object, Vec2 point) {
    auto place = screen.drawOrder.find(&object);
    if (place == screen.drawOrder.end()) return std::nullopt;
    for (std::size_t i = place->second; i-- > 0;) {
        const Graphic* below = screen.drawn[i];
        const SceneObject& owner = below->sceneObject();
        if (dynamic_cast<const Text*>(below) || below->drawColor().a < 0.02f || !owner.rectTransform())
            continue;
        if (!screenRect(owner).contains(point) || !RectMask::showsAt(owner, point)) continue;
        if (below->drawColor().a < 0.9f) return std::nullopt;
        const auto* image = dynamic_cast<const Image*>(below);
        if (!image || image->picture()) return std::nullopt;
        return below->drawColor();
    }
    return std::nullopt;
}

void checkText(const Screen& screen, FontCache& fonts, SceneObject& object, const Text& text,
               std::vector<std::string>& faults) {
    if (parked(screen, object)) return;
    std::optional<Rect> glyphs = glyphBox(fonts, text, object.rect());
    if (!glyphs) return;
    std::optional<Rect> clip = RectMask::clipFor(object);
    if (clip && !intersection(*glyphs, *clip)) return;
    const std::string name = "text " + pathOf(object) + " \"" + text.text() + "\"";
    const Rect own = screenRect(object);
    if (!inside(*glyphs, own))
        faults.push_back(name + ": glyphs " + describe(*glyphs) + " overflow its rectangle " + describe(own));
    else if (!onScreenAcrossScrolling(clip ? *intersection(*glyphs, *clip) : *glyphs, screen.area, object))
        faults.push_back(name + ": glyphs " + describe(*glyphs) + " leave the screen");
    const float pixels = static_cast<float>(text.fontSize()) * object.rect().worldMatrix().axisScale().y;
    if (pixels + 0.5f < screen.letter && !underModal(screen, object))
        faults.push_back(name + ": letters of " + std::to_string(std::lround(pixels)) + " px, under " +
                         std::to_string(std::lround(screen.letter)) + " px");
    // Readable: 4.5:1 against a flat background, 3:1 for large text.
    const Vec2 middle{glyphs->x + glyphs->width / 2, glyphs->y + glyphs->height / 2};
    if (std::optional<Color> behind = flatColourBehind(screen, object, middle)) {
        const float wanted = text.fontSize() >= 24 ? 3.0f : 4.5f;
        const float ratio = contrast(text.drawColor(), *behind);
        if (ratio < wanted) {
            std::ostringstream why;
            why.precision(2);
            why << std::fixed << name << ": contrast " << ratio << ":1 on its background, under " << wanted
                << ":1";
            faults.push_back(why.str());
        }
    }
}

bool coversScreen(const Screen& screen, const Rect& r) {
    return inside(screen.area, r);
}

// A trigger standing on a scrolling list's view, beside its content, senses the
// entries that scroll past it: nothing is dropped on it.
bool senses(const SceneObject& object) {
    const SceneObject* up = object.parent();
    const ScrollView* view = up ? up->getComponent<ScrollView>() : nullptr;
    return view && view->content() != &object;
}

// A place a child touches or drops on: an interactable button or a trigger area
// (a slot). A layer over the whole screen that takes a touch anywhere is not one.
bool touchTarget(const Screen& screen, const SceneObject& object) {
    const Button* button = object.getComponent<Button>();
    const Collider2D* area = object.getComponent<Collider2D>();
    const bool touched = (button && button->isActiveAndEnabled() && button->interactable()) ||
                         (area && area->isActiveAndEnabled() && area->isTrigger() && !senses(object));
    return touched && object.rectTransform() && !coversScreen(screen, screenRect(object));
}

bool partOfTarget(const Screen& screen, const SceneObject& object) {
    for (const SceneObject* up = &object; up; up = up->parent())
        if (touchTarget(screen, *up)) return true;
    return false;
}

Rect grown(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Square to the screen: a turned picture (a wing, a flapping part) is no board.
bool upright(const SceneObject& object) {
    Vec2 corners[4];
    object.rect().worldCorners(corners);
    const Vec2 side = corners[1] - corners[0];
    return std::abs(side.x) < slack || std::abs(side.y) < slack;
}

const SceneObject& rootOf(const SceneObject& object) {
    const SceneObject* up = &object;
    while (up->parent())
        up = up->parent();
    return *up;
}

// A card: a solid, upright picture or panel, smaller than the screen and not itself
// touched, that other pieces are laid out on.
bool isCard(const Screen& screen, const SceneObject& object) {
    const auto* image = object.getComponent<Image>();
    return image && image->isActiveAndEnabled() && image->drawColor().a >= 0.3f && object.rectTransform() &&
           upright(object) && !coversScreen(screen, screenRect(object)) && !touchTarget(screen, object);
}

const SceneObject* cardOf(const Screen& screen, const SceneObject& object) {
    for (const SceneObject* up = object.parent(); up; up = up->parent())
        if (isCard(screen, *up)) return up;
    return nullptr;
}

// What a decoration (a solid picture or panel, or a text's glyphs, that is no part
// of a place to touch) covers on the screen, and the card it lies on.
struct Decoration {
    const SceneObject* object;
    std::size_t place; // in the drawing
    Rect seen;
    bool isText;
    const SceneObject* card;
    bool holdsTargets = false; // a board: places to touch lie wholly on it
};

// Drawn under a veil that takes every touch over it: not in front of the child.
bool veiled(const Screen& screen, std::size_t place, const Rect& seen) {
    return std::any_of(screen.blockers.begin(), screen.blockers.end(), [&](const auto& blocker) {
        return blocker.first > place && inside(seen, blocker.second);
    });
}

// A veil drawn between the two over where they meet: the later one stands on a
// dialog above the earlier.
bool between(const Screen& screen, std::size_t lower, std::size_t upper, const Rect& where) {
    return std::any_of(screen.blockers.begin(), screen.blockers.end(), [&](const auto& blocker) {
        return blocker.first > lower && blocker.first < upper && inside(where, blocker.second);
    });
}

std::vector<Decoration> decorations(const Screen& screen, FontCache& fonts,
                                    const std::vector<SceneObject*>& targets) {
    std::vector<Decoration> found;
    for (std::size_t i = 0; i < screen.drawn.size(); ++i) {
        const Graphic& graphic = *screen.drawn[i];
        const SceneObject& object = graphic.sceneObject();
        if (graphic.drawColor().a < 0.3f || !object.rectTransform() || parked(screen, object) ||
            partOfTarget(screen, object))
            continue;
        std::optional<Rect> seen = visiblePart(object);
        const auto* text = dynamic_cast<const Text*>(&graphic);
        if (text && seen) {
            std::optional<Rect> glyphs = glyphBox(fonts, *text, object.rect());
            std::optional<Rect> clip = RectMask::clipFor(object);
            seen = glyphs && clip ? intersection(*glyphs, *clip) : glyphs;
        }
        if (seen && seen->width > slack && seen->height > slack && !veiled(screen, i, *seen))
            found.push_back({&object, i, *seen, text != nullptr, cardOf(screen, object)});
    }
    for (Decoration& d : found)
        d.holdsTargets = !d.isText && upright(*d.object) &&
                         std::any_of(targets.begin(), targets.end(), [&](SceneObject* target) {
                             const std::optional<std::size_t> place = firstDrawn(screen, *target);
                             return place && *place > d.place && inside(screenRect(*target), d.seen) &&
                                    !clearArea(*target) && &rootOf(*target) == &rootOf(*d.object);
                         });
    return found;
}

// Every place to touch keeps a margin from the screen's edges; a card that holds
// places to touch lies whole on the screen and under no other one; and the pieces
// laid out on one card with it do not touch it.
void checkSpacing(const Screen& screen, const std::vector<Decoration>& around, SceneObject& object,
                  std::vector<std::string>& faults) {
    std::optional<Rect> seen = visiblePart(object);
    if (!seen || parked(screen, object) || underModal(screen, object)) return;
    const float shorter = std::min(screen.area.width, screen.area.height);
    const std::string where = pathOf(object) + " at " + describe(*seen);
    const std::optional<std::size_t> place = firstDrawn(screen, object);
    const float edge = shorter * edgeShare;
    const Rect whole = touchRect(object);
    if (std::min(whole.width, whole.height) + 0.5f < screen.finger) {
        faults.push_back("touch target " + where + " is smaller than " +
                         std::to_string(std::lround(screen.finger)) + " px for a finger");
        return;
    }
    // Scrolled content may stand cut at an edge, but a finger must still reach it.
    if (inScrollContent(object)) return;
    if (!inside(grown(*seen, edge), screen.area)) {
        faults.push_back("touch target " + where + " keeps less than " + std::to_string(std::lround(edge)) +
                         " px from the screen's edge");
        return;
    }
    const Rect room = grown(*seen, shorter * gapShare);
    const SceneObject* card = cardOf(screen, object);
    for (const Decoration& d : around) {
        if (d.object == &object || d.object->isChildOf(object)) continue;
        const std::optional<Rect> meet = intersection(d.seen, room);
        if (!meet || (place && between(screen, d.place, *place, *meet))) continue;
        const bool holds = !d.isText && place && d.place < *place && inside(*seen, d.seen) &&
                           upright(*d.object) && !clearArea(object) && &rootOf(object) == &rootOf(*d.object);
        if (holds && !coversScreen(screen, d.seen) && !inside(d.seen, screen.area)) {
            faults.push_back("card " + pathOf(*d.object) + " at " + describe(d.seen) + " under " + where +
                             " is cut by the screen's edge");
            return;
        }
        // A parent is laid out around its child.
        if (holds || object.isChildOf(*d.object)) continue;
        if (card && d.card == card) {
            faults.push_back((d.isText ? "text " : "picture ") + pathOf(*d.object) + " at " +
                             describe(d.seen) + " touches " + where + " on their card");
            return;
        }
        if (d.holdsTargets) {
            faults.push_back("card " + pathOf(*d.object) + " at " + describe(d.seen) + " overlaps " + where);
            return;
        }
    }
}

// A dialog or board, a card with pictures, texts or places to touch laid on it, lies
// whole on the screen once any of it is on it.
void checkCardsWhole(const Screen& screen, const std::vector<Decoration>& around,
                     std::vector<std::string>& faults) {
    for (const Decoration& d : around) {
        if (d.isText || !isCard(screen, *d.object) || inScrollContent(*d.object) ||
            inside(d.seen, screen.area) || coversScreen(screen, d.seen))
            continue;
        // A board of places to touch is looked at with each of them (checkSpacing).
        if (d.holdsTargets) continue;
        const bool holds = std::any_of(around.begin(), around.end(), [&](const Decoration& part) {
            return part.isText && part.card == d.object;
        });
        if (holds)
            faults.push_back("card " + pathOf(*d.object) + " at " + describe(d.seen) +
                             " is cut by the screen's edge");
    }
}

// A figure: an animated picture built of several pictures (the parrot).
bool isFigure(const SceneObject& object) {
    if (!object.getComponent<AnimationController>() || !object.rectTransform()) return false;
    int pictures = 0;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (object.child(i).getComponent<Image>()) ++pictures;
    return pictures >= 3;
}

// A touch area grown past its drawing for a fingertip takes no touch from another
// place to touch drawn under it: where the two meet, a finger presses the one drawn
// last. (Drawn above it, the other keeps its own touches.)
void checkTouchArea(const Screen& screen, const std::vector<SceneObject*>& targets, SceneObject& object,
                    std::vector<std::string>& faults) {
    const Rect area = touchRect(object);
    if (area.width <= screenRect(object).width + slack && area.height <= screenRect(object).height + slack)
        return;
    const auto drawn = screen.drawOrder.find(&object);
    if (drawn == screen.drawOrder.end() || parked(screen, object) || underModal(screen, object)) return;
    for (SceneObject* other : targets) {
        const auto below = screen.drawOrder.find(other);
        if (other == &object || other->isChildOf(object) || object.isChildOf(*other) ||
            parked(screen, *other) || underModal(screen, *other) || below == screen.drawOrder.end() ||
            below->second > drawn->second)
            continue;
        const std::optional<Rect> meet = intersection(area, touchRect(*other));
        if (meet && meet->width > slack && meet->height > slack) {
            faults.push_back("touch area of " + pathOf(object) + " at " + describe(area) + " reaches over " +
                             pathOf(*other) + " at " + describe(touchRect(*other)));
            return;
        }
    }
}

// A figure the child sees lies whole on the screen: the parrot is never cut. Its own
// box is looked at, not its parts, which swing past it as it talks.
void checkFigure(const Screen& screen, SceneObject& figure, std::vector<std::string>& faults) {
    if (parked(screen, figure) || inScrollContent(figure) || !onScreen(screen, figure)) return;
    const Rect whole = screenRect(figure);
    const std::optional<std::size_t> place = firstDrawn(screen, figure);
    if (!inside(whole, screen.area) && !(place && veiled(screen, *place, whole)))
        faults.push_back("figure " + pathOf(figure) + " at " + describe(whole) +
                         " is cut by the screen's edge");
}

Screen look(Engine& engine, const UiSystem& ui, float windowShorterSide) {
    Screen screen{
        {0, 0, engine.screenSize().x, engine.screenSize().y}, ui, ui.graphicsInDrawOrder(), {}, {}, {}, 0, 0};
    for (SceneObject* canvas : ui.canvases())
        for (auto* step : canvas->getComponentsInChildren<controlTextosDeAyudaUsarApp>())
            if (step->manoAanimar) screen.hands.push_back(step->manoAanimar.get());
    screen.finger = fingerAtReference * windowShorterSide / referenceShorter;
    screen.letter = letterAtReference * windowShorterSide / referenceShorter;
    const std::vector<Graphic*>& drawn = screen.drawn;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const SceneObject& object = drawn[i]->sceneObject();
        screen.drawOrder.emplace(&object, i);
        if (drawn[i]->raycastTarget() && object.rectTransform() && !object.getComponent<Button>())
            screen.blockers.emplace_back(i, screenRect(object));
    }
    return screen;
}

} // namespace

std::vector<std::string> layoutFaults(Engine& engine, FontCache& fonts, float windowShorterSide) {
    std::vector<std::string> faults;
    const UiSystem* ui = engine.system<UiSystem>();
    if (!ui) return faults;
    const Screen screen = look(engine, *ui, windowShorterSide);
    std::vector<SceneObject*> targets;
    for (SceneObject* canvas : ui->canvases())
        canvas->walk([&](SceneObject& object) {
            if (!object.activeSelf() || object.isDestroyPending()) return false;
            if (touchTarget(screen, object)) targets.push_back(&object);
            return true;
        });
    const std::vector<Decoration> around = decorations(screen, fonts, targets);
    for (SceneObject* canvas : ui->canvases())
        canvas->walk([&](SceneObject& object) {
            if (!object.activeSelf() || object.isDestroyPending()) return false;
            if (!object.rectTransform()) return true;
            const Button* button = object.getComponent<Button>();
            const std::size_t before = faults.size();
            if (button && button->isActiveAndEnabled() && button->interactable())
                checkButton(screen, object, faults);
            // One fault an object: the spacing is looked at once it can be pressed at all.
            if (faults.size() == before && touchTarget(screen, object))
                checkSpacing(screen, around, object, faults);
            if (faults.size() == before && touchTarget(screen, object))
                checkTouchArea(screen, targets, object, faults);
            const Text* text = object.getComponent<Text>();
            if (text && text->isActiveAndEnabled()) checkText(screen, fonts, object, *text, faults);
            if (isFigure(object)) checkFigure(screen, object, faults);
            return true;
        });
    checkCardsWhole(screen, around, faults);
    return faults;
}

std::vector<std::string> helpPanelFaults(Engine& engine, FontCache& fonts) {
    std::vector<std::string> faults;
    const UiSystem* ui = engine.system<UiSystem>();
    if (!ui) return faults;
    const Screen screen = look(engine, *ui, 0);
    std::vector<SceneObject*> targets, texts;
    std::vector<controlTextosDeAyudaUsarApp*> steps;
    for (SceneObject* canvas : ui->canvases())
        canvas->walk([&](SceneObject& object) {
            if (!object.activeSelf() || object.isDestroyPending()) return false;
            if (!object.rectTransform() || parked(screen, object)) return true;
            if (touchTarget(screen, object) && !underModal(screen, object)) targets.push_back(&object);
            const Text* text = object.getComponent<Text>();
            if (text && text->isActiveAndEnabled() && !partOfTarget(screen, object)) texts.push_back(&object);
            if (auto* step = object.getComponent<controlTextosDeAyudaUsarApp>();
                step && step->isActiveAndEnabled())
                steps.push_back(step);
            return true;
        });
    for (controlTextosDeAyudaUsarApp* step : steps) {
        const std::string name = step->sceneObject().name();
        SceneObject* panel = step->parentHelp.get();
        std::optional<Rect> seen;
        if (panel && panel->activeInHierarchy())
            for (const Graphic* graphic : panel->getComponentsInChildren<Graphic>())
                if (!dynamic_cast<const Text*>(graphic) && graphic->drawColor().a >= 0.3f &&
                    !parked(screen, graphic->sceneObject()))
                    seen = visiblePart(graphic->sceneObject());
        if (seen && intersection(*seen, screen.area)) {
            for (SceneObject* target : targets) {
                const std::optional<Rect> part = visiblePart(*target);
                if (part && intersection(*part, *seen))
                    faults.push_back("help panel of " + name + " at " + describe(*seen) + " covers " +
                                     pathOf(*target));
            }
            for (SceneObject* object : texts) {
                if (object->isChildOf(*panel)) continue;
                std::optional<Rect> glyphs = glyphBox(fonts, *object->getComponent<Text>(), object->rect());
                if (glyphs && intersection(*glyphs, *seen) &&
                    !veiled(screen, screen.drawOrder.at(object), *glyphs))
                    faults.push_back("help panel of " + name + " at " + describe(*seen) +
                                     " covers the text " + pathOf(*object));
            }
        }
        SceneObject* hand = step->manoAanimar.get();
        SceneObject* followed = step->objectoToFollow.get();
        // A step whose object is not out yet (a tile that comes after the one before it) waits.
        if (!step->followPosAnyObject || !hand || !hand->activeInHierarchy() || !followed ||
            !followed->activeInHierarchy())
            continue;
        const Vec2 fingertip = hand->rect().worldMatrix().apply({0, 0});
        if (!screenRect(*followed).contains(fingertip) || !screen.area.contains(fingertip))
            faults.push_back("the hand of " + name + " at (" + std::to_string(std::lround(fingertip.x)) +
                             ", " + std::to_string(std::lround(fingertip.y)) + ") does not point at " +
                             (followed ? pathOf(*followed) : std::string("anything")));
    }
    return faults;
}

} // namespace perico::test
