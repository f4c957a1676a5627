/*
 * Writes small pictures as PNG, reading one back to compare each pixel and sending the other to a
 * folder that does not exist to check the error.
 */
#include "platform/render/PngWriter.h"
#include "platform/render/Surface.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

// Every pixel comes back as written, through the PNG reader, edges and see-through ones too.
TEST(PngWriter, WritesAPictureThatReadsBackPixelForPixel) {
    test::HeadlessApp app; // SDL, for reading
    test::TemporaryFolder folder;
    Surface picture(37, 5);
    // Red reaches 36 * 7 = 252, green falls to 255 - 160 = 95 and blue reaches 144, so no value
    // wraps. Alpha is x in every third column, which gives 0 at the left edge and 36 at the right.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y,
                             {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(255 - y * 40),
                              static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(x % 3 ? 255 : x)});
    std::filesystem::path file = folder.path() / "shot.png";
    PngWriter::write(picture, file);
    Surface back = Surface::load(file);
    // Equal sizes are required first, as the loop below reads both pictures at the same
    // coordinates.
    ASSERT_EQ(back.width(), picture.width());
    ASSERT_EQ(back.height(), picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            Color32 a = picture.pixel(x, y), b = back.pixel(x, y);
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << x << "," << y;
        }
}

TEST(PngWriter, SaysWhichFileItCouldNotWrite) {
    test::TemporaryFolder folder;
    Surface picture(2, 2);
    // The folder in between is never created, so opening the file has to fail.
    std::filesystem::path file = folder.path() / "missing" / "shot.png";
    try {
        PngWriter::write(picture, file);
        FAIL() << "wrote into a missing folder";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

} // namespace
