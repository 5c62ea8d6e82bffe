// The notice over the full-screen picture (see SdlNotice.h).
#include "platform/sdl/SdlNotice.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Fonts.h"

namespace {

// Turns a short UTF-8 text into a framed strip of glyph pixels, works out where it lies over the
// picture, and copies it there through an SDL texture. The place is computed at every draw, the
// texture only when text or glyph height differ from those kept in the SdlNotice. Image and place
// both count code page 437 characters, not UTF-8 bytes, so their proportions agree. The SdlNotice
// owns the texture, which must be freed before its renderer is destroyed.
constexpr int kGlyphWidth = 8;
constexpr int kPadding = 2;  // font pixels around the text, the frame included
constexpr uint32_t kInk = 0xFFFFFFFF;
constexpr uint32_t kPaper = 0xFF202020;
constexpr uint32_t kFrame = 0xFF909090;

}  // namespace

// Five characters at glyph height 16 give 5 * 8 + 4 = 44 by 20 pixels. An empty text gives an
// image without pixels, which DrawSdlNotice takes as nothing to draw.
NoticeImage MakeNoticeImage(const std::string& utf8, int glyphHeight) {
    NoticeImage image;
    const std::string text = Cp437FromUtf8(utf8);
    if (text.empty()) return image;
    image.width = static_cast<int>(text.size()) * kGlyphWidth + 2 * kPadding;
    image.height = glyphHeight + 2 * kPadding;
    image.pixels.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height), kPaper);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            uint32_t colour = kPaper;
            if (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1) {
                colour = kFrame;
            } else if (x >= kPadding && x < image.width - kPadding && y >= kPadding &&
                       y < image.height - kPadding) {
                const int column = x - kPadding;
                // Where char is signed, codes from 128 up would be negative without this cast.
                const auto code = static_cast<uint8_t>(text[static_cast<size_t>(column / kGlyphWidth)]);
                const uint8_t row = GlyphRows(glyphHeight, code)[y - kPadding];
                // Bit 0x80 is the glyph's leftmost pixel: column 10 tests bit 0x20 of the second
                // character.
                if ((row & (0x80 >> (column % kGlyphWidth))) != 0) colour = kInk;
            }
            image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                         static_cast<size_t>(x)] = colour;
        }
    }
    return image;
}

// With 20 characters of height 16 on a 640x480 screen shown at 1280x960, 164x20 screen pixels
// become 328x40, and x is 1280 - 328 - 16 = 936 from the picture's left edge. Sizes that are zero
// or negative give an empty place.
NoticePlace PlaceNotice(int characters, const PicturePlace& picture, int screenWidth,
                        int screenHeight, int glyphHeight) {
    NoticePlace place;
    if (characters <= 0 || screenWidth <= 0 || screenHeight <= 0 || picture.width <= 0 ||
        picture.height <= 0)
        return place;
    // Screen pixels, then output pixels at the picture's scale.
    const long long width = static_cast<long long>(characters) * kGlyphWidth + 2 * kPadding;
    const long long height = glyphHeight + 2 * kPadding;
    place.width = static_cast<int>(width * picture.width / screenWidth);
    place.height = static_cast<int>(height * picture.height / screenHeight);
    const int cell = kGlyphWidth * picture.width / screenWidth;
    if (place.width > picture.width) {
        // Narrower, and as much lower, so that the letters keep their shape.
        place.height = static_cast<int>(static_cast<long long>(place.height) * picture.width / place.width);
        // Set after the height, which is scaled by the old width.
        place.width = picture.width;
    }
    place.x = picture.x + std::max(picture.width - place.width - cell, 0);
    place.y = picture.y;
    return place;
}

void FreeSdlNotice(SdlNotice& notice) {
    if (notice.texture != nullptr) SDL_DestroyTexture(notice.texture);
    notice = SdlNotice{};
}

void DrawSdlNotice(SDL_Renderer* renderer, SdlNotice& notice, const std::string& text,
                   const PicturePlace& picture, int screenWidth, int screenHeight, int glyphHeight) {
    if (text.empty()) return;
    const NoticePlace place = PlaceNotice(static_cast<int>(Cp437FromUtf8(text).size()), picture,
                                          screenWidth, screenHeight, glyphHeight);
    if (place.width <= 0 || place.height <= 0) return;
    if (notice.texture == nullptr || notice.text != text || notice.glyphHeight != glyphHeight) {
        // Resets text and height too, so a failure below leaves no texture and the next draw tries
        // again.
        FreeSdlNotice(notice);
        const NoticeImage image = MakeNoticeImage(text, glyphHeight);
        if (image.pixels.empty()) return;
        notice.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (notice.texture == nullptr) return;
        SDL_SetTextureBlendMode(notice.texture, SDL_BLENDMODE_NONE);
        SDL_UpdateTexture(notice.texture, nullptr, image.pixels.data(),
                          image.width * static_cast<int>(sizeof(uint32_t)));
        notice.text = text;
        notice.glyphHeight = glyphHeight;
    }
    // Each font pixel becomes a block of output pixels, as the picture's own
    // pixels do (the window's scale quality is "nearest").
    const SDL_Rect target{place.x, place.y, place.width, place.height};
    SDL_RenderCopy(renderer, notice.texture, nullptr, &target);
}
