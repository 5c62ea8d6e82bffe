// The title's notice (a file saved, a file refused) over the window's picture
// while the window is in full screen, where no title bar shows it.
//
// The notice is drawn with SDL after the picture has been copied to the
// window, over the picture's top row, and is never part of the program's
// framebuffer: snapshots, hardcopies and saved pictures stay as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture/PicturePlacement.h"

struct SDL_Renderer;
struct SDL_Texture;

// The notice as pixels (0xAARRGGBB, opaque), one per font pixel: the text in
// the screen's 8-pixel-wide font of `glyphHeight` rows (8, 14 or 16), white
// on dark grey inside a grey frame, with one blank pixel between frame and
// text: as high as the menu bar.
struct NoticeImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};
NoticeImage MakeNoticeImage(const std::string& utf8, int glyphHeight);

// Where the notice stands over the picture, in output pixels: in the
// screen's top row, the menu bar's, where neither the " Weiter ?" prompt nor
// a readout ever stands; at the picture's own text size (each font pixel
// the size of a screen pixel of the picture), right-aligned one text cell
// from the picture's edge, and narrowed to the picture's width where it is
// longer.
struct NoticePlace {
    int x = 0, y = 0, width = 0, height = 0;
};
NoticePlace PlaceNotice(int characters, const PicturePlace& picture, int screenWidth,
                        int screenHeight, int glyphHeight);

// What the window keeps of the notice it drew last.
struct SdlNotice {
    SDL_Texture* texture = nullptr;
    std::string text;
    int glyphHeight = 0;
};

// Draws `text` (UTF-8) over the picture the renderer holds at `picture`; an
// empty text draws nothing. The caller presents afterwards.
void DrawSdlNotice(SDL_Renderer* renderer, SdlNotice& notice, const std::string& text,
                   const PicturePlace& picture, int screenWidth, int screenHeight, int glyphHeight);
void FreeSdlNotice(SdlNotice& notice);
