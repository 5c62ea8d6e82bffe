// The generated glyph tables and the code page 437 conversions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Fonts.h"

namespace {

// Checks the glyph tables by the shape of their bits instead of against stored bitmaps, and the
// conversion between UTF-8 and code page 437 in both directions. The font tests go through the
// three heights below and fetch each glyph as one byte per row, one bit per column of an
// eight-column cell. The conversion tests pair fixed texts with their expected bytes, then send
// each of the 256 codes out to UTF-8 and back.
constexpr int kHeights[] = {8, 14, 16};

// Height must be 8, 14 or 16: another height gets the 8-row table, so copying 12 rows would run
// past the glyph. Copying into a vector makes comparisons look at the rows, not at addresses.
std::vector<uint8_t> Glyph(int height, uint8_t code) {
    const uint8_t* rows = GlyphRows(height, code);
    return std::vector<uint8_t>(rows, rows + height);
}

bool Blank(const std::vector<uint8_t>& g) {
    return std::all_of(g.begin(), g.end(), [](uint8_t r) { return r == 0; });
}

TEST(FontTest, BoxBarIsOneUnbrokenColumn) {
    for (int h : kHeights) {
        std::vector<uint8_t> bar = Glyph(h, 0xB3);
        ASSERT_NE(bar[0], 0) << h;
        for (uint8_t row : bar) EXPECT_EQ(row, bar[0]) << h;
        // A single run of set bits, away from both cell edges.
        uint8_t bits = bar[0];
        EXPECT_EQ(bits & 0x81, 0) << h;
        // Dropping the trailing zeros turns a single run into 2^n - 1, which shares no bit with
        // its successor: 0x18 becomes 3, and 3 & 4 is 0. A gap shows up, as 0x28 becomes 5 and 5 &
        // 6 is 4. The count of trailing zeros is undefined for 0, which the ASSERT_NE above rules
        // out.
        uint8_t shifted = uint8_t(bits >> __builtin_ctz(bits));
        EXPECT_EQ(shifted & (shifted + 1), 0) << h;
    }
}

TEST(FontTest, MiddleDotIsSmallAndCentred) {
    for (int h : kHeights) {
        std::vector<uint8_t> dot = Glyph(h, 0xFA);
        int first = -1, last = -1;
        for (int r = 0; r < h; ++r)
            if (dot[size_t(r)] != 0) {
                if (first < 0) first = r;
                last = r;
                EXPECT_EQ(dot[size_t(r)] & 0xC3, 0) << h;  // within the middle columns
            }
        ASSERT_GE(first, 0) << h;
        EXPECT_LE(last - first, 2) << h;
        // With the integer division the dot must lie in rows 2 to 6 of 8, 3 to 11 of 14, or 4 to
        // 12 of 16.
        EXPECT_GE(first, h / 4) << h;
        EXPECT_LE(last, h - h / 4) << h;
    }
}

TEST(FontTest, TheProgramsSpecialCharactersHaveDistinctGlyphs) {
    const uint8_t codes[] = {0x84, 0x94, 0x81, 0xE1, 0xF8, 0xFD, 0x18, 0x19, 0x1A, 0x1B, 'A', 'B', 0xB3, 0xFA};
    for (int h : kHeights) {
        std::set<std::vector<uint8_t>> seen;
        for (uint8_t code : codes) {
            std::vector<uint8_t> g = Glyph(h, code);
            EXPECT_FALSE(Blank(g)) << "height " << h << " code " << int(code);
            // The insertion reports false when an identical glyph is already in the set, which is
            // started afresh for each height.
            EXPECT_TRUE(seen.insert(g).second) << "height " << h << " code " << int(code);
        }
    }
}

TEST(FontTest, BlankCodesAndHeightsWithoutTheirOwnFont) {
    for (int h : kHeights)
        for (uint8_t code : {0x00, 0x20, 0xFF}) EXPECT_TRUE(Blank(Glyph(h, code))) << h << " " << int(code);
    // Every other printable code shows something.
    for (int code = 0x01; code < 0xFF; ++code) {
        if (code == 0x20) continue;
        EXPECT_FALSE(Blank(Glyph(16, uint8_t(code)))) << code;
    }
    // These two compare pointers: a height without its own font gets the very same 8-row table.
    EXPECT_EQ(GlyphRows(12, 'A'), GlyphRows(8, 'A'));
    EXPECT_EQ(GlyphRows(0, 'A'), GlyphRows(8, 'A'));
    EXPECT_NE(Glyph(14, 'A'), Glyph(16, 'A'));
}

TEST(Cp437Test, TextsOfTheProgramConvert) {
    struct Case {
        const char* utf8;
        std::string cp437;
    };
    // A well-formed character without a code becomes one question mark whatever its length in
    // bytes, while bytes that form no valid sequence pass through unchanged, one by one.
    const Case cases[] = {
        {"Leistung P = F\xC2\xB7v", "Leistung P = F\xFAv"},
        {"\xE2\x94\x82 DESK", "\xB3 DESK"},
        {"AUFL\xC3\x96SUNG", "AUFL\x99SUNG"},
        {"m/s\xC2\xB2 90\xC2\xB0", "m/s\xFD 90\xF8"},
        {"\xE2\x86\x91\xE2\x86\x93\xE2\x86\x90\xE2\x86\x92", "\x18\x19\x1B\x1A"},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "\x84\x94\x81\xE1"},
        {"\xE2\x98\xBA\xE2\x8C\x82", "\x01\x7F"},
        {"\r\x1b\b", "\r\x1b\b"},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", "??"},        // no glyph: euro, emoji
        {"a\x84z", "a\x84z"},                          // stray byte taken as a code
        {"\xC3", "\xC3"},                              // truncated sequence
        {"\xC0\xAF", "\xC0\xAF"},                      // overlong form
        {"\xED\xA0\x80", "\xED\xA0\x80"},              // surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(Cp437FromUtf8(c.utf8), c.cp437) << c.utf8;
}

TEST(Cp437Test, EveryCodeSurvivesTheRoundTrip) {
    for (int code = 0; code < 256; ++code) {
        // Built by count, so that code 0 gives a string of one character and not an empty one.
        std::string one(1, char(code));
        std::string utf8 = Utf8FromCp437(one);
        EXPECT_EQ(Cp437FromUtf8(utf8), one) << code;
        EXPECT_EQ(TextLength(utf8), 1) << code;
    }
    EXPECT_EQ(Utf8FromCp437("\xB3\xFA\x84"), "\xE2\x94\x82\xC2\xB7\xC3\xA4");
}

TEST(Cp437Test, TextLengthCountsCharacters) {
    EXPECT_EQ(TextLength(""), 0);
    EXPECT_EQ(TextLength("Zeit t"), 6);
    // Five characters in eight bytes: the dot takes two and the arrow three.
    EXPECT_EQ(TextLength("F\xC2\xB7v \xE2\x86\x91"), 5);
    EXPECT_EQ(TextLength("a\x84z"), 3);
    EXPECT_EQ(TextLength("\xF0\x9F\x98\x80"), 1);
}

}  // namespace
