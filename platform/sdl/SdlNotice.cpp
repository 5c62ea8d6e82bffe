// The notice over the full-screen picture (see SdlNotice.h).
#include "platform/sdl/SdlNotice.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Fonts.h"

namespace {

constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 16;
constexpr int kPadding = 4;  // font pixels around the text, the frame included
constexpr uint32_t kInk = 0xFFFFFFFF;
constexpr uint32_t kPaper = 0xFF202020;
constexpr uint32_t kFrame = 0xFF909090;
// Every 480 rows of output the notice may be one scale larger, up to this.
constexpr int kLargestScale = 2;

}  // namespace

NoticeImage MakeNoticeImage(const std::string& utf8, int scale) {
    NoticeImage image;
    const std::string text = Cp437FromUtf8(utf8);
    if (text.empty() || scale < 1) return image;
    const int width = static_cast<int>(text.size()) * kGlyphWidth + 2 * kPadding;
    const int height = kGlyphHeight + 2 * kPadding;
    image.width = width * scale;
    image.height = height * scale;
    image.pixels.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height), kPaper);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t colour = kPaper;
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1) {
                colour = kFrame;
            } else if (x >= kPadding && x < width - kPadding && y >= kPadding &&
                       y < height - kPadding) {
                const int column = x - kPadding;
                const auto code = static_cast<uint8_t>(text[static_cast<size_t>(column / kGlyphWidth)]);
                const uint8_t row = GlyphRows(kGlyphHeight, code)[y - kPadding];
                if ((row & (0x80 >> (column % kGlyphWidth))) != 0) colour = kInk;
            }
            for (int sy = 0; sy < scale; ++sy) {
                uint32_t* out = &image.pixels[static_cast<size_t>(y * scale + sy) * image.width +
                                              static_cast<size_t>(x * scale)];
                std::fill(out, out + scale, colour);
            }
        }
    }
    return image;
}

NoticePlace PlaceNotice(int characters, int outputWidth, int outputHeight) {
    NoticePlace place;
    const int width = characters * kGlyphWidth + 2 * kPadding;
    place.scale = std::clamp(outputHeight / 480, 1, kLargestScale);
    while (place.scale > 1 && width * place.scale > outputWidth) --place.scale;
    const int height = (kGlyphHeight + 2 * kPadding) * place.scale;
    place.x = (outputWidth - width * place.scale) / 2;
    place.y = outputHeight - height - kGlyphHeight * place.scale;
    return place;
}

void FreeSdlNotice(SdlNotice& notice) {
    if (notice.texture != nullptr) SDL_DestroyTexture(notice.texture);
    notice = SdlNotice{};
}

void DrawSdlNotice(SDL_Renderer* renderer, SdlNotice& notice, const std::string& text) {
    if (text.empty()) return;
    int outputWidth = 0, outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight) != 0) return;
    const NoticePlace place =
        PlaceNotice(static_cast<int>(Cp437FromUtf8(text).size()), outputWidth, outputHeight);
    if (notice.texture == nullptr || notice.text != text || notice.scale != place.scale) {
        FreeSdlNotice(notice);
        const NoticeImage image = MakeNoticeImage(text, place.scale);
        if (image.pixels.empty()) return;
        notice.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (notice.texture == nullptr) return;
        SDL_SetTextureBlendMode(notice.texture, SDL_BLENDMODE_NONE);
        SDL_UpdateTexture(notice.texture, nullptr, image.pixels.data(),
                          image.width * static_cast<int>(sizeof(uint32_t)));
        notice.text = text;
        notice.scale = place.scale;
        notice.width = image.width;
        notice.height = image.height;
    }
    const SDL_Rect target{place.x, place.y, notice.width, notice.height};
    SDL_RenderCopy(renderer, notice.texture, nullptr, &target);
}
