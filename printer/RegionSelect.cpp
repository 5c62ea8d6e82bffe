// Marking the hardcopy region with the mouse: first corner at a press, a
// rubber band that follows the mouse, done when left and right are down.
//
// The band and the final frame are drawn on the region itself, so the frame
// the user sees is exactly what prints. The final frame stays on the screen
// and prints like every other pixel under it.
#include "display/Display.h"
#include "display/Popup.h"
#include "platform/Platform.h"
#include "printer/Hardcopy.h"
#include "texts/Texts.h"

namespace {

constexpr int kRubberBandColour = 7;
constexpr int kLeftAndRight = kButtonLeft | kButtonRight;
constexpr int kAnyButton = kButtonLeft | kButtonRight | kButtonMiddle;

struct BandSize {
    int w = 0;
    int h = 0;
};

// Shows a frame from the anchor to the mouse for one tick per turn and puts
// back what was under it; returns the last size once exactly left and right
// are down. The screen is as before when it returns.
BandSize RubberBand(int ax, int ay) {
    for (;;) {
        SetColours(kRubberBandColour, BackgroundColour());
        MouseState mouse = ReadMouse();
        int mx = mouse.x;
        int my = mouse.y;
        BandSize size{mx - ax, my - ay};
        if (size.w >= 1 && size.h >= 1) {
            SavedImage top = SaveArea(ax, ay, mx, ay);
            SavedImage left = SaveArea(ax, ay, ax, my);
            SavedImage bottom = SaveArea(ax, my, mx, my);
            SavedImage right = SaveArea(mx, ay, mx, my);
            DrawBox(ax, ay, mx, my);
            Pause(1);
            RestoreArea(top, ax, ay);
            RestoreArea(left, ax, ay);
            RestoreArea(bottom, ax, my);
            RestoreArea(right, mx, ay);
        } else {
            size = BandSize{};
        }
        if (mouse.buttons == kLeftAndRight) return size;
        // Nothing shown: nothing changes until the mouse does.
        if (size.w == 0) WaitForInput();
    }
}

}  // namespace

Region SelectRegion() {
    ShowMouseCursor();
    SetClip(0, 0, gDisplay.ScreenWidth, gDisplay.ScreenHeight);
    ShowAlert(Text(TextId::RegionPrompt));

    MouseState press = ReadMouse();
    while ((press.buttons & kAnyButton) == 0) {
        WaitForInput();
        press = ReadMouse();
    }

    BandSize size = RubberBand(press.x, press.y);
    while (ReadMouse().buttons == 0) size = RubberBand(press.x, press.y);

    Region region{press.x, press.y, press.x + size.w, press.y + size.h};
    // The frame stays on the plot but never on the menu bar, which nothing
    // would repair; the pixels are then read from the whole screen again.
    SetClip(0, MenuBarHeight(), gDisplay.ScreenWidth, gDisplay.ScreenHeight - MenuBarHeight());
    DrawBox(region.x1, region.y1, region.x2, region.y2);
    SetClip(0, 0, gDisplay.ScreenWidth, gDisplay.ScreenHeight);
    return region;
}
