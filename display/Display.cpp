// The display chosen at start: adapter, colour mode and resolution lists, the
// display profile, reference-coordinate scaling and the colour roles.
#include "display/Display.h"

#include <array>
#include <cstdint>

#include "display/Popup.h"
#include "texts/Texts.h"

namespace {


// The reference grid every drawing position is given in.
constexpr int32_t kReferenceWidth = 320;
constexpr int32_t kReferenceHeight = 200;

// Text rows of the EGA/VGA screens relative to 25: 30 rows of 16 pixels at
// 480 lines, 25 rows of 14 pixels at 350 (and 25 on the 640x480 screen that
// stays when the adapter list is cancelled).
constexpr double kVgaRowFactor = 1.2;
constexpr double kEgaRowFactor = 1.0;

// Height the program allows for the menu bar above the drawing rows.
constexpr int16_t kNarrowBarHeight = 12;
constexpr int16_t kWideBarHeight = 19;

// The answers the lists get for a display named before the start: the
// adapter list, the resolution list, the colour list; 0 asks the user.
struct ListAnswers {
    int adapter = 0;
    int resolution = 0;
    int colour = 0;
};

ListAnswers AnswersFor(ScreenChoice screen) {
    switch (screen) {
        case ScreenChoice::EgaColour: return {1, 0, 1};
        case ScreenChoice::EgaMono: return {1, 0, 2};
        case ScreenChoice::VgaColour: return {2, 0, 1};
        case ScreenChoice::VgaMono: return {2, 0, 2};
        case ScreenChoice::Cga640: return {3, 1, 0};
        case ScreenChoice::Cga320: return {3, 2, 1};
        default: return {};
    }
}

int Answer(std::string_view list, int given) { return given != 0 ? given : ChoiceList(list); }

// The colour list's items: 1 colour, 2 monochrome; anything else (a
// cancelled list) leaves it not asked.
ColourMode ColourModeOf(int answer) {
    if (answer == 1) return ColourMode::Colour;
    if (answer == 2) return ColourMode::Mono;
    return ColourMode::NotAsked;
}

void SetPaperColours(DisplayProfile& d, int first, int second) {
    d.PaperColours[0] = first;
    d.PaperColours[1] = second;
}

void UseTwoColourCga(DisplayProfile& d) {
    SetVideoMode(kModeCga640);
    d.displayKind = DisplayKind::TwoColour;
    SetPaperColours(d, 0, 0);
}

// Returns false when the list was cancelled (nothing is changed then).
bool ChooseCgaResolution(DisplayProfile& d, ScreenChoice screen) {
    switch (Answer(Text(TextId::ResolutionList), AnswersFor(screen).resolution)) {
        case 1:
            UseTwoColourCga(d);
            return true;
        case 2:
            SetVideoMode(kModeCga320);
            d.displayKind = DisplayKind::FourColour;
            SetPaperColours(d, 2, 2);
            return true;
        default:
            return false;
    }
}

void ChooseEgaOrVga(DisplayProfile& d, ScreenChoice screen) {
    switch (Answer(Text(TextId::AdapterList), AnswersFor(screen).adapter)) {
        case 1:
            SetVideoMode(kModeEga);
            d.displayKind = DisplayKind::Ega;
            SetPaperColours(d, 3, 5);
            break;
        case 2:
            SetVideoMode(kModeVga);
            d.displayKind = DisplayKind::Vga;
            SetPaperColours(d, 3, 5);
            break;
        case 3:
            // A cancelled resolution list keeps the 640x480 screen already set.
            ChooseCgaResolution(d, screen);
            ClearWindow(0);
            break;
        default:
            // Cancelled: mode 12h stays, and the kind stays Ega (the adapter
            // class's number).
            break;
    }
}

// Foreground / background per colour role; -1 keeps the current background.
struct SchemeEntry {
    int foreground;
    int background;
};
constexpr int kKeep = -1;

constexpr std::array<SchemeEntry, 8> kTwoColourScheme{{
    {0, kKeep}, {1, kKeep}, {0, kKeep}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0},
}};
constexpr std::array<SchemeEntry, 8> kFourColourScheme{{
    {3, 2}, {0, 2}, {2, 0}, {3, 1}, {3, 1}, {2, 3}, {0, 1}, {1, 2},
}};
constexpr std::array<SchemeEntry, 8> kSixteenColourScheme{{
    {1, 3}, {15, 3}, {1, 5}, {15, 5}, {4, 15}, {1, 15}, {0, 5}, {4, 3},
}};
// Monochrome rendering on the colour screens: black on white for the first
// and third role, white on black for the others.
constexpr std::array<SchemeEntry, 8> kMonoScheme{{
    {0, 15}, {15, 0}, {0, 15}, {15, 0}, {15, 0}, {15, 0}, {15, 0}, {15, 0},
}};

const std::array<SchemeEntry, 8>* SchemeTable(const DisplayProfile& d) {
    if (d.displayKind > DisplayKind::TwoColour && d.colourMode == ColourMode::Mono)
        return &kMonoScheme;
    switch (d.displayKind) {
        case DisplayKind::TwoColour:
            return &kTwoColourScheme;
        case DisplayKind::FourColour:
            return &kFourColourScheme;
        case DisplayKind::Ega:
        case DisplayKind::Vga:
            return &kSixteenColourScheme;
        default:
            return nullptr;  // TextOnly has no colour roles
    }
}

}  // namespace

bool AdapterOffers(AdapterClass adapter, ScreenChoice screen) {
    switch (screen) {
        case ScreenChoice::Ask: return true;
        case ScreenChoice::Hercules: return adapter == AdapterClass::Hercules;
        case ScreenChoice::Cga640:
        case ScreenChoice::Cga320:
            return adapter == AdapterClass::Cga || adapter == AdapterClass::EgaOrVga;
        default: return adapter == AdapterClass::EgaOrVga;
    }
}

bool SetupDisplay(DisplayProfile& d, ScreenChoice screen) {
    d = DisplayProfile{};
    d.adapterClass = GetAdapterClass();
    // Until a list says otherwise, the kind numbered as the adapter class
    // (EgaOrVga: Ega, the kind a cancelled list keeps).
    d.displayKind = static_cast<DisplayKind>(static_cast<int>(d.adapterClass));

    switch (d.adapterClass) {
        case AdapterClass::MonochromeText:
            // No graphics mode exists on this adapter; the caller ends the program.
            return false;
        case AdapterClass::Hercules:
            SetVideoMode(kModeHercules);
            d.displayKind = DisplayKind::TwoColour;
            SetPaperColours(d, 0, 0);
            break;
        case AdapterClass::Cga:
            // Without a choice the adapter's own two-colour mode is the one it
            // can always show.
            if (!ChooseCgaResolution(d, screen)) UseTwoColourCga(d);
            ClearWindow(0);
            break;
        case AdapterClass::EgaOrVga:
            SetVideoMode(kModeVga);
            ChooseEgaOrVga(d, screen);
            if (d.displayKind > DisplayKind::TwoColour)
                d.colourMode =
                    ColourModeOf(Answer(Text(TextId::ColourList), AnswersFor(screen).colour));
            break;
    }

    d.ScreenWidth = static_cast<int16_t>(ScreenPixelWidth());
    d.ScreenHeight = static_cast<int16_t>(ScreenPixelHeight());
    d.RowFactor = d.ScreenHeight / static_cast<double>(kReferenceHeight);
    d.WidthRatio = d.ScreenWidth / static_cast<double>(kReferenceWidth);
    ApplyColourScheme(d, ColourRole::Curve);
    if (d.adapterClass == AdapterClass::EgaOrVga)
        d.RowFactor = d.displayKind == DisplayKind::Vga ? kVgaRowFactor : kEgaRowFactor;

    if (d.displayKind > DisplayKind::FourColour)
        SetPaperColours(d, 3, 5);
    else if (d.displayKind == DisplayKind::FourColour)
        SetPaperColours(d, 2, 2);
    else
        SetPaperColours(d, 0, 0);

    CompleteDisplayProfile(d);
    return true;
}

void CompleteDisplayProfile(DisplayProfile& d) {
    d.ScreenBottom = static_cast<int16_t>(ScaleY(d, 199));
    const bool narrowBar =
        d.displayKind == DisplayKind::TwoColour || d.displayKind == DisplayKind::FourColour;
    d.WorkAreaTop = narrowBar ? kNarrowBarHeight : kWideBarHeight;
    d.WorkAreaHeight = static_cast<int16_t>(d.ScreenBottom - d.WorkAreaTop);
}

// Integer product and truncating division: ScaleY(199) at 480 lines is 477,
// not the 477.6 a real division would round up to.
double ScaleX(const DisplayProfile& d, int16_t n) {
    const int32_t product = static_cast<int32_t>(n) * d.ScreenWidth;
    return static_cast<double>(product / kReferenceWidth);
}

double ScaleY(const DisplayProfile& d, int16_t n) {
    const int32_t product = static_cast<int32_t>(n) * d.ScreenHeight;
    return static_cast<double>(product / kReferenceHeight);
}

int ScaledTextRow(const DisplayProfile& d, int referenceRow) {
    return static_cast<int>(referenceRow * d.RowFactor);
}

void ApplyColourScheme(const DisplayProfile& d, ColourRole role) {
    const int n = static_cast<int>(role);
    if (n < 1 || n > 8) return;
    const std::array<SchemeEntry, 8>* table = SchemeTable(d);
    if (table == nullptr) return;
    const SchemeEntry& e = (*table)[static_cast<size_t>(n - 1)];
    SetColours(e.foreground, e.background == kKeep ? BackgroundColour() : e.background);
}

ColourPair DesktopColours(const DisplayProfile& d) {
    if (d.displayKind == DisplayKind::TwoColour) return ColourPair{1, 0};
    return ColourPair{3, 5};
}

void SelectCgaPalette(const DisplayProfile& d, int value) {
    if (d.displayKind != DisplayKind::FourColour) return;
    VideoRegisters regs;
    regs.ah = 0x0B;
    regs.bh = 1;
    regs.bl = static_cast<uint8_t>(value);
    BiosVideoCall(regs);
}
