// The one-line entry window over a saved piece of screen, the choice lists and
// alert boxes, and the " Weiter ?" prompt.
#include "display/Popup.h"

#include <string>

#include "display/Display.h"
#include "platform/Platform.h"
#include "texts/Texts.h"

namespace {

constexpr int kEntryWindow = 2;
constexpr int kEntryWindowX = 6;
// Reference rows of the saved area and of the window.
constexpr int16_t kSavedTop = 70;
constexpr int16_t kSavedBottom = 120;
constexpr int16_t kWindowTop = 100;
constexpr int16_t kWindowHeight = 10;
// The saved area reaches this far right of the window's width.
constexpr double kSavedExtraWidth = 10;

// The window's width. On the 320-pixel screen EntryWindowWidth gives 19
// cells, too few for a prompt ("Rückstellkonstante D < N/m > " has 29), its
// default and what is typed; there the window spans the screen, with the
// same margin on the right as on the left.
double PopupWidth(const DisplayProfile& d) {
    if (d.WidthRatio > 1) return d.EntryWindowWidth;
    return d.ScreenWidth - 2 * kEntryWindowX;
}

constexpr int kPromptCells = 10;
constexpr int kWidePromptColumn = 29;
constexpr int kNarrowPromptColumn = 19;
constexpr int kPromptClipOrigin = 2;

}  // namespace

void OpenPopupWindow(const DisplayProfile& d, PopupRecords& popup) {
    const ColourPair desktop = DesktopColours(d);
    SetDesktopColours(desktop.foreground, desktop.background);
    ApplyColourScheme(d, ColourRole::Frame);
    // The area is given in window 0, where ClosePopupWindow puts it back; a
    // dialog chosen at the prompt of the information or data window would
    // otherwise save it in that window's coordinates.
    SelectWindow(0);
    const double width = PopupWidth(d);
    popup.background = SaveArea(0, sy(d, kSavedTop), static_cast<int>(width + kSavedExtraWidth),
                                sy(d, kSavedBottom));
    OpenWindow(kEntryWindow, kEntryWindowX, sy(d, kWindowTop), static_cast<int>(width),
               sy(d, kWindowHeight));
    ClearWindow(kEntryWindow);
    ApplyColourScheme(d, ColourRole::Frame);
}

void ClosePopupWindow(const DisplayProfile& d, PopupRecords& popup) {
    ClearWindow(kEntryWindow);
    CloseWindow(kEntryWindow);
    SelectWindow(0);
    RestoreArea(popup.background, 0, sy(d, kSavedTop));
    popup.background = SavedImage{};
}

int ChoiceList(std::string_view text) { return ShowChoiceList(text); }

int AlertBox(int icon, std::string_view text, int defaultButton, std::string_view buttons) {
    return ShowAlertBox(icon, text, defaultButton, buttons);
}

void ShowAlert(std::string_view text) { AlertBox(1, text, 1, Text(TextId::OkButton)); }

std::string ContinuePrompt(const DisplayProfile& d, int row, int* answeredBy) {
    SetClip(kPromptClipOrigin, kPromptClipOrigin, d.ScreenWidth, d.ScreenHeight);
    const int textRow = ScaledTextRow(d, row);
    const int column = d.WidthRatio > 1 ? kWidePromptColumn : kNarrowPromptColumn;
    SetTextCursor(textRow, column);
    // The ten cells that blanks would cover, in the current window's drawing
    // coordinates (the cursor may have been clamped into the window).
    const int shownRow = TextCursorRow();
    const int shownColumn = TextCursorColumn();
    const int left = 8 * (shownColumn - 1);
    const int top = CharHeight() * (shownRow - 1);
    const SavedImage beneath =
        SaveArea(left, top, left + 8 * kPromptCells - 1, top + CharHeight() - 1);
    PrintText(Text(TextId::ContinuePrompt));
    DescribeTexts({TextString(TextId::ContinuePrompt)});
    // A button ends the wait while still held: whatever reads the buttons
    // next (the menu poll below, the sweep's frequency control) sees it too.
    // F1 ends the prompt as a press on the menu bar does: the menu poll below
    // opens the menu, with what the prompt stood over still on the screen.
    int buttons = 0;
    for (;;) {
        const std::string key = PollKey();
        if (key == kKeyF1 && MenuBarExists()) KeepKeyPending(key);
        if (!key.empty()) break;
        buttons = ReadMouse().buttons;
        if (buttons != 0) break;
        WaitForInput();
    }
    if (answeredBy != nullptr) *answeredBy = buttons;
    // The prompt goes, and what it covered comes back. Blanks would leave a
    // bar of the background colour: on the checkerboard panels of monochrome
    // screens a solid black bar that stays while a command chosen at the
    // prompt runs, and on the 320-pixel screen a gap in the resonance curve,
    // whose panel the prompt reaches into and which is not redrawn between
    // runs.
    RestoreArea(beneath, left, top);
    SetTextCursor(shownRow, shownColumn + kPromptCells);
    return MenuBarPoll();
}
