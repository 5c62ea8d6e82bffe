// The display chosen at start, reference-coordinate scaling and colour roles.
#pragma once

#include <cstdint>

#include "platform/Platform.h"

// Compared by order as well as for equality.
enum class DisplayKind : int { TextOnly = 0, TwoColour = 1, FourColour = 2, Ega = 3, Vga = 4 };

// What the colour list answered: colour, monochrome, or not asked (the
// display has no such list, or it was cancelled), which counts as colour.
enum class ColourMode { NotAsked = 0, Colour = 1, Mono = 2 };

struct DisplayProfile {
    AdapterClass adapterClass = AdapterClass::EgaOrVga;
    DisplayKind displayKind = DisplayKind::TextOnly;
    ColourMode colourMode = ColourMode::NotAsked;
    int16_t ScreenWidth = 0;
    int16_t ScreenHeight = 0;
    double WidthRatio = 0;
    double RowFactor = 0;
    int PaperColours[2] = {0, 0};
    int16_t ScreenBottom = 0;     // trunc(ScaleY(199))
    int16_t WorkAreaTop = 0;      // 12 on TwoColour / FourColour, else 19
    int16_t WorkAreaHeight = 0;   // ScreenBottom - WorkAreaTop
    // The widths of the entry window, ScaleX(158), and of the information
    // and data windows, never below 317; fixed at start-up.
    double EntryWindowWidth = 0;
    double InfoWindowWidth = 0;
};

struct ColourPair {
    int foreground = 0;
    int background = 0;
};

// A display named before the start: SetupDisplay then answers its lists
// itself. `Ask` shows them.
enum class ScreenChoice { Ask, VgaColour, VgaMono, EgaColour, EgaMono, Cga640, Cga320, Hercules };

// Shows up to three choice lists (answered by `screen` where it names one),
// sets the video mode, fills `d` anew. Returns false when the display
// cannot show the program (a monochrome text adapter); the caller then ends
// the program.
bool SetupDisplay(DisplayProfile& d, ScreenChoice screen);
// Whether an adapter offers that display among its choices.
bool AdapterOffers(AdapterClass adapter, ScreenChoice screen);
// The three fields computed after SetupDisplay (start-up step 8).
void CompleteDisplayProfile(DisplayProfile& d);

// (n * ScreenWidth) div 320 and (n * ScreenHeight) div 200, as reals.
double ScaleX(const DisplayProfile& d, int16_t n);
double ScaleY(const DisplayProfile& d, int16_t n);
// Integer forms used by the drawing code: trunc of the above.
inline int sx(const DisplayProfile& d, int16_t n) {
    return static_cast<int>(ScaleX(d, n));
}
inline int sy(const DisplayProfile& d, int16_t n) {
    return static_cast<int>(ScaleY(d, n));
}

// Text row for a reference row on 25 rows: trunc(r * RowFactor).
int ScaledTextRow(const DisplayProfile& d, int referenceRow);

// The colour roles: each display gives each its foreground and background
// (a two-colour screen keeps the background for the first three).
enum class ColourRole {
    Curve = 1,      // velocity curves, the resonance curve, the eigenfrequency marker
    Frame = 2,      // panels, axes, grids, force and x curves, text in windows
    Unused3 = 3,    // the last four are in every display's table but drawn with nowhere
    Desk = 4,       // the background around the panels, the frames of windows
    Unused5 = 5,
    Unused6 = 6,
    Unused7 = 7,
    Highlight = 8,  // the power curve, the x curve of the full-width frame
};

void ApplyColourScheme(const DisplayProfile& d, ColourRole role);
ColourPair DesktopColours(const DisplayProfile& d);
void SelectCgaPalette(const DisplayProfile& d, int value);
