/*
 * Feeds damaged, missing and late files to the picture loader and the font cache, and checks that
 * the program goes on with a clear picture or another font. Damaged files are written into the
 * fixture's data folder before the load that should meet them. The late typeface goes through two
 * phases, polled like frames: absent, with the app's family in its place, then copied in and taken
 * up once.
 */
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
        std::string bytes; // none: no file at all
    };
    // The string constructor stops at the first zero byte, so cut.png holds just the eight
    // signature bytes and ends before its header.
    const Case cases[] = {
        {"empty.svg", ""},
        {"garbage.svg", "\x01\x02 no picture here"},
        {"cut.png", "\x89PNG\r\n\x1a\n\0\0"},
        {"missing.svg", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = fixture.dataDir() / c.name;
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the load; binary mode keeps the signature's line ends as they are. The mark -
        // writes no file.
        if (c.bytes != "-") std::ofstream(file, std::ios::binary) << c.bytes;
        PicturePtr picture;
        ASSERT_NO_THROW(picture = Picture::load(file));
        EXPECT_TRUE(fixture.platform().log().contains("the picture " + file.string() + " cannot be read"));
        // A failed load still gives a picture that can be drawn: the asked size is kept and the
        // sampled middle pixel is clear.
        Surface drawn = picture->rasterise(8, 6);
        ASSERT_EQ(drawn.width(), 8);
        EXPECT_EQ(drawn.pixel(4, 3).a, 0) << "drawn as nothing";
    }
    EXPECT_THROW(Surface::loadFromMemory("", 0, true, 4, 4), std::runtime_error)
        << "no bytes, no stream to read";
}

TEST(DamagedFont, AFontThatCannotBeOpenedFallsBackToTheOtherFamily) {
    test::TestPlatform fixture;
    const auto empty = fixture.dataDir() / "Empty-Regular.otf",
               garbage = fixture.dataDir() / "Garbage-Bold.otf";
    std::ofstream(empty).flush();
    std::ofstream(garbage) << "not a font at all, not even close";
    const std::filesystem::path dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const std::filesystem::path dejavuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    ASSERT_TRUE(std::filesystem::exists(dejavu) && std::filesystem::exists(dejavuBold));
    // Families are tried in order, each listed as regular, bold, italic and bold italic. The first
    // has no usable regular or bold, so both styles have to come from the second.
    FontCache fonts({{empty, garbage, empty, empty}, {dejavu, dejavuBold, dejavu, dejavu}});
    for (FontCache::Style style : {FontCache::Style::Normal, FontCache::Style::Bold}) {
        TTF_Font* font = fonts.font(style, 20);
        ASSERT_NE(font, nullptr);
        EXPECT_TRUE(TTF_GlyphIsProvided(font, 'a'));
    }
    EXPECT_EQ(fonts.fileFor(FontCache::Style::Bold), dejavuBold)
        << "bold falls back to the other family's bold";
    EXPECT_TRUE(fixture.platform().log().contains("the font " + empty.string() + " cannot be read"));
    EXPECT_TRUE(fixture.platform().log().contains("the font " + garbage.string() + " cannot be read"));
}

// The browser fetches the reader's typeface only once it is chosen: until then its
// texts are drawn in the app's letters, then in the reader's as soon as it is there.
TEST(LateFont, AReaderTypefaceThatComesAfterTheStartIsUsedFromThenOn) {
    test::TestPlatform fixture;
    const std::filesystem::path installed = "/usr/share/fonts/truetype/andika",
                                late = fixture.dataDir() / "andika";
    const std::filesystem::path dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(std::filesystem::exists(installed / "Andika-Regular.ttf") && std::filesystem::exists(dejavu));
    auto lateFile = [&](const char* style) { return late / (std::string("Andika-") + style + ".ttf"); };
    FontCache fonts({{dejavu, dejavu, dejavu, dejavu}},
                    {{lateFile("Regular"), lateFile("Bold"), lateFile("Italic"), lateFile("BoldItalic")}});
    // Asks the cache anew each time, since a font pointer kept from before the files came would
    // not show the change.
    auto family = [&] {
        return std::string(
            TTF_FontFaceFamilyName(fonts.font(FontCache::Style::Normal, 30, FontCache::Typeface::Reader)));
    };
    EXPECT_EQ(family(), "DejaVu Sans");
    for (int frame = 0; frame < 100; ++frame)
        ASSERT_FALSE(fonts.readerArrived()) << "nothing came at frame " << frame;
    // All four files are put in place between polls, so the next phase meets a whole family.
    std::filesystem::create_directories(late);
    for (const char* style : {"Regular", "Bold", "Italic", "BoldItalic"})
        std::filesystem::copy_file(installed / (std::string("Andika-") + style + ".ttf"), lateFile(style));
    int arrivals = 0;
    // Polls are summed and not stopped at the first true, so a repeated arrival would be counted
    // too.
    for (int frame = 0; frame < 100; ++frame)
        arrivals += fonts.readerArrived() ? 1 : 0;
    EXPECT_EQ(arrivals, 1) << "said once, within the frames after the files came";
    EXPECT_EQ(family(), "Andika");
    EXPECT_EQ(fonts.fileFor(FontCache::Style::Bold, FontCache::Typeface::Reader), lateFile("Bold"));
    EXPECT_EQ(std::string(TTF_FontFaceFamilyName(fonts.font(FontCache::Style::Normal, 30))), "DejaVu Sans")
        << "the app's own letters stay";
}

// Here the reader's file exists before the cache is made, so there is no arrival to report, and
// fileFor names it from the start.
TEST(LateFont, AnInstalledReaderTypefaceIsNeverLookedForAgain) {
    test::TestPlatform fixture;
    const std::filesystem::path andika = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
    const std::filesystem::path dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    FontCache fonts({{dejavu, dejavu, dejavu, dejavu}}, {{andika, andika, andika, andika}});
    for (int frame = 0; frame < 100; ++frame)
        ASSERT_FALSE(fonts.readerArrived());
    EXPECT_EQ(fonts.fileFor(FontCache::Style::Normal, FontCache::Typeface::Reader), andika);
}
