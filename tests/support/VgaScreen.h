// Facts of the VGA colour screen (640x480) that end-to-end tests read
// snapshots by: the font, the menu bar, the colours of boxes, the entry
// window, the curves and the exciter readout.
#pragma once

namespace vga {

constexpr int kCharHeight = 16;
constexpr int kBar = 20;            // menu bar: font height + 4
// Menus, lists and boxes: black on white.
constexpr int kBoxInk = 0;
constexpr int kBoxPaper = 15;
// The entry window's text row (colour scheme 2: white on cyan).
constexpr int kEntryTextX = 7;
constexpr int kEntryTextBottom = 256;
constexpr int kEntryInk = 15;
constexpr int kEntryPaper = 3;
// Colour scheme 8 (the displacement curve of x-F-v-t, the power curve).
constexpr int kCurveColour = 4;
// The sweep's exciter readout, "f err = ... Hz": graphic text at x 20 with
// its bottom row 247 below the menu bar, white on the desk's colour.
constexpr int kReadoutX = 20;
constexpr int kReadoutBottom = 247 + kBar;
constexpr int kReadoutInk = 15;
constexpr int kReadoutPaper = 5;

}  // namespace vga
