// Numbered windows: window 0 is the screen below the menu bar, windows 1-4
// are framed rectangles the program opens for its pop-ups. Each window keeps
// its own text cursor; the current window's work area is the origin of the
// drawing coordinates.
#include <algorithm>

#include "platform/core/Core.h"
#include "platform/core/RasterState.h"

namespace {

bool ValidNumber(int number) { return number >= 0 && number < kWindowCount; }

void MakeCurrent(int number) {
    gPlatform.raster.current = number;
    gPlatform.raster.clip = Intersect(gPlatform.raster.windows[size_t(number)].work, ScreenRect());
}

}  // namespace

PixelRect WindowZeroWorkArea() {
    const Screen& s = PlatformScreen();
    return PixelRect{0, gPlatform.raster.windowZeroTop, int64_t(s.width) - 1,
                     int64_t(s.height) - 1};
}

// Keeps the window-zero top and the desktop colours: they belong to the menu
// bar and the program, not to the video mode.
void ResetRasterState() {
    RasterState& raster = gPlatform.raster;
    int top = raster.windowZeroTop;
    int desktopFg = raster.desktopForeground, desktopBg = raster.desktopBackground;
    raster = RasterState{};
    raster.windowZeroTop = top;
    raster.desktopForeground = desktopFg;
    raster.desktopBackground = desktopBg;
    raster.windows[0].open = true;
    raster.windows[0].work = WindowZeroWorkArea();
    MakeCurrent(0);
}

void SetWindowZeroTop(int pixels) {
    RasterState& raster = gPlatform.raster;
    raster.windowZeroTop = std::max(pixels, 0);
    raster.windows[0].work = WindowZeroWorkArea();
    if (raster.current == 0) MakeCurrent(0);
}

// The frame is drawn in the current foreground colour on the window's
// border, not limited by the clip; the work area is what lies inside it.
void OpenWindow(int number, int x, int y, int width, int height) {
    if (number < 1 || number >= kWindowCount) return;
    PixelRect frame{x, y, int64_t(x) + width - 1, int64_t(y) + height - 1};
    WindowRecord& w = gPlatform.raster.windows[size_t(number)];
    w.open = true;
    w.work = PixelRect{frame.x1 + 1, frame.y1 + 1, frame.x2 - 1, frame.y2 - 1};
    w.cursorRow = 1;
    w.cursorColumn = 1;
    if (!frame.Empty()) {
        PixelRect screen = ScreenRect();
        uint8_t fg = MaskedColour(gPlatform.raster.foreground);
        const PixelRect sides[4] = {{frame.x1, frame.y1, frame.x2, frame.y1},
                                    {frame.x1, frame.y2, frame.x2, frame.y2},
                                    {frame.x1, frame.y1, frame.x1, frame.y2},
                                    {frame.x2, frame.y1, frame.x2, frame.y2}};
        for (const PixelRect& side : sides) FillRect(Intersect(side, screen), 8, fg, fg);
        NoteDrawing();
    }
    MakeCurrent(number);
}

// Closing draws nothing: whatever the window covered is the caller's to
// restore. Closing window 0 makes it current with the clip on the whole
// screen (the menu bar row included) while its origin stays below the bar.
void CloseWindow(int number) {
    if (!ValidNumber(number)) return;
    if (number == 0) {
        gPlatform.raster.current = 0;
        gPlatform.raster.clip = ScreenRect();
        return;
    }
    WindowRecord& w = gPlatform.raster.windows[size_t(number)];
    if (!w.open) return;
    w = WindowRecord{};
    if (gPlatform.raster.current == number) MakeCurrent(0);
}

void SelectWindow(int number) {
    if (!ValidNumber(number) || !gPlatform.raster.windows[size_t(number)].open) return;
    MakeCurrent(number);
}

int CurrentWindow() { return gPlatform.raster.current; }

// Clears the whole work area whatever the clip, and homes its text cursor.
void ClearWindow(int number) {
    if (!ValidNumber(number)) return;
    WindowRecord& w = gPlatform.raster.windows[size_t(number)];
    if (!w.open) return;
    PixelRect area = Intersect(w.work, ScreenRect());
    if (number == 0) {
        uint8_t bg = MaskedColour(gPlatform.raster.desktopBackground);
        FillRect(area, 0, bg, bg);
    } else {
        FillRect(area, gPlatform.raster.pattern, MaskedColour(gPlatform.raster.foreground),
                 MaskedColour(gPlatform.raster.background));
    }
    w.cursorRow = 1;
    w.cursorColumn = 1;
    NoteDrawing();
}

void SetDesktopColours(int foreground, int background) {
    gPlatform.raster.desktopForeground = foreground;
    gPlatform.raster.desktopBackground = background;
}

int WorkAreaOriginX() { return int(CurrentWindowRecord().work.x1); }
int WorkAreaOriginY() { return int(CurrentWindowRecord().work.y1); }
int WorkAreaWidth() { return int(std::min<int64_t>(CurrentWindowRecord().work.Width(), INT32_MAX)); }
int WorkAreaHeight() { return int(std::min<int64_t>(CurrentWindowRecord().work.Height(), INT32_MAX)); }
