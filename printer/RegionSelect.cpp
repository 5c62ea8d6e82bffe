// Marking the hardcopy region with the mouse: first corner at a press, a
// rubber band that follows the mouse, done when left and right are down.
// With one button: once every button has been let go after the first
// corner, a press of the left or the right button alone ends it too. With
// keys: the arrows move the pointer (and so the band), Enter or Space fixes
// the first corner and then the second, Esc gives up the hardcopy.
//
// The band and the final frame are drawn on the region itself, so the frame
// the user sees is exactly what prints. The final frame stays on the screen
// and prints like every other pixel under it.
#include "display/Display.h"
#include "display/PointerKeys.h"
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

enum class BandEnd { Buttons, Key, Cancel };

struct Band {
    BandSize size;
    BandEnd end = BandEnd::Buttons;
};

// Shows a frame from the anchor to the mouse for one tick per turn and puts
// back what was under it; returns the last size once exactly left and right
// are down, once one of them alone is pressed after every button was up, or
// at Enter or Space. The screen is as before when it returns.
Band RubberBand(int ax, int ay) {
    bool allUp = false;
    for (;;) {
        SetColours(kRubberBandColour, BackgroundColour());
        MouseState mouse = ReadMouse();
        const PointerKey key = TakePointerKeys();
        if (key == PointerKey::Cancel) return Band{BandSize{}, BandEnd::Cancel};
        if (key != PointerKey::None) mouse = ReadMouse();  // where the keys put the pointer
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
        if (key == PointerKey::Click) return Band{size, BandEnd::Key};
        if (mouse.buttons == kLeftAndRight) return Band{size, BandEnd::Buttons};
        const bool oneButton = mouse.buttons == kButtonLeft || mouse.buttons == kButtonRight;
        if (allUp && oneButton) return Band{size, BandEnd::Buttons};
        if (mouse.buttons == 0) allUp = true;
        // Nothing shown: nothing changes until the mouse or a key does.
        if (size.w == 0 && key == PointerKey::None) WaitForInput();
    }
}

}  // namespace

Region SelectRegion() {
    ShowMouseCursor();
    SetClip(0, 0, gDisplay.ScreenWidth, gDisplay.ScreenHeight);
    ShowAlert(Text(TextId::RegionPrompt));

    MouseState press = ReadMouse();
    while ((press.buttons & kAnyButton) == 0) {
        const PointerKey key = TakePointerKeys();
        if (key == PointerKey::Cancel) return Region{.cancelled = true};
        if (key == PointerKey::Click) {
            press = ReadMouse();
            break;
        }
        if (key == PointerKey::None) WaitForInput();
        press = ReadMouse();
    }

    Band band = RubberBand(press.x, press.y);
    while (band.end == BandEnd::Buttons && ReadMouse().buttons == 0) band = RubberBand(press.x, press.y);
    if (band.end == BandEnd::Cancel) return Region{.cancelled = true};

    const BandSize size = band.size;
    Region region{press.x, press.y, press.x + size.w, press.y + size.h};
    // The frame stays on the plot but never on the menu bar, which nothing
    // would repair; the pixels are then read from the whole screen again.
    SetClip(0, MenuBarHeight(), gDisplay.ScreenWidth, gDisplay.ScreenHeight - MenuBarHeight());
    DrawBox(region.x1, region.y1, region.x2, region.y2);
    SetClip(0, 0, gDisplay.ScreenWidth, gDisplay.ScreenHeight);
    return region;
}
