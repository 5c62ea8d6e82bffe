// Facts of the VGA colour screen (640x480) that end-to-end tests read
// snapshots by: the font, the menu bar, the colours of boxes, the entry
// window and the curves.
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

}  // namespace vga
