#include "platform/text/EscapedText.h"
#include "platform/text/TextCase.h"
#include "platform/text/TextFit.h"
#include "platform/text/Utf8.h"

#include <clocale>
#include <gtest/gtest.h>

using namespace perico;

TEST(TextCase, SpanishLettersChangeCaseWhateverTheLocale) {
    std::setlocale(LC_ALL, "C");
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"mamá ñandú", "MAMÁ ÑANDÚ", "mamá ñandú"},
        {"Pingüino CIGÜEÑA", "PINGÜINO CIGÜEÑA", "pingüino cigüeña"},
        {"¿Dónde? ¡Sí!", "¿DÓNDE? ¡SÍ!", "¿dónde? ¡sí!"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextCase::upper(c.text), c.upper) << c.text;
        EXPECT_EQ(TextCase::lower(c.text), c.lower) << c.text;
    }
    EXPECT_EQ(TextCase::lower("A\xff"
                              "B"),
              "a\xff"
              "b"); // a stray byte passes through
}

TEST(Utf8, CountsAndCutsByCharacters) {
    EXPECT_EQ(Utf8::length("ñandú"), 5u);
    EXPECT_EQ(Utf8::substring("ñandú", 1, 3), "and");
    EXPECT_EQ(Utf8::substring("ñandú", 4), "ú");
    EXPECT_EQ(Utf8::substring("ñandú", 9), "");
    EXPECT_EQ(Utf8::characters("sí"), (std::vector<std::string>{"s", "í"}));
    EXPECT_EQ(Utf8::encode(Utf8::decode("cigüeña")), "cigüeña");
    EXPECT_EQ(Utf8::asciiBytes("añ\xF0\x9F\x98\x80"), (std::vector<std::uint8_t>{'a', '?', '?', '?'}));
}

TEST(EscapedText, KeepsUtf8AndEscapesControlsAndBrokenBytes) {
    struct Case {
        std::string_view raw;
        const char* shown;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"mamá ñandú ¿sí?"sv, "mamá ñandú ¿sí?"},
        {"a\xff"
         "b"sv,
         "a\\xffb"},
        {"\xc3"sv, "\\xc3"}, // a character cut short at the end
        {"line\nforged\x1b[2J"sv, "line\\x0aforged\\x1b[2J"},
        {"\\x41"sv, "\\x5cx41"},      // a backslash cannot fake an escape
        {"\xc2\x85"sv, "\\xc2\\x85"}, // a C1 control
        {"\0z"sv, "\\x00z"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EscapedText::of(c.raw), c.shown) << c.shown;
}

// Texts set while the app runs shrink to their box instead of spilling out of it.
TEST(TextFit, GivesTheLargestSizeThatFitsOneLineOrTheWrappedBox) {
    using perico::TextFit;
    EXPECT_EQ(TextFit::oneLine("ma", 200, 52), 52) << "a short text keeps the largest size";
    EXPECT_EQ(TextFit::oneLine("mi mamá me ama", 200, 52), 21)
        << "accents count as one letter: 200 / (0.66 x 14)";
    EXPECT_EQ(TextFit::wrapped("No", {124, 50}, 26), 26);
    // 26 letters in a small box: two lines of 14 fit (2 x 1.25 x 14 <= 50), larger sizes need three.
    EXPECT_EQ(TextFit::wrapped("Escribe lo que dice Perico", {124, 50}, 26), 14);
    EXPECT_EQ(TextFit::wrapped(std::string(400, 'a'), {100, 20}, 26), 8) << "never below the smallest size";
}
