// Puts the program's display records into the state that SetupDisplay and
// the start-up leave on a given screen, without showing any list.
#pragma once

#include "display/Display.h"
#include "platform/Platform.h"

// One screen a test can run on. Neither the mode nor the display kind is enough alone: VGA colour
// and VGA mono share a mode and differ in colourMode, while CGA 640x200 and Hercules share a
// display kind and differ in adapter and mode.
struct TestScreen {
    AdapterClass adapter;
    int mode;
    DisplayKind displayKind;
    ColourMode colourMode;
    const char* name;
};

inline constexpr TestScreen kVgaColour{AdapterClass::EgaOrVga, kModeVga, DisplayKind::Vga,
                                       ColourMode::Colour, "VGA colour"};
inline constexpr TestScreen kVgaMono{AdapterClass::EgaOrVga, kModeVga, DisplayKind::Vga,
                                     ColourMode::Mono, "VGA mono"};
inline constexpr TestScreen kEgaColour{AdapterClass::EgaOrVga, kModeEga, DisplayKind::Ega,
                                       ColourMode::Colour, "EGA colour"};
inline constexpr TestScreen kEgaMono{AdapterClass::EgaOrVga, kModeEga, DisplayKind::Ega,
                                     ColourMode::Mono, "EGA mono"};
inline constexpr TestScreen kCga640{AdapterClass::Cga, kModeCga640, DisplayKind::TwoColour,
                                    ColourMode::NotAsked, "CGA 640x200"};
inline constexpr TestScreen kCga320{AdapterClass::Cga, kModeCga320, DisplayKind::FourColour,
                                    ColourMode::NotAsked, "CGA 320x200"};
inline constexpr TestScreen kHercules{AdapterClass::Hercules, kModeHercules, DisplayKind::TwoColour,
                                      ColourMode::NotAsked, "Hercules"};

// Sets the mode and fills `d` (with the three completed fields) and the
// entry and info window widths. The menu bar is not built.
inline void UseTestDisplay(DisplayProfile& d, const TestScreen& s) {
    // The mode comes first because the pixel sizes read below are those of the current screen.
    SetVideoMode(s.mode);
    // Starting from an empty profile keeps values of an earlier screen out when the same record is
    // used again.
    d = DisplayProfile{};
    d.adapterClass = s.adapter;
    d.displayKind = s.displayKind;
    d.colourMode = s.colourMode;
    d.ScreenWidth = static_cast<int16_t>(ScreenPixelWidth());
    d.ScreenHeight = static_cast<int16_t>(ScreenPixelHeight());
    d.WidthRatio = d.ScreenWidth / 320.0;
    d.RowFactor = d.ScreenHeight / 200.0;
    // For this adapter class the quotient above is replaced by a fixed factor: 480 rows would give
    // 2.4, but VGA gets 1.2.
    if (s.adapter == AdapterClass::EgaOrVga)
        d.RowFactor = s.displayKind == DisplayKind::Vga ? 1.2 : 1.0;
    // The comparison relies on the order of the DisplayKind values. A kind below FourColour enters
    // neither branch and keeps the colours of the empty profile.
    if (s.displayKind > DisplayKind::FourColour) {
        d.PaperColours[0] = 3;
        d.PaperColours[1] = 5;
    } else if (s.displayKind == DisplayKind::FourColour) {
        d.PaperColours[0] = 2;
        d.PaperColours[1] = 2;
    }
    CompleteDisplayProfile(d);
    d.EntryWindowWidth = ScaleX(d, 158);
    // The info window is as wide as the entry window but at least 317: an entry width of 316 gives
    // 317, one of 400 gives 400.
    d.InfoWindowWidth = d.EntryWindowWidth > 317 ? d.EntryWindowWidth : 317;
    ApplyColourScheme(d, ColourRole::Curve);
}
