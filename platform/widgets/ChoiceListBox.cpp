// The pop-up choice list: a title row and one row per entry in a framed box
// centred on the screen.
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

// Shows a modal list and returns the chosen entry's number, counted from 1. BuildChoiceList parses
// the text and sizes the box, and RowRect alone derives row positions from it, so drawing, hit
// testing and ChoiceListRowRect agree. ShowChoiceList saves the screen, draws, and loops while the
// result is -1. Cancelling gives 0 and a left press beside the entries gives -2. Pointer and arrow
// keys share one highlight, which is absent at first.
constexpr int kTextInset = 4;  // frame and gap left of the text
constexpr int kRowInset = 2;   // frame and gap above the first row
constexpr int kTitleGap = 2;   // keeps the title apart from a highlighted first entry

struct ChoiceListView {
    HotKeyLabel title;
    std::vector<HotKeyLabel> entries;
    ModalRect box;
    ModalColours colours;
    int highlighted = 0;  // 0: none
};

// Row 0 is the title, and the extra gap applies to all rows below it. With the box at y 100 and
// rows 16 high, the title starts at 102, entry 1 at 102 + 16 + 2 = 120 and entry 2 at 136.
ModalRect RowRect(const ChoiceListView& list, int row) {
    const int top = list.box.y + kRowInset + row * ModalRowHeight() + (row > 0 ? kTitleGap : 0);
    return ModalRect{list.box.x + 1, top, list.box.width - 2, ModalRowHeight()};
}

// Entry 1..n under the pointer, 0 if none.
int EntryAt(const ChoiceListView& list, int x, int y) {
    for (int i = 1; i <= static_cast<int>(list.entries.size()); ++i) {
        if (RowRect(list, i).Contains(x, y)) return i;
    }
    return 0;
}

void DrawRow(const ChoiceListView& list, int row, bool inverted) {
    const uint8_t ink = inverted ? list.colours.paper : list.colours.ink;
    const uint8_t paper = inverted ? list.colours.ink : list.colours.paper;
    const ModalRect rect = RowRect(list, row);
    ModalFill(rect, paper);
    const HotKeyLabel& label = row == 0 ? list.title : list.entries[static_cast<size_t>(row - 1)];
    ModalLabel(list.box.x + kTextInset, rect.y, label, ink, paper);
}

void DrawList(const ChoiceListView& list) {
    ModalPanel(list.box, list.colours);
    // The title stays inverted for as long as the list is open; among the entries, inversion marks
    // the highlight.
    DrawRow(list, 0, true);
    for (int i = 1; i <= static_cast<int>(list.entries.size()); ++i) DrawRow(list, i, false);
}

void Highlight(ChoiceListView& list, int entry) {
    // Pointer movement within one entry ends here, so the row is not redrawn and its description
    // not repeated.
    if (entry == list.highlighted) return;
    if (list.highlighted > 0) DrawRow(list, list.highlighted, false);
    list.highlighted = entry;
    if (entry > 0) {
        DrawRow(list, entry, true);
        DescribeHighlight(Utf8FromCp437(list.entries[static_cast<size_t>(entry - 1)].shown));
    }
}

// The result a key gives, or -1 when the key leaves the list open.
int ResultOfKey(ChoiceListView& list, const std::string& key) {
    const int count = static_cast<int>(list.entries.size());
    // With nothing highlighted yet this is 0, the same result as Esc.
    if (key == kKeyEnter) return list.highlighted;
    if (key == kKeyEsc) return 0;
    if (key == kKeyDown && count > 0) {
        // From no highlight (0), Down goes to entry 1 and Up to the last one; the same comparisons
        // make the highlight wrap at both ends.
        Highlight(list, list.highlighted >= count ? 1 : list.highlighted + 1);
    } else if (key == kKeyUp && count > 0) {
        Highlight(list, list.highlighted <= 1 ? count : list.highlighted - 1);
    } else if (key.size() == 1) {
        for (int i = 0; i < count; ++i) {
            // The first entry with a matching hot key is chosen at once, whatever is highlighted.
            if (MatchesHotKey(list.entries[static_cast<size_t>(i)], static_cast<uint8_t>(key[0]))) {
                return i + 1;
            }
        }
    }
    return -1;
}

ChoiceListView BuildChoiceList(std::string_view text) {
    const std::vector<std::string> segments = SplitSegments(text);
    ChoiceListView list;
    // The first segment is the title, so entry i of the text has index i in `segments` but i - 1
    // in `entries`.
    list.title = ParseHotKeyLabel(segments.front());
    for (size_t i = 1; i < segments.size(); ++i)
        list.entries.push_back(ParseHotKeyLabel(segments[i]));
    list.colours = ModalColoursForScreen();

    // The title takes part in the width, so a title longer than every entry still fits. A widest
    // text of 10 characters gives 10 * 8 + 2 * 4 = 88 pixels.
    size_t widest = list.title.shown.size();
    for (const HotKeyLabel& entry : list.entries) widest = std::max(widest, entry.shown.size());
    const int rows = static_cast<int>(list.entries.size()) + 1;
    list.box.width = static_cast<int>(widest) * 8 + 2 * kTextInset;
    // Two entries with rows 16 high give 3 * 16 + 4 + 2 = 54; the title gap must be counted here
    // because RowRect moves the entries down by it.
    list.box.height = rows * ModalRowHeight() + 2 * kRowInset + kTitleGap;
    list.box.x = std::max(0, (ScreenPixelWidth() - list.box.width) / 2);
    list.box.y = std::max(0, (ScreenPixelHeight() - list.box.height) / 2);
    return list;
}

}  // namespace

ModalRect ChoiceListRowRect(std::string_view text, int row) {
    return RowRect(BuildChoiceList(text), row);
}

int ShowChoiceList(std::string_view text) {
    ChoiceListView list = BuildChoiceList(text);
    const ScreenBackup backup = BackupScreenRect(PanelFootprint(list.box));
    DrawList(list);
    DescribeChoiceList(text);

    ModalPointer pointer = ModalPointerAtOpen();
    int result = -1;
    bool byMouse = false;
    while (result == -1) {
        const ModalLook look = LookAtInput(pointer);
        if (look.pressed & kButtonLeft) {
            const int entry = EntryAt(list, look.x, look.y);
            // The title row and the frame count as outside as well. -2 ends the loop, as -1 would
            // not, and lets the caller tell such a press from a cancel (0).
            result = entry > 0 ? entry : -2;
            byMouse = true;
        } else if (look.pressed & kButtonRight) {
            result = 0;
            byMouse = true;
        } else {
            // The pointer sets the highlight only when it moves, so one at rest does not undo the
            // arrow keys. Leaving the entries keeps the last highlight.
            if (look.moved) {
                const int entry = EntryAt(list, look.x, look.y);
                if (entry > 0) Highlight(list, entry);
            }
            if (!look.key.empty()) result = ResultOfKey(list, look.key);
            if (result == -1 && look.Idle()) WaitModalIdle();
        }
    }
    // The list is taken off before the wait below, so it does not linger while the button is held.
    RestoreScreenRect(backup);
    // The press that chose must not reach whatever reads the buttons next;
    // a button held since before the list opened is left to its reader.
    if (byMouse) WaitForButtonsReleased(pointer);
    return result;
}
