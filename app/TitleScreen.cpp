// The title screen shown once at start, the information text and its window,
// and the author box.
#include "app/TitleScreen.h"

#include <algorithm>
#include <string_view>

#include "app/TextBlock.h"
#include "display/Display.h"
#include "display/Popup.h"
#include "graphs/GraphFrame.h"
#include "platform/Platform.h"
#include "sweep/Sweep.h"
#include "texts/Texts.h"

namespace {

// Title lines, drawn in 8-pixel cells inside the 320-pixel box on every
// screen: from x 110 at most 26 cells fit, from x 100 27, from x 65 31.
// The author area says who made the program and under which terms. From
// column 52 at most 29 cells fit into the right box of the 640-pixel screens.

// Box edges and text positions in plain screen pixels (text: bottom row).
constexpr int kLeftBoxRight = 319;
constexpr int kRightBoxLeft = 325;
constexpr int kRightBoxRight = 639;

// The right box ends at pixel 639, the edge of the 640-pixel screens; on the
// wider Hercules screen it reaches that screen's edge instead of leaving its
// last 80 columns empty and unframed.
int RightBoxRight(const DisplayProfile& d) {
    return std::max(kRightBoxRight, d.ScreenWidth - 1);
}
constexpr int kTitleLine1X = 110;
constexpr int kTitleLinesX = 100;
constexpr int kAuthorshipX = 65;
constexpr int16_t kTitleLine1Y = 40;
constexpr int16_t kTitleLine2Y = 90;
constexpr int16_t kTitleLine3Y = 140;
constexpr int16_t kAuthorshipY = 175;

constexpr int kTitlePromptRow = 24;
constexpr int kInfoWidePromptRow = 22;
constexpr int kInfoNarrowPromptRow = 20;

constexpr int kInfoWindow = 3;
constexpr int kInfoWindowX = 1;
constexpr int16_t kInfoWindowTop = 20;
constexpr int16_t kInfoWindowHeight = 170;

void PrintAt(const DisplayProfile& d, int referenceRow, int column, std::string_view text) {
    SetTextCursor(ScaledTextRow(d, referenceRow), column);
    PrintText(text);
}

void DrawAuthorArea(const DisplayProfile& d) {
    DrawBox(kRightBoxLeft, 0, RightBoxRight(d), d.ScreenBottom);
    PrintAt(d, 8, 55, Text(TextId::AuthorLabel));
    PrintAt(d, 12, 55, Text(TextId::AuthorName));
    PrintAt(d, 14, 52, Text(TextId::AuthorInstitution));
    PrintAt(d, 18, 52, Text(TextId::AuthorTown));
    PrintAt(d, 16, 52, Text(TextId::AuthorStreet));
}

}  // namespace

void ShowTitleScreen(const DisplayProfile& d) {
    const bool wide = d.WidthRatio > 1;
    if (wide && d.displayKind == DisplayKind::TwoColour) {
        // White on blue becomes white on white with two colours: the title
        // would not show at all. Black on white keeps the bright screen.
        SetDesktopColours(0, 1);
        SetColours(0, 1);
    } else if (wide) {
        SetDesktopColours(15, 1);
        SetColours(15, 1);
    } else {
        SetDesktopColours(3, 2);
        SetColours(7, 2);
    }
    ClearWindow(0);
    DrawBox(0, 0, kLeftBoxRight, d.ScreenBottom);
    DrawText(kTitleLine1X, sy(d, kTitleLine1Y), Text(TextId::TitleLine1));
    DrawText(kTitleLinesX, sy(d, kTitleLine2Y), Text(TextId::TitleLine2));
    DrawText(kTitleLinesX, sy(d, kTitleLine3Y), Text(TextId::TitleLine3));
    DrawText(kAuthorshipX, sy(d, kAuthorshipY), Text(TextId::AuthorshipLine));
    if (wide) DrawAuthorArea(d);
    DescribeTexts({TextString(TextId::TitleLine1), TextString(TextId::TitleLine2),
                   TextString(TextId::TitleLine3)});
    ContinuePrompt(d, kTitlePromptRow);
    ClearWindow(0);
    ApplyColourScheme(d, ColourRole::Frame);
}

// The information part follows the two menu sets and ends with "*".
void ReadInfoText(std::vector<std::string>& lines) {
    const std::vector<std::string> items = ReadTextBlockItems(Text(TextId::TextBlock));
    lines.clear();
    int setsToSkip = 2;
    for (const std::string& item : items) {
        if (setsToSkip > 0) {
            if (item == kSetEnd) --setsToSkip;
            continue;
        }
        if (item == kPartEnd) break;
        lines.push_back(item);
    }
}

void ShowInfoWindow(LessonRecords& records, const std::vector<std::string>& lines,
                    SweepControl& c) {
    const DisplayProfile& display = records.display;
    OpenWindow(kInfoWindow, kInfoWindowX, sy(display, kInfoWindowTop),
               static_cast<int>(display.InfoWindowWidth), sy(display, kInfoWindowHeight));
    ApplyColourScheme(display, ColourRole::Desk);
    if (display.displayKind == DisplayKind::FourColour) {
        SelectCgaPalette(display, 2);
        ApplyColourScheme(display, ColourRole::Frame);
    }
    ClearWindow(kInfoWindow);
    for (const std::string& line : lines) {
        PrintText(line);
        PrintNewline();
    }
    DescribeTexts(lines);
    // The prompt row is clamped into the window: it lands on its last row.
    // The first sweep follows at once: a key that came with the menu poll
    // after the prompt is its first plot step's.
    int buttons = 0;
    const std::string key = ContinuePrompt(
        display, display.WidthRatio > 1 ? kInfoWidePromptRow : kInfoNarrowPromptRow, &buttons);
    PassPromptAnswer(c, key, buttons);
    CloseWindow(kInfoWindow);
    SelectCgaPalette(display, 1);
    DrawGraphFrame(records);
}

void ShowAuthorBox(const DisplayProfile& d) {
    SelectCgaPalette(d, 2);
    std::string text = std::string(Text(TextId::AuthorBoxHeading)) + "| |";
    for (TextId line : {TextId::AuthorName, TextId::AuthorInstitution, TextId::AuthorTown,
                        TextId::AuthorStreet}) {
        text += Text(line);
        text += "   |";
    }
    ShowAlert(text);
    SelectCgaPalette(d, 1);
}
