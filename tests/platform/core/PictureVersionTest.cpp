// The engine's picture version moves with every change a frame would draw, and only
// then: setting what is already there must leave it, or a still screen never rests.
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Picture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/LineRenderer.h"
#include "platform/world/SpriteRenderer.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

using namespace perico;

namespace {

// Plain pointers into the scene, usable only while the engine that owns the scene lives.
struct Parts {
    SceneObject* thing; // a world object with a sprite and a line
    SceneObject* panel; // an image with a text child
    Image* image;
    Text* text;
    SpriteRenderer* sprite;
    LineRenderer* line;
    Camera* camera;
};

// Fixes the starting values that the rows below set again: two line points, (0, 0, 0) and (1, 1,
// 0), and the text "hola". A change here has to be repeated in those rows.
Parts build(Scene& scene) {
    Parts p{};
    p.camera = &scene.createObject("Camera").addComponent<Camera>();
    p.thing = &scene.createObject("Thing");
    p.sprite = &p.thing->addComponent<SpriteRenderer>();
    p.line = &p.thing->addComponent<LineRenderer>();
    p.line->setPositions({{0, 0, 0}, {1, 1, 0}});
    SceneObject& canvas = test::makeCanvas(scene);
    p.panel = &scene.createInterfaceObject("Panel", &canvas);
    p.image = &p.panel->addComponent<Image>();
    p.text = &scene.createInterfaceObject("Label", p.panel).addComponent<Text>();
    p.text->setText("hola");
    return p;
}

using Change = std::function<void(Engine&, Parts&)>;

struct Case {
    const char* what;
    Change change; // moves the version
    Change same;   // sets what is already there: leaves it
};

} // namespace

// Each row runs in two halves against one baseline: setting an equal value must leave the version
// alone, then a real change must move it. A new property that affects drawing belongs in this
// table with both halves.
TEST(PictureVersion, MovesWithEveryDrawnChangeAndNotWithTheSameValue) {
    // The "reordered" row has an empty second function, so its first half just checks that an idle
    // frame leaves the version as it was.
    const Case cases[] = {
        {"position",
         [](Engine&, Parts& p) {
             p.thing->transform().setLocalPosition({1, 2, 0});
         },
         [](Engine&, Parts& p) {
             // Reads the present value and sets it again, which keeps the row right whatever the
             // starting value is.
             p.thing->transform().setLocalPosition(p.thing->transform().localPosition());
         }},
        {"rotation", [](Engine&, Parts& p) { p.thing->transform().setLocalRotation(30); },
         [](Engine&, Parts& p) { p.thing->transform().setLocalRotation(0); }},
        {"scale",
         [](Engine&, Parts& p) {
             p.thing->transform().setLocalScale({2, 2, 1});
         },
         [](Engine&, Parts& p) {
             // Relies on the starting scale being 1 on each axis. The rows that set a rotation of
             // 0, white, no picture or a fill of 1 lean on defaults in the same way, so a new
             // default means a new value there.
             p.thing->transform().setLocalScale({1, 1, 1});
         }},
        {"anchored position",
         [](Engine&, Parts& p) {
             p.panel->rect().setAnchoredPosition({5, 0});
         },
         [](Engine&, Parts& p) { p.panel->rect().setAnchoredPosition(p.panel->rect().anchoredPosition()); }},
        {"size",
         [](Engine&, Parts& p) {
             p.panel->rect().setSizeDelta({300, 20});
         },
         [](Engine&, Parts& p) { p.panel->rect().setSizeDelta(p.panel->rect().sizeDelta()); }},
        {"colour",
         [](Engine&, Parts& p) {
             p.image->setColor({1, 0, 0, 1});
         },
         [](Engine&, Parts& p) { p.image->setColor(Color::white()); }},
        {"tint",
         [](Engine&, Parts& p) {
             // Colour and tint are set separately on the image, so each needs a row.
             p.image->setTint({0.5f, 0.5f, 0.5f, 1});
         },
         [](Engine&, Parts& p) { p.image->setTint(Color::white()); }},
        {"picture", [](Engine&, Parts& p) { p.image->setPicture(Picture::asset("icono.svg")); },
         [](Engine&, Parts& p) { p.image->setPicture(nullptr); }},
        {"fill", [](Engine&, Parts& p) { p.image->setFillAmount(0.5f); },
         [](Engine&, Parts& p) { p.image->setFillAmount(1); }},
        {"text", [](Engine&, Parts& p) { p.text->setText("adiós"); },
         [](Engine&, Parts& p) { p.text->setText("hola"); }},
        {"font size", [](Engine&, Parts& p) { p.text->setFontSize(50); },
         [](Engine&, Parts& p) { p.text->setFontSize(p.text->fontSize()); }},
        {"sprite colour",
         [](Engine&, Parts& p) {
             p.sprite->setColor({0, 0, 1, 1});
         },
         [](Engine&, Parts& p) { p.sprite->setColor(Color::white()); }},
        {"sprite flip", [](Engine&, Parts& p) { p.sprite->setFlipX(true); },
         [](Engine&, Parts& p) { p.sprite->setFlipX(false); }},
        {"line point",
         [](Engine&, Parts& p) {
             // Index 1 is the second and last of the two points that build sets.
             p.line->setPosition(1, {2, 2, 0});
         },
         [](Engine&, Parts& p) {
             p.line->setPosition(1, {1, 1, 0});
         }},
        {"line points", [](Engine&, Parts& p) { p.line->setPositionCount(3); },
         [](Engine&, Parts& p) {
             // A whole list with equal points must count as no change, so the points themselves
             // have to be compared, not just the fact that a list was handed over.
             p.line->setPositions({{0, 0, 0}, {1, 1, 0}});
         }},
        {"line width", [](Engine&, Parts& p) { p.line->setWidth(0.5f); },
         [](Engine&, Parts& p) { p.line->setWidth(p.line->startWidth()); }},
        {"camera size", [](Engine&, Parts& p) { p.camera->setOrthographicSize(3); },
         [](Engine&, Parts& p) { p.camera->setOrthographicSize(p.camera->orthographicSize()); }},
        {"camera background", [](Engine&, Parts& p) { p.camera->setBackgroundColor(Color::white()); },
         [](Engine&, Parts& p) { p.camera->setBackgroundColor(p.camera->backgroundColor()); }},
        {"hidden", [](Engine&, Parts& p) { p.panel->setActive(false); },
         [](Engine&, Parts& p) { p.panel->setActive(true); }},
        {"switched off", [](Engine&, Parts& p) { p.sprite->setEnabled(false); },
         [](Engine&, Parts& p) { p.sprite->setEnabled(true); }},
        {"reordered", [](Engine&, Parts& p) { p.panel->setAsFirstSibling(); }, [](Engine&, Parts&) {}},
        {"screen size",
         [](Engine& e, Parts&) {
             // The screen size belongs to the engine and not to an object, which is why the
             // functions also receive the engine.
             e.setScreenSize({800, 600});
         },
         [](Engine& e, Parts&) { e.setScreenSize(e.screenSize()); }},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure, which would otherwise point to the same lines for each
        // row.
        SCOPED_TRACE(c.what);
        // Each row gets a new engine and scene, so a change made by one row cannot reach the next.
        test::TestEngine t;
        Parts parts{};
        t.start("S", [&](Scene& scene) { parts = build(scene); });
        // Two frames pass before the baseline is read, so what the scene changes while starting is
        // not charged to the row.
        t.frames(2);
        std::uint64_t before = t.engine().pictureVersion();
        c.same(t.engine(), parts);
        // A frame runs before the check, which also catches a version that moves during the frame
        // and not in the setter.
        t.frames(1);
        EXPECT_EQ(t.engine().pictureVersion(), before) << "the same value counted as a change";
        c.change(t.engine(), parts);
        // No frame has run since the change: the version must move in the call itself, so that it
        // can be seen before the next frame is drawn.
        EXPECT_NE(t.engine().pictureVersion(), before) << "a change went unseen";
    }
}
