/*
 * Compares the size read from a picture's header alone with expected values, then with the size
 * that full decoding gives for the shipped art. The two must agree, or a size would depend on
 * which way it was found.
 */
#include "platform/render/PictureSize.h"
#include "platform/files/AssetFolder.h"
#include "platform/render/Surface.h"
#include "tests/support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace perico;

namespace {

struct Case {
    const char* header;
    std::optional<Vec2> size;
};

TEST(PictureSize, ReadsTheSizeTheHeaderSays) {
    // The length is given because zero bytes would end the text early: 8 signature bytes, 8 of
    // chunk length and type, then width 0x012c = 300 and height 0x50 = 80.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x50", 24);
    EXPECT_EQ(PictureSize::of(png), (Vec2{300, 80}));
    // A side without its own attribute comes from the viewBox unscaled, as in 100 by 240; 72pt and
    // 1in are both 96 pixels; stroke-width must not pass for width.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80">)", Vec2{120, 80}},
        {R"(<svg viewBox="0 0 36 36">)", Vec2{36, 36}},
        {R"(<svg viewBox="0,0,200.5,240" width="100">)", Vec2{100, 240}},
        {R"(<svg width="72pt" height="1in" viewBox="0 0 5 5">)", Vec2{96, 96}},
        {R"(<?xml version="1.0"?><!-- a --><svg stroke-width="3" width = '64px' height="32px">)",
         Vec2{64, 32}},
        // What the header cannot say plainly is left to decoding.
        {R"(<svg width="50%" height="100" viewBox="0 0 10 10">)", std::nullopt},
        {R"(<svg>)", std::nullopt},
        {R"(<svg viewBox="0 0 0 10">)", std::nullopt},
        {"not a picture", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureSize::of(c.header), c.size) << c.header;
}

// The header's size is the size decoding gives, for every picture the app ships.
TEST(PictureSize, AgreesWithDecodingForEveryAsset) {
    test::HeadlessApp app; // SDL, for decoding
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetFolder::source() / "art")) {
        std::string extension = entry.path().extension().string();
        if (extension != ".svg" && extension != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Surface decoded = Surface::loadFromMemory(bytes.data(), bytes.size(), false, 0, 0);
        std::optional<Vec2> size = PictureSize::of(bytes);
        ASSERT_TRUE(size) << entry.path();
        EXPECT_EQ(*size, (Vec2{static_cast<float>(decoded.width()), static_cast<float>(decoded.height())}))
            << entry.path();
        ++checked;
    }
    // Without this the test would pass on a folder that holds no pictures.
    EXPECT_GT(checked, 0);
}

} // namespace
