// Marking the hardcopy region with the mouse: first corner at a press, a
// rubber band that follows the mouse, done when left and right are down.
// With one button: once every button has been let go after the first
// corner, a press of the left or the right button alone ends it too. With
// keys: the arrows move the pointer (and so the band), Enter or Space fixes
// the first corner and then the second, Esc gives up the hardcopy.
//
// The band and the final frame are drawn on the region itself, so the frame
// the user sees is exactly what prints. The final frame stays on the screen
// and prints like every other pixel under it. Where no band can be shown
// (a finger lifted at the first corner leaves the pointer there) a corner
// mark shows that the first corner is set. A region too small to print (a
// second tap on the same spot) is refused with a box and marked anew.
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
// The corner mark's arms, right and down from the corner, in pixels.
constexpr int kCornerMarkArm = 7;
// A region narrower or lower than this many pixels is refused: it prints a
// dot or a hairline on a page meant for a picture, and is what two taps on
// (nearly) the same spot give.
constexpr int kSmallestRegionSide = 8;

struct BandSize {
    int w = 0;
    int h = 0;
};

// Buttons: left and right together; Press: one button alone after all were
// up (a tap is over before the next read, so it is not looked at again).
enum class BandEnd { Buttons, Press, Key, Cancel };

struct Band {
    BandSize size;
    BandEnd end = BandEnd::Buttons;
};

// The corner mark at the anchor, with what it covers. It is drawn once and
// stays while no band is shown, so that waiting with it draws nothing.
struct CornerMark {
    bool shown = false;
    SavedImage across, down;
};

void ShowCornerMark(CornerMark& mark, int ax, int ay) {
    if (mark.shown) return;
    mark.across = SaveArea(ax, ay, ax + kCornerMarkArm, ay);
    mark.down = SaveArea(ax, ay, ax, ay + kCornerMarkArm);
    DrawLine(ax, ay, ax + kCornerMarkArm, ay);
    DrawLine(ax, ay, ax, ay + kCornerMarkArm);
    mark.shown = true;
}

void HideCornerMark(CornerMark& mark, int ax, int ay) {
    if (!mark.shown) return;
    RestoreArea(mark.down, ax, ay);
    RestoreArea(mark.across, ax, ay);
    mark.shown = false;
}

// Shows a frame from the anchor to the mouse for one tick per turn and puts
// back what was under it, or the corner mark where the mouse is not below
// and right of the anchor; returns the last size once exactly left and right
// are down, once one of them alone is pressed after every button was up, or
// at Enter or Space. The screen is as before when it returns.
Band RubberBand(int ax, int ay) {
    bool allUp = false;
    CornerMark mark;
    for (;;) {
        SetColours(kRubberBandColour, BackgroundColour());
        MouseState mouse = ReadMouse();
        const PointerKey key = TakePointerKeys();
        if (key == PointerKey::Cancel) {
            HideCornerMark(mark, ax, ay);
            return Band{BandSize{}, BandEnd::Cancel};
        }
        if (key != PointerKey::None) mouse = ReadMouse();  // where the keys put the pointer
        int mx = mouse.x;
        int my = mouse.y;
        BandSize size{mx - ax, my - ay};
        if (size.w >= 1 && size.h >= 1) {
            HideCornerMark(mark, ax, ay);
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
        const bool oneButton = mouse.buttons == kButtonLeft || mouse.buttons == kButtonRight;
        if (key == PointerKey::Click || mouse.buttons == kLeftAndRight || (allUp && oneButton)) {
            HideCornerMark(mark, ax, ay);
            if (key == PointerKey::Click) return Band{size, BandEnd::Key};
            return Band{size, mouse.buttons == kLeftAndRight ? BandEnd::Buttons : BandEnd::Press};
        }
        if (mouse.buttons == 0) allUp = true;
        // No band: the mark stands until the mouse or a key changes something.
        if (size.w == 0) {
            ShowCornerMark(mark, ax, ay);
            if (key == PointerKey::None) WaitForInput();
        }
    }
}

// The first corner and the band from it; Cancel at Esc.
Band MarkRegion(MouseState& press) {
    press = ReadMouse();
    while ((press.buttons & kAnyButton) == 0) {
        const PointerKey key = TakePointerKeys();
        if (key == PointerKey::Cancel) return Band{BandSize{}, BandEnd::Cancel};
        if (key == PointerKey::Click) {
            press = ReadMouse();
            break;
        }
        if (key == PointerKey::None) WaitForInput();
        press = ReadMouse();
    }

    Band band = RubberBand(press.x, press.y);
    while (band.end == BandEnd::Buttons && ReadMouse().buttons == 0) band = RubberBand(press.x, press.y);
    return band;
}

}  // namespace

Region SelectRegion(const DisplayProfile& d) {
    ShowMouseCursor();
    SetClip(0, 0, d.ScreenWidth, d.ScreenHeight);
    // The hint names the input in use: a finger taps, a mouse has buttons.
    ShowAlert(Text(PointerIsTouch() ? TextId::RegionPromptTouch : TextId::RegionPrompt));

    MouseState press;
    Band band = MarkRegion(press);
    while (band.end != BandEnd::Cancel &&
           (band.size.w + 1 < kSmallestRegionSide || band.size.h + 1 < kSmallestRegionSide)) {
        ShowAlert(Text(TextId::RegionTooSmall));
        // The press that closed the box is not the next first corner.
        WaitForButtonsUp();
        band = MarkRegion(press);
    }
    if (band.end == BandEnd::Cancel) return Region{.cancelled = true};

    const BandSize size = band.size;
    Region region{press.x, press.y, press.x + size.w, press.y + size.h};
    // The frame stays on the plot but never on the menu bar, which nothing
    // would repair; the pixels are then read from the whole screen again.
    SetClip(0, MenuBarHeight(), d.ScreenWidth, d.ScreenHeight - MenuBarHeight());
    DrawBox(region.x1, region.y1, region.x2, region.y2);
    SetClip(0, 0, d.ScreenWidth, d.ScreenHeight);
    return region;
}
