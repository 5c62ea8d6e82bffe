// The title's notice (a file saved, a file refused) over the window's picture
// while the window is in full screen, where no title bar shows it.
//
// The notice is drawn with SDL after the picture has been copied to the
// window, over its lower edge, and is never part of the program's
// framebuffer: snapshots, hardcopies and saved pictures stay as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

// The notice as pixels (0xAARRGGBB, opaque): the text in the 8x16 console
// font, white on dark grey inside a grey frame, each font pixel `scale`
// pixels wide and high.
struct NoticeImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};
NoticeImage MakeNoticeImage(const std::string& utf8, int scale);

// Where the notice stands in an output of the given size: centred, one text
// row above the lower edge, at the largest scale (up to 2 for every 480
// rows) at which it fits the width.
struct NoticePlace {
    int x = 0, y = 0, scale = 1;
};
NoticePlace PlaceNotice(int characters, int outputWidth, int outputHeight);

// What the window keeps of the notice it drew last.
struct SdlNotice {
    SDL_Texture* texture = nullptr;
    std::string text;
    int scale = 0;
    int width = 0, height = 0;
};

// Draws `text` (UTF-8) over what the renderer holds; an empty text draws
// nothing. The caller presents afterwards.
void DrawSdlNotice(SDL_Renderer* renderer, SdlNotice& notice, const std::string& text);
void FreeSdlNotice(SdlNotice& notice);
