// The alert box: an optional warning icon, message lines and a row of
// buttons in a framed box centred on the screen.
#include <algorithm>
#include <vector>

#include "platform/core/Fonts.h"
#include "platform/widgets/Description.h"
#include "platform/widgets/ModalDrawing.h"
#include "platform/widgets/ModalInput.h"
#include "platform/widgets/ModalLayout.h"
#include "platform/core/PlatformInternal.h"
#include "platform/widgets/Widgets.h"

namespace {

// Builds a modal message box, runs it until a button is chosen or Esc is pressed, and puts the
// screen back. BuildAlert turns the "|"-separated texts into lines and labels and has LayOut fix
// the rectangles; drawing, hit testing and AlertButtonRect all work from that one AlertBoxLayout.
// ShowAlertBox saves the screen, draws, then loops over input while the result is -1. Buttons are
// numbered from 1 throughout, so 0 is free to mean "no button" or Esc.
constexpr int kWarningIcon = 1;
constexpr int kMargin = 8;            // between the frame and the contents
constexpr int kButtonGap = 16;        // between two buttons
constexpr int kButtonPadding = 8;     // blank space left and right of a label
constexpr int kButtonFrameSpace = 4;  // frames and gaps above and below a label

// Entry i of `buttons` and entry i of `buttonRects` belong to the same button, whose number is i +
// 1; functions that take a number subtract 1 before indexing.
struct AlertBoxLayout {
    std::vector<std::string> lines;  // code page 437
    std::vector<HotKeyLabel> buttons;
    std::vector<ModalRect> buttonRects;
    ModalRect box;
    int iconSize = 0;  // 0: no icon
    ModalColours colours;
    int defaultButton = 0;  // 0: none
    int highlighted = 1;
};

// A filled triangle standing on its base with an exclamation mark cut out in
// paper colour; `size` pixels high and size - 1 wide.
void DrawWarningIcon(int x, int y, int size, ModalColours colours) {
    // One pixel less than half on each side of the centre column makes the width odd, so the tip
    // is a single pixel. For size 16, half is 7: the top row is 1 pixel wide, row 8 has spread 8 *
    // 7 / 15 = 3 and so 7 pixels, and the last row has 15. The division needs a size above 1.
    const int half = size / 2 - 1;
    const int centre = x + half;
    for (int r = 0; r < size; ++r) {
        const int spread = r * half / (size - 1);
        ModalFill(ModalRect{centre - spread, y + r, 2 * spread + 1, 1}, colours.ink);
    }
    // Both widths are odd, so that stroke / 2 pixels lie on either side of the centre column and
    // the mark stays symmetrical.
    const int stroke = size >= 24 ? 3 : 1;
    const int barTop = y + size * 35 / 100;
    const int barBottom = y + size * 68 / 100;
    const int dotTop = y + size * 78 / 100;
    // Keeps the dot at least one row high when both percentages round to the same row. At size 16
    // it takes rows 12 and 13; at size 4 both give 3, and the maximum still leaves row 3.
    const int dotBottom = std::max(dotTop + 1, y + size * 90 / 100);
    ModalFill(ModalRect{centre - stroke / 2, barTop, stroke, barBottom - barTop + 1},
              colours.paper);
    ModalFill(ModalRect{centre - stroke / 2, dotTop, stroke, dotBottom - dotTop}, colours.paper);
}

void DrawButton(const AlertBoxLayout& alert, int number) {
    const ModalRect& rect = alert.buttonRects[static_cast<size_t>(number - 1)];
    const bool isDefault = number == alert.defaultButton;
    const bool inverted = number == alert.highlighted;
    // The whole button is painted afresh, so that the same call can also take an earlier inversion
    // away when the highlight leaves.
    ModalFill(rect, alert.colours.paper);
    ModalFrame(rect, alert.colours.ink);
    if (isDefault) {
        ModalFrame(ModalRect{rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4},
                   alert.colours.ink);
    }
    // The inverted area begins inside the frames: a default button has its second frame at offset
    // 2, so filling must start at 3 or it would swallow that frame.
    const int inset = isDefault ? 3 : 2;
    const uint8_t ink = inverted ? alert.colours.paper : alert.colours.ink;
    const uint8_t paper = inverted ? alert.colours.ink : alert.colours.paper;
    if (inverted) {
        ModalFill(ModalRect{rect.x + inset, rect.y + inset, rect.width - 2 * inset,
                            rect.height - 2 * inset},
                  paper);
    }
    ModalLabel(rect.x + kButtonPadding, rect.y + kButtonFrameSpace,
               alert.buttons[static_cast<size_t>(number - 1)], ink, paper);
}

// Works from the contents outwards, then places the buttons inside the finished box. With 16-pixel
// characters, an icon and the line "Disk full", the contents need 40 + 72 = 112 pixels; the
// buttons "OK" and "Cancel" need 32 + 16 + 64 = 112 too. The box is then 112 + 16 = 128 wide and
// 16 + 32 + 8 + 24 = 80 high.
void LayOut(AlertBoxLayout& alert) {
    const int charHeight = CharHeight();
    int textWidth = 0;
    // Bytes count as characters here because the lines are already in code page 437, one byte to a
    // character; UTF-8 text would come out too wide.
    for (const std::string& line : alert.lines)
        textWidth = std::max(textWidth, 8 * static_cast<int>(line.size()));
    const int iconArea = alert.iconSize > 0 ? alert.iconSize + kMargin : 0;
    const int contentHeight =
        std::max(static_cast<int>(alert.lines.size()) * charHeight, alert.iconSize);

    const int buttonHeight = charHeight + 2 * kButtonFrameSpace;
    int buttonsWidth = 0;
    for (const HotKeyLabel& button : alert.buttons) {
        buttonsWidth += 8 * static_cast<int>(button.shown.size()) + 2 * kButtonPadding;
    }
    // Gaps lie only between buttons; the maximum keeps an empty row from taking a gap off the
    // width.
    buttonsWidth += kButtonGap * std::max(0, static_cast<int>(alert.buttons.size()) - 1);

    alert.box.width = std::max(iconArea + textWidth, buttonsWidth) + 2 * kMargin;
    alert.box.height = 2 * kMargin + contentHeight + charHeight / 2 + buttonHeight;
    // A box larger than the screen starts at the edge, so its beginning stays in view and the
    // excess runs off at the right or bottom.
    alert.box.x = std::max(0, (ScreenPixelWidth() - alert.box.width) / 2);
    alert.box.y = std::max(0, (ScreenPixelHeight() - alert.box.height) / 2);

    int x = alert.box.x + (alert.box.width - buttonsWidth) / 2;
    const int y = alert.box.y + kMargin + contentHeight + charHeight / 2;
    for (const HotKeyLabel& button : alert.buttons) {
        const int width = 8 * static_cast<int>(button.shown.size()) + 2 * kButtonPadding;
        // Rectangles are appended, so the layout must be a fresh one: a second run would leave the
        // old rectangles in front.
        alert.buttonRects.push_back(ModalRect{x, y, width, buttonHeight});
        x += width + kButtonGap;
    }
}

void DrawAlert(const AlertBoxLayout& alert) {
    ModalPanel(alert.box, alert.colours);
    const int left = alert.box.x + kMargin;
    const int top = alert.box.y + kMargin;
    if (alert.iconSize > 0) DrawWarningIcon(left, top, alert.iconSize, alert.colours);
    const int textLeft = left + (alert.iconSize > 0 ? alert.iconSize + kMargin : 0);
    for (size_t i = 0; i < alert.lines.size(); ++i) {
        ModalText(textLeft, top + static_cast<int>(i) * CharHeight(), alert.lines[i],
                  alert.colours.ink, alert.colours.paper);
    }
    for (int b = 1; b <= static_cast<int>(alert.buttons.size()); ++b) DrawButton(alert, b);
}

// The new number must be stored before either button is drawn, since DrawButton decides on
// inversion by comparing with `highlighted`.
void MoveHighlight(AlertBoxLayout& alert, int button) {
    const int previous = alert.highlighted;
    alert.highlighted = button;
    DrawButton(alert, previous);
    DrawButton(alert, button);
    DescribeHighlight(Utf8FromCp437(alert.buttons[static_cast<size_t>(button - 1)].shown));
}

// A point in a gap, on the text or outside the box gives 0, which ShowAlertBox takes as no choice.
int ButtonAt(const AlertBoxLayout& alert, int x, int y) {
    for (size_t i = 0; i < alert.buttonRects.size(); ++i) {
        if (alert.buttonRects[i].Contains(x, y)) return static_cast<int>(i) + 1;
    }
    return 0;
}

// The result a key gives, or -1 when the box stays open.
int ResultOfKey(AlertBoxLayout& alert, const std::string& key) {
    const int count = static_cast<int>(alert.buttons.size());
    // Enter takes the highlighted button, which the arrow keys may have moved away from the
    // default.
    if (key == kKeyEnter) return alert.highlighted;
    if (key == kKeyEsc) return 0;
    if (key == kKeyRight) {
        // The highlight wraps: with three buttons, Right on 3 goes to 1 and Left on 1 goes to 3.
        MoveHighlight(alert, alert.highlighted >= count ? 1 : alert.highlighted + 1);
    } else if (key == kKeyLeft) {
        MoveHighlight(alert, alert.highlighted <= 1 ? count : alert.highlighted - 1);
    } else if (key.size() == 1) {
        // A hot key chooses at once, without moving the highlight first; if two buttons share a
        // key, the one further left wins.
        for (int i = 0; i < count; ++i) {
            if (MatchesHotKey(alert.buttons[static_cast<size_t>(i)], static_cast<uint8_t>(key[0])))
                return i + 1;
        }
    }
    return -1;
}

AlertBoxLayout BuildAlert(int icon, std::string_view message, int defaultButton,
                          std::string_view buttons) {
    AlertBoxLayout alert;
    std::vector<std::string> lines = SplitSegments(message);
    // A message ends its last line with "|" as well; that gives no extra line.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    for (const std::string& line : lines) alert.lines.push_back(Cp437FromUtf8(line));
    for (const std::string& text : SplitSegments(buttons))
        alert.buttons.push_back(ParseHotKeyLabel(text));
    const int count = static_cast<int>(alert.buttons.size());
    // A default outside the row counts as none, yet the highlight still needs a place to start.
    // With three buttons and a default of 5, no button gets the second frame and button 1 is
    // highlighted.
    alert.defaultButton = defaultButton >= 1 && defaultButton <= count ? defaultButton : 0;
    alert.highlighted = alert.defaultButton > 0 ? alert.defaultButton : 1;
    alert.iconSize = icon == kWarningIcon ? 2 * CharHeight() : 0;
    alert.colours = ModalColoursForScreen();
    // Has to come last: the layout depends on the lines, the buttons and the icon size set above.
    LayOut(alert);
    return alert;
}

}  // namespace

ModalRect AlertButtonRect(int icon, std::string_view message, std::string_view buttons,
                          int button) {
    // The default passed here is arbitrary, because it changes only frames and highlight, not
    // positions. Building the box the same way as ShowAlertBox keeps the rectangle equal to the
    // one on the screen; a number outside the row gives an empty rectangle.
    const AlertBoxLayout alert = BuildAlert(icon, message, 1, buttons);
    if (button < 1 || button > static_cast<int>(alert.buttonRects.size())) return ModalRect{};
    return alert.buttonRects[static_cast<size_t>(button - 1)];
}

int ShowAlertBox(int icon, std::string_view message, int defaultButton, std::string_view buttons) {
    AlertBoxLayout alert = BuildAlert(icon, message, defaultButton, buttons);
    // Must be taken before DrawAlert, or the backup would hold the box itself.
    const ScreenBackup backup = BackupScreenRect(PanelFootprint(alert.box));
    DrawAlert(alert);
    DescribeAlert(message, buttons);

    ModalPointer pointer = ModalPointerAtOpen();
    int result = -1;
    bool byMouse = false;
    while (result == -1) {
        const ModalLook look = LookAtInput(pointer);
        if (look.pressed & kButtonLeft) {
            // A press beside the buttons leaves the result at -1, so the box stays open.
            const int button = ButtonAt(alert, look.x, look.y);
            if (button > 0) result = button;
            byMouse = result != -1;
        }
        // A press on a button comes first; a key seen in the same look is then not acted on.
        if (result == -1 && !look.key.empty()) result = ResultOfKey(alert, look.key);
        // Waits only when the look brought nothing, so that input following closely is handled
        // without a pause.
        if (result == -1 && look.Idle()) WaitModalIdle();
    }
    // Comes before the wait for the release, so the box disappears at the press even if the button
    // is held down.
    RestoreScreenRect(backup);
    // As in the choice list: only the press that chose is waited out.
    if (byMouse) WaitForButtonsReleased(pointer);
    return result;
}
