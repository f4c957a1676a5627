// How the renderer keeps pictures' textures: a size on the move is not rasterised
// anew each time it moves, a held size gets its exact texture, a prepared scene's
// pictures are ready for its first frame, and unused textures stay within a budget.
#include "platform/host/SdlRuntime.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Surface.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace perico;

namespace {

class TextureCache : public testing::Test {
  protected:
    TextureCache()
        : target_(SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(std::make_unique<Renderer>(SDL_CreateSoftwareRenderer(target_))) {}
    ~TextureCache() override {
        renderer_.reset();
        SDL_FreeSurface(target_);
    }

    // One frame drawing `picture` as a square of `side` pixels (nothing when 0).
    void frame(const Picture& picture, float side) {
        renderer_->startFrame(frame_++);
        renderer_->clear(Color{0, 0, 0, 1});
        if (side > 0) {
            Vec2 corners[4] = {{10, 10}, {10, 10 + side}, {10 + side, 10 + side}, {10 + side, 10}};
            renderer_->drawPicture(picture, corners, Color::white());
        }
        renderer_->endFrame();
    }

    SdlRuntime sdl_{false};
    SDL_Surface* target_;
    std::unique_ptr<Renderer> renderer_;
    std::int64_t frame_ = 0;
    PicturePtr star_ = Picture::asset("premios/estrella.svg");
    PicturePtr coin_ = Picture::asset("premios/moneda.svg");
};

TEST_F(TextureCache, ASizeOnTheMoveIsDrawnFromAFewStepsThenHeldSizeGetsItsOwn) {
    frame(*star_, 200);
    ASSERT_EQ(renderer_->rasterised(), 1u);
    // A slow drift, a pixel every third frame, as a breathing figure's.
    for (int i = 0; i < 60; ++i)
        frame(*star_, 200 + static_cast<float>(i / 3));
    EXPECT_LE(renderer_->rasterised(), 4u) << "twenty sizes, each rasterised";
    // Held, the size gets an exact texture once, and keeps it.
    std::uint64_t moving = renderer_->rasterised();
    for (int i = 0; i < 40; ++i)
        frame(*star_, 219);
    EXPECT_EQ(renderer_->rasterised(), moving + 1);
}

TEST_F(TextureCache, APictureThatAppearsIsRasterisedAtItsSizeAtOnce) {
    frame(*star_, 0);
    frame(*star_, 150);
    frame(*star_, 150);
    EXPECT_EQ(renderer_->rasterised(), 1u);
}

TEST_F(TextureCache, APreparedPictureIsReadyAndPreparingDrawsNothing) {
    renderer_->startFrame(frame_);
    renderer_->setPreparing(true);
    Vec2 corners[4] = {{10, 10}, {10, 120}, {120, 120}, {120, 10}};
    renderer_->clear(Color{1, 0, 0, 1});
    renderer_->drawPicture(*coin_, corners, Color::white());
    renderer_->setPreparing(false);
    EXPECT_EQ(renderer_->rasterised(), 1u);
    EXPECT_EQ(renderer_->capture().pixel(60, 400).r, 0) << "preparing cleared the target";
    // Shown long after, as a finish screen is, the texture still waits for it.
    for (int i = 0; i < 600; ++i)
        frame(*star_, 40);
    frame(*coin_, 110);
    EXPECT_EQ(renderer_->rasterised(), 2u);
    EXPECT_GT(renderer_->capture().pixel(65, 480 - 65).r, 0) << "the coin is drawn";
}

TEST_F(TextureCache, UnusedTexturesStayWithinTheBudget) {
    // Large sizes, each held a frame and never again.
    for (int i = 0; i < 40; ++i) {
        frame(*coin_, 400 + static_cast<float>(i) * 2);
        frame(*coin_, 0);
    }
    EXPECT_EQ(renderer_->rasterised(), 40u);
    EXPECT_LE(renderer_->textureBytes(), Renderer::textureBudget);
    EXPECT_GT(renderer_->textureBytes(), 0u);
}

} // namespace
