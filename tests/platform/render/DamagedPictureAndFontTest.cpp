#include "platform/render/FontCache.h"
#include "platform/render/Picture.h"
#include "platform/render/Surface.h"
#include "tests/support/TestPlatform.h"

#include <SDL_ttf.h>
#include <fstream>
#include <gtest/gtest.h>

using namespace perico;

TEST(DamagedPicture, APictureThatCannotBeReadIsLoggedWithItsPathAndRasterisesClear) {
    test::TestPlatform fixture;
    struct Case {
        const char* name;
        std::string bytes;   // none: no file at all
    };
    const Case cases[] = {
        {"empty.svg", ""},
        {"garbage.svg", "\x01\x02 no picture here"},
        {"cut.png", "\x89PNG\r\n\x1a\n\0\0"},
        {"missing.svg", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = fixture.dataDir() / c.name;
        if (c.bytes != "-") std::ofstream(file, std::ios::binary) << c.bytes;
        PicturePtr picture;
        ASSERT_NO_THROW(picture = Picture::load(file));
        EXPECT_TRUE(fixture.platform().log().contains("the picture " + file.string() + " cannot be read"));
        Surface drawn = picture->rasterise(8, 6);
        ASSERT_EQ(drawn.width(), 8);
        EXPECT_EQ(drawn.pixel(4, 3).a, 0) << "drawn as nothing";
    }
    EXPECT_THROW(Surface::loadFromMemory("", 0, true, 4, 4), std::runtime_error) << "no bytes, no stream to read";
}

TEST(DamagedFont, AFontThatCannotBeOpenedFallsBackToTheOtherFamily) {
    test::TestPlatform fixture;
    const auto empty = fixture.dataDir() / "Empty-Regular.otf", garbage = fixture.dataDir() / "Garbage-Bold.otf";
    std::ofstream(empty).flush();
    std::ofstream(garbage) << "not a font at all, not even close";
    const std::filesystem::path dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const std::filesystem::path dejavuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    ASSERT_TRUE(std::filesystem::exists(dejavu) && std::filesystem::exists(dejavuBold));
    FontCache fonts({{empty, garbage, empty, empty}, {dejavu, dejavuBold, dejavu, dejavu}});
    for (FontCache::Style style : {FontCache::Style::Normal, FontCache::Style::Bold}) {
        TTF_Font* font = fonts.font(style, 20);
        ASSERT_NE(font, nullptr);
        EXPECT_TRUE(TTF_GlyphIsProvided(font, 'a'));
    }
    EXPECT_EQ(fonts.fileFor(FontCache::Style::Bold), dejavuBold) << "bold falls back to the other family's bold";
    EXPECT_TRUE(fixture.platform().log().contains("the font " + empty.string() + " cannot be read"));
    EXPECT_TRUE(fixture.platform().log().contains("the font " + garbage.string() + " cannot be read"));
}
