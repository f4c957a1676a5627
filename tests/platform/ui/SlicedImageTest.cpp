#include "platform/core/RectTransform.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlRuntime.h"
#include "platform/host/StandardSystems.h"
#include "platform/render/DrawList.h"
#include "platform/render/Picture.h"
#include "platform/render/Surface.h"
#include "platform/ui/Image.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/PlainReplay.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

using namespace perico;

namespace {

constexpr int screenWidth = 600, screenHeight = 400; // one interface unit a pixel
// A red square of 40 units with corners of radius 12, sliced 14 units in from each side.
constexpr Image::Borders borders{14, 14, 14, 14};

PicturePtr rounded() {
    return Picture::load(std::string(PERICO_TEST_DATA) + "/redondo.svg");
}

// Pixel rectangles, y down as in the picture: where a card of `size` centred at
// `centre` (interface units from the screen's centre) lies.
struct Box {
    int left, top, width, height;
};
Box boxOf(Vec2 centre, Vec2 size) {
    return {static_cast<int>(screenWidth / 2 + centre.x - size.x / 2),
            static_cast<int>(screenHeight / 2 - centre.y - size.y / 2), static_cast<int>(size.x),
            static_cast<int>(size.y)};
}

class Screen {
  public:
    explicit Screen(const std::function<void(Scene&, SceneObject&)>& build) {
        addStandardSystems(test_.engine());
        host_ = std::make_unique<HeadlessHost>(test_.engine(), screenWidth, screenHeight);
        test_.start("A", [&](Scene& scene) {
            build(scene, test::makeCanvas(scene, {screenWidth, screenHeight}));
        });
        host_->frame();
    }
    Surface fast() { return host_->render(); }
    // The same frame's calls drawn again by a plain renderer.
    Surface plain() {
        DrawList list;
        host_->renderer().record(&list);
        host_->render();
        host_->renderer().record(nullptr);
        test::PlainReplay replay(screenWidth, screenHeight);
        replay.draw(list);
        return replay.capture();
    }

  private:
    SdlRuntime sdl_{false};
    test::TestEngine test_;
    std::unique_ptr<HeadlessHost> host_;
};

Image& card(Scene& scene, SceneObject& canvas, const std::string& name, Vec2 centre, Vec2 size,
            Color color = Color::white()) {
    Image& image = test::makeImage(scene, canvas, name, centre, size, color);
    image.setPicture(rounded());
    image.setSliced(borders);
    return image;
}

int redOf(const Surface& shot, int x, int y) {
    return shot.pixel(x, y).r;
}

// The largest difference in red between two same-sized blocks of pixels.
int blockDifference(const Surface& shot, int ax, int ay, int bx, int by, int side) {
    int worst = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            worst = std::max(worst, std::abs(redOf(shot, ax + x, ay + y) - redOf(shot, bx + x, by + y)));
    return worst;
}

} // namespace

// Each corner of a small card and of a large one is the same picture, pixel for
// pixel, and their middles are filled: only the edges and the middle stretch.
TEST(SlicedImage, CornersKeepTheirShapeAtEverySize) {
    const Vec2 smallAt{-200, 0}, smallSize{60, 44}, largeAt{80, 0}, largeSize{400, 300};
    for (bool sliced : {true, false}) {
        SCOPED_TRACE(sliced ? "sliced" : "stretched, to show the check bites");
        Screen screen([&](Scene& scene, SceneObject& canvas) {
            Image& small = card(scene, canvas, "Pequena", smallAt, smallSize);
            Image& large = card(scene, canvas, "Grande", largeAt, largeSize);
            if (!sliced) small.setSliced({}), large.setSliced({});
        });
        Surface shot = screen.fast();
        const Box a = boxOf(smallAt, smallSize), b = boxOf(largeAt, largeSize);
        const int side = 14;
        struct Corner {
            int ax, ay, bx, by;
        };
        const Corner corners[] = {
            {a.left, a.top, b.left, b.top},
            {a.left + a.width - side, a.top, b.left + b.width - side, b.top},
            {a.left, a.top + a.height - side, b.left, b.top + b.height - side},
            {a.left + a.width - side, a.top + a.height - side, b.left + b.width - side,
             b.top + b.height - side},
        };
        int worst = 0;
        for (const Corner& c : corners)
            worst = std::max(worst, blockDifference(shot, c.ax, c.ay, c.bx, c.by, side));
        if (sliced) {
            EXPECT_LE(worst, 8);
            // Round: the very corner is background, the middle and the edges' middles red.
            EXPECT_LT(redOf(shot, a.left, a.top), 100);
            EXPECT_GT(redOf(shot, b.left + b.width / 2, b.top + b.height / 2), 240);
            EXPECT_GT(redOf(shot, b.left + b.width / 2, b.top), 240);
            EXPECT_GT(redOf(shot, b.left, b.top + b.height / 2), 240);
        } else {
            EXPECT_GT(worst, 60);
        }
    }
}

// A card narrower than its two borders draws all its borders at the size that
// fits, corners round as the whole picture drawn that much smaller, all inside its
// own rectangle and never over one another: a half-clear card is evenly tinted inside.
TEST(SlicedImage, ACardSmallerThanItsBordersShrinksItsCorners) {
    // 14 units hold half of two 14-unit borders: the picture's corners at half size,
    // as the whole 40-unit picture drawn 20 units wide shows them.
    const Vec2 at{0, 0}, size{14, 60}, referenceAt{-150, 0}, referenceSize{20, 20};
    const Color halfClear{1, 1, 1, 0.5f};
    Screen screen([&](Scene& scene, SceneObject& canvas) {
        card(scene, canvas, "Estrecha", at, size, halfClear);
        test::makeImage(scene, canvas, "Entera", referenceAt, referenceSize, halfClear).setPicture(rounded());
    });
    Surface shot = screen.fast();
    const Box box = boxOf(at, size), reference = boxOf(referenceAt, referenceSize);
    const int corner = 7;
    EXPECT_LE(blockDifference(shot, box.left, box.top, reference.left, reference.top, corner), 8);
    EXPECT_LE(blockDifference(shot, box.left, box.top + box.height - corner, reference.left,
                              reference.top + reference.height - corner, corner),
              8);
    const int background = redOf(shot, 5, 5);
    for (int y = box.top - 3; y < box.top + box.height + 3; ++y)
        for (int x = box.left - 3; x < box.left + box.width + 3; ++x) {
            bool inside =
                x >= box.left && x < box.left + box.width && y >= box.top && y < box.top + box.height;
            if (!inside) {
                EXPECT_EQ(redOf(shot, x, y), background) << x << ", " << y;
            }
        }
    const int middle = redOf(shot, box.left + box.width / 2, box.top + box.height / 2);
    EXPECT_GT(middle, background + 40);
    for (int y = box.top + corner; y < box.top + box.height - corner; ++y)
        for (int x = box.left; x < box.left + box.width; ++x)
            EXPECT_NEAR(redOf(shot, x, y), middle, 2) << x << ", " << y;
}

// The fast path and the plain replay of the same calls draw a sliced card alike,
// whole, filled in part, and scaled up by the units it is given for each of the picture's.
TEST(SlicedImage, TheFastPathAndThePlainReplayAgree) {
    Screen screen([&](Scene& scene, SceneObject& canvas) {
        card(scene, canvas, "Entera", {-150, 60}, {220, 120});
        Image& half = card(scene, canvas, "Mitad", {-150, -100}, {220, 60});
        half.setFillMethod(Image::FillMethod::Horizontal);
        half.setFillAmount(0.4f);
        card(scene, canvas, "Doble", {150, 0}, {200, 260}).setSliced(borders, 2);
    });
    Surface fast = screen.fast(), plain = screen.plain();
    int worst = 0;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            worst = std::max(worst, std::abs(redOf(fast, x, y) - redOf(plain, x, y)));
    EXPECT_LE(worst, 8);
    // The filled part ends at 40 % with a round end; the double card's corner is twice as big.
    const Box half = boxOf({-150, -100}, {220, 60});
    EXPECT_GT(redOf(fast, half.left + 80, half.top + 30), 240);
    EXPECT_LT(redOf(fast, half.left + 100, half.top + 30), 100);
    EXPECT_LT(redOf(fast, half.left + 87, half.top + 1), 100);
    const Box twice = boxOf({150, 0}, {200, 260});
    EXPECT_LT(redOf(fast, twice.left + 5, twice.top + 5), 100);
    EXPECT_GT(redOf(fast, twice.left + 20, twice.top + 20), 240);
}
