/*
 * Answers the page's questions about scene objects through two borrowed pointers that attach sets.
 * perico_probe looks the name up in the attached engine and counts the matches, and describe adds
 * the details when there is exactly one. Before attach has run, the count is 0.
 */
#include "platform/host/WebObjectProbe.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/host/Letterbox.h"
#include "platform/host/ScreenPlace.h"
#include "platform/render/FontCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <nlohmann/json.hpp>

#include <string>

namespace perico {

namespace {

// The page runs one engine; the exported function has no other way to reach it.
Engine* probed = nullptr;
// Set together with probed, so describe, reached only when probed is set, uses it without a check.
const FontCache* probedFonts = nullptr;

nlohmann::json describe(SceneObject& object) {
    nlohmann::json found = {{"count", 1}};
    int width = 0, height = 0;
    emscripten_get_canvas_element_size("#canvas", &width, &height);
    Vec2 canvas{static_cast<float>(width), static_cast<float>(height)};
    if (std::optional<Vec2> place = screenPlaceOf(*probed, object)) {
        // The place is relative to the drawing area, so the area's corner is added before y is
        // flipped: on a canvas 600 high, 450 becomes 150.
        Vec2 at = *place + Letterbox::areaFor(canvas).min();
        found["x"] = at.x;
        found["y"] = canvas.y - at.y;
    }
    const Button* button = object.getComponent<Button>();
    found["ready"] = !button || (button->isActiveAndEnabled() && button->interactable());
    if (const Text* text = object.getComponentInChildren<Text>()) {
        found["text"] = text->text();
        found["font"] = probedFonts->fileFor(text->face().style, text->face().typeface).string();
    }
    if (const Image* image = object.getComponent<Image>()) found["fill"] = image->fillAmount();
    return found;
}

} // namespace

void WebObjectProbe::attach(Engine& engine, const FontCache& fonts) {
    probed = &engine;
    probedFonts = &fonts;
}

} // namespace perico

extern "C" EMSCRIPTEN_KEEPALIVE const char* perico_probe(const char* name) {
    // Static so that the returned pointer outlives the call; the next call overwrites the text, so
    // it must be copied before then.
    static std::string answer;
    nlohmann::json found = {{"count", 0}};
    if (perico::probed) {
        std::vector<perico::SceneObject*> objects = perico::probed->findAll(name, false);
        found = objects.size() == 1 ? perico::describe(*objects.front())
                                    : nlohmann::json{{"count", objects.size()}};
    }
    answer = found.dump();
    return answer.c_str();
}
