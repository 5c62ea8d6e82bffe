/*
 * Recognises text in a snapshot by comparing pixels with the font's own glyphs. The wanted text is
 * converted to code page 437 first, so that one byte stands for one 8-pixel cell. Matches does the
 * comparison for both uses: ShowsText checks one known place and reports the first wrong pixel,
 * while FindText tries each position at which the text fits into the image.
 */
#include "support/ScreenText.h"

#include "platform/core/Fonts.h"

namespace {

// Whether the cells from (x, top) show the code page 437 text; on a mismatch
// the first differing pixel is reported through the optional pointers.
bool Matches(const IndexedPng& png, int x, int top, int charHeight, const std::string& codes,
             int fg, int bg, int* badX = nullptr, int* badY = nullptr, int* badColour = nullptr,
             int* wanted = nullptr) {
    for (size_t i = 0; i < codes.size(); ++i) {
        // The cast keeps codes above 127 from turning negative where char is signed.
        const uint8_t* rows = GlyphRows(charHeight, static_cast<uint8_t>(codes[i]));
        for (int r = 0; r < charHeight; ++r)
            for (int b = 0; b < 8; ++b) {
                // The top bit of a glyph row is its leftmost pixel: 0x80 is column 0, 0x01 column
                // 7.
                const int want = (rows[r] & (0x80 >> b)) ? fg : bg;
                const int px = x + static_cast<int>(i) * 8 + b;
                const int py = top + r;
                // A pixel outside the image reads as -1, so text running over the edge counts as a
                // mismatch and At is not called out of range.
                const int got =
                    (px >= 0 && py >= 0 && px < png.width && py < png.height) ? png.At(px, py) : -1;
                if (got != want) {
                    if (badX) *badX = px;
                    if (badY) *badY = py;
                    if (badColour) *badColour = got;
                    if (wanted) *wanted = want;
                    return false;
                }
            }
    }
    return true;
}

}  // namespace

::testing::AssertionResult ShowsText(const IndexedPng& png, int x, int bottomRow, int charHeight,
                                     const std::string& text, int fg, int bg) {
    const std::string codes = Cp437FromUtf8(text);
    int px = 0, py = 0, got = 0, want = 0;
    // Matches wants the top row of the cell: bottom row 256 with height 16 gives 241.
    if (Matches(png, x, bottomRow - charHeight + 1, charHeight, codes, fg, bg, &px, &py, &got,
                &want))
        return ::testing::AssertionSuccess();
    // The character number counts from 0: with x 7, a wrong pixel at column 24 is (24 - 7) / 8 =
    // 2, the third character.
    return ::testing::AssertionFailure()
           << "\"" << text << "\" differs at character " << (px - x) / 8 << " pixel (" << px << ", "
           << py << "): colour " << got << ", expected " << want;
}

TextPlace FindText(const IndexedPng& png, int charHeight, const std::string& text, int fg, int bg) {
    const std::string codes = Cp437FromUtf8(text);
    const int width = 8 * static_cast<int>(codes.size());
    for (int top = 0; top + charHeight <= png.height; ++top)
        for (int x = 0; x + width <= png.width; ++x)
            if (Matches(png, x, top, charHeight, codes, fg, bg))
                return TextPlace{true, x, top + charHeight - 1};
    return TextPlace{};
}

::testing::AssertionResult ShowsTextSomewhere(const IndexedPng& png, int charHeight,
                                              const std::string& text, int fg, int bg) {
    if (FindText(png, charHeight, text, fg, bg).found) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" in colour " << fg << " on " << bg
                                         << " shows nowhere on the screen";
}
