// Drawing for the platform's modal services (menu bar, drop-down menus,
// choice lists, alert boxes, line input).
//
// Everything here draws straight into the framebuffer in absolute screen
// pixels, cut to the screen, so the program's current window, clip, colours
// and fill pattern stay exactly as they were.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ModalRect {
    int x = 0, y = 0, width = 0, height = 0;

    int Right() const { return x + width - 1; }
    int Bottom() const { return y + height - 1; }
    bool Contains(int px, int py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

// Ink and paper of the modal look: black on white where the mode has it,
// otherwise the darkest and the brightest colour number of the mode.
struct ModalColours {
    uint8_t ink = 0;
    uint8_t paper = 15;
};
ModalColours ModalColoursForScreen();

// The pixels under a rectangle, kept to be put back exactly.
struct ScreenBackup {
    ModalRect area;  // already cut to the screen
    std::vector<uint8_t> pixels;
};
ScreenBackup BackupScreenRect(const ModalRect& rect);
void RestoreScreenRect(const ScreenBackup& backup);

void ModalFill(const ModalRect& rect, uint8_t colour);
void ModalFrame(const ModalRect& rect, uint8_t colour);  // 1-pixel outline
// A framed panel in paper colour with a one-pixel shadow to the right and
// below; the shadow lies outside rect (see PanelFootprint).
void ModalPanel(const ModalRect& rect, ModalColours colours);
ModalRect PanelFootprint(const ModalRect& rect);

// Height of one row of a menu or a choice list: a character cell, and on
// 8-pixel fonts one blank pixel row more. Their capitals start in the cell's
// top row, so a hot-key underline below a letter would otherwise touch the
// capital in the row beneath it.
int ModalRowHeight();
// The cell row of a hot-key underline: the first row below the glyphs of
// letters and digits (only descenders reach further down).
int UnderlineRow();

// One opaque character cell with its top row at y.
void ModalGlyph(int x, int top, uint8_t code, uint8_t ink, uint8_t paper);
void ModalText(int x, int top, std::string_view cp437, uint8_t ink, uint8_t paper);

// A text whose "_" marks the following character as its hot key. The
// markers are removed from what is shown.
struct HotKeyLabel {
    std::string shown;  // code page 437, without markers
    int hotIndex = -1;  // position of the hot key in shown, -1 if none
};
HotKeyLabel ParseHotKeyLabel(std::string_view utf8);
// The label's text with its hot key underlined in its own cell, directly
// under the glyph (UnderlineRow).
void ModalLabel(int x, int top, const HotKeyLabel& label, uint8_t ink, uint8_t paper);
// Whether a typed code page 437 byte is the label's hot key, in either case.
bool MatchesHotKey(const HotKeyLabel& label, uint8_t key);

// Segments of a text separated by "|", blanks kept.
std::vector<std::string> SplitSegments(std::string_view text);
