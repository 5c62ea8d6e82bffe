// The drop-down menu bar: titles on the top screen row, one drop-down box per
// title, operated with the keyboard (F1, arrows, Enter, Esc, hot keys) or the
// mouse. A completed choice calls the program's handler with the 1-based
// title and item numbers; separator lines count as items.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Fonts.h"
#include "platform/widgets/Description.h"
#include "platform/widgets/ModalDrawing.h"
#include "platform/widgets/ModalInput.h"
#include "platform/widgets/ModalLayout.h"
#include "platform/core/PlatformInternal.h"
#include "platform/widgets/Widgets.h"

// The bar's state, held in the platform's object (PlatformState.h).
struct MenuDefinition {
    HotKeyLabel title;
    // Filled in by MenuBarBuild; it covers the bar's height except for the ink line in the last
    // row.
    ModalRect titleRect;
    std::vector<HotKeyLabel> items;
    // Runs parallel to items: entry i tells whether items[i] is drawn as a line, so both must grow
    // together.
    std::vector<bool> separator;
};

struct MenuBarState {
    bool exists = false;
    int height = 0;
    std::vector<MenuDefinition> menus;
    // Survives MenuBarBuild and MenuBarRemove, which touch only the menus and the measurements.
    std::function<void(int, int)> handler;
};

namespace {

constexpr int kBarExtra = 4;     // bar height = character height + this
constexpr int kTitleTop = 2;     // top row of the title text in the bar
constexpr int kFirstTitleX = 8;  // one blank cell before the first title
constexpr int kTextInset = 4;    // frame and gap left of an item's text
constexpr int kRowInset = 2;     // frame and gap above the first item

// Creates the state on first use, so the functions here can run before a bar has been built.
MenuBarState& Bar() {
    std::shared_ptr<MenuBarState>& bar = gPlatform.menuBar;
    if (!bar) bar = std::make_shared<MenuBarState>();
    return *bar;
}

bool IsSeparatorText(const std::string& cp437) {
    // Without this test an empty text would count as a separator, since all_of is true for an
    // empty range.
    return !cp437.empty() &&
           std::all_of(cp437.begin(), cp437.end(), [](char c) { return c == '-'; });
}

void DrawTitle(int menu, bool inverted) {
    const ModalColours colours = ModalColoursForScreen();
    const MenuDefinition& def = Bar().menus[static_cast<size_t>(menu - 1)];
    const uint8_t ink = inverted ? colours.paper : colours.ink;
    const uint8_t paper = inverted ? colours.ink : colours.paper;
    // The fill covers the whole title area, including the rows above the text, so switching
    // between normal and inverted leaves no remains.
    ModalFill(def.titleRect, paper);
    ModalLabel(def.titleRect.x, kTitleTop, def.title, ink, paper);
}

void DrawBar() {
    const ModalColours colours = ModalColoursForScreen();
    const int width = ScreenPixelWidth();
    const MenuBarState& bar = Bar();
    // Paper goes on all rows but the last, which becomes the ink line. The titles follow, because
    // this fill would cover them.
    ModalFill(ModalRect{0, 0, width, bar.height - 1}, colours.paper);
    ModalFill(ModalRect{0, bar.height - 1, width, 1}, colours.ink);
    for (int m = 1; m <= static_cast<int>(bar.menus.size()); ++m) DrawTitle(m, false);
}

// Returns the 1-based title under a point, or 0. The ink line below the titles belongs to none of
// them.
int TitleAt(int x, int y) {
    const std::vector<MenuDefinition>& menus = Bar().menus;
    for (size_t i = 0; i < menus.size(); ++i) {
        if (menus[i].titleRect.Contains(x, y)) return static_cast<int>(i) + 1;
    }
    return 0;
}

// The items as they read, without the separator lines.
std::vector<std::string> MenuItemTexts(const MenuDefinition& def) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < def.items.size(); ++i)
        if (!def.separator[i]) texts.push_back(Utf8FromCp437(def.items[i].shown));
    return texts;
}

// The open drop-down box of one menu.
struct DropDown {
    int menu = 0;
    int highlighted = 0;  // 0: none
    bool mouseMode = false;
    ModalRect box;
    // The pixels under the box and its shadow as they were before the panel was drawn;
    // CloseDropDown puts them back.
    ScreenBackup backup;
    ModalColours colours;
};

const MenuDefinition& MenuOf(const DropDown& drop) {
    return Bar().menus[static_cast<size_t>(drop.menu - 1)];
}
int ItemCount(const DropDown& drop) {
    return static_cast<int>(MenuOf(drop).items.size());
}

// The row lies inside the frame, one pixel in from each side. With rows 16 pixels high, item 3
// starts at box.y + 2 + 2 * 16 = box.y + 34.
ModalRect ItemRect(const DropDown& drop, int item) {
    return ModalRect{drop.box.x + 1, drop.box.y + kRowInset + (item - 1) * ModalRowHeight(),
                     drop.box.width - 2, ModalRowHeight()};
}

int ItemAt(const DropDown& drop, int x, int y) {
    for (int i = 1; i <= ItemCount(drop); ++i) {
        if (ItemRect(drop, i).Contains(x, y)) return i;
    }
    return 0;
}

void DrawItem(const DropDown& drop, int item, bool inverted) {
    const MenuDefinition& def = MenuOf(drop);
    const uint8_t ink = inverted ? drop.colours.paper : drop.colours.ink;
    const uint8_t paper = inverted ? drop.colours.ink : drop.colours.paper;
    const ModalRect rect = ItemRect(drop, item);
    ModalFill(rect, paper);
    if (def.separator[static_cast<size_t>(item - 1)]) {
        ModalFill(ModalRect{rect.x, rect.y + ModalRowHeight() / 2, rect.width, 1}, ink);
    } else {
        ModalLabel(drop.box.x + kTextInset, rect.y, def.items[static_cast<size_t>(item - 1)], ink,
                   paper);
    }
}

// Repaints just the two rows that change. Item 0 takes the highlight away, and an unchanged item
// returns early, so it is not described again.
void Highlight(DropDown& drop, int item) {
    if (item == drop.highlighted) return;
    if (drop.highlighted > 0) DrawItem(drop, drop.highlighted, false);
    drop.highlighted = item;
    if (item > 0) {
        DrawItem(drop, item, true);
        DescribeHighlight(Utf8FromCp437(MenuOf(drop).items[static_cast<size_t>(item - 1)].shown));
    }
}

// The next item that the arrow keys stop at, from `from` in steps of
// `direction` (+1 or -1), wrapping; 0 if the menu has none.
int NextSelectable(const DropDown& drop, int from, int direction) {
    // `from` may lie just outside the list: 0 going down, count + 1 going up. With three items and
    // a separator as item 2, a step down from 1 skips 2 and returns 3, and the next wraps to 1.
    // Since count steps are tried, a lone selectable item finds itself again.
    const int count = ItemCount(drop);
    int item = from;
    for (int tries = 0; tries < count; ++tries) {
        item += direction;
        if (item > count) item = 1;
        if (item < 1) item = count;
        if (!MenuOf(drop).separator[static_cast<size_t>(item - 1)]) return item;
    }
    return 0;
}

// Under its title, moved left where it would leave the screen.
ModalRect DropDownBox(int menu) {
    const MenuDefinition& def = Bar().menus[static_cast<size_t>(menu - 1)];
    size_t widest = 0;
    for (const HotKeyLabel& item : def.items) widest = std::max(widest, item.shown.size());
    ModalRect box;
    // A cell is 8 pixels wide, so a longest item of 10 characters gives 10 * 8 + 2 * 4 = 88.
    box.width = static_cast<int>(widest) * 8 + 2 * kTextInset;
    box.height = static_cast<int>(def.items.size()) * ModalRowHeight() + 2 * kRowInset;
    // The footprint is one pixel wider than the box, which keeps the shadow on the screen: with a
    // width of 640 and a box of 88, the box starts at 551 at most. A box too wide for the screen
    // is held at x = 0.
    const int rightmost = ScreenPixelWidth() - PanelFootprint(box).width;
    box.x = std::max(0, std::min(def.titleRect.x, rightmost));
    box.y = Bar().height;
    return box;
}

void OpenDropDown(DropDown& drop, int menu, bool mouseMode) {
    drop.menu = menu;
    drop.mouseMode = mouseMode;
    drop.highlighted = 0;
    drop.colours = ModalColoursForScreen();
    drop.box = DropDownBox(menu);

    DrawTitle(menu, true);
    // Must come before ModalPanel, or the backup would hold the panel itself. The title lies above
    // the box and is not in the backup, so CloseDropDown redraws it separately.
    drop.backup = BackupScreenRect(PanelFootprint(drop.box));
    ModalPanel(drop.box, drop.colours);
    for (int i = 1; i <= ItemCount(drop); ++i) DrawItem(drop, i, false);
    DescribeMenu(Utf8FromCp437(MenuOf(drop).title.shown), MenuItemTexts(MenuOf(drop)));
    // Opened by key, the menu starts on its first selectable item, so Enter works at once. Opened
    // by mouse, nothing is highlighted until the pointer reaches an item.
    if (!mouseMode) Highlight(drop, NextSelectable(drop, 0, 1));
}

void CloseDropDown(DropDown& drop) {
    RestoreScreenRect(drop.backup);
    drop.backup = ScreenBackup{};
    DrawTitle(drop.menu, false);
}

void SwitchMenu(DropDown& drop, int menu, bool mouseMode) {
    // The old box must be gone before the new one opens: the two can overlap, and the new backup
    // would otherwise keep a piece of the old box.
    CloseDropDown(drop);
    OpenDropDown(drop, menu, mouseMode);
}

// What ends an open menu.
struct MenuOutcome {
    bool done = false;
    int item = 0;  // 0: closed without a choice
};

MenuOutcome HandleMenuKey(DropDown& drop, const std::string& key) {
    // A key ends mouse mode. From then on a press on an item chooses it directly, and moving the
    // pointer off the items no longer clears the highlight.
    drop.mouseMode = false;
    const int menus = static_cast<int>(Bar().menus.size());
    if (key == kKeyEsc) return MenuOutcome{true, 0};
    if (key == kKeyEnter) {
        // Without a highlighted item Enter does nothing and the menu stays open.
        if (drop.highlighted > 0) return MenuOutcome{true, drop.highlighted};
    } else if (key == kKeyRight) {
        SwitchMenu(drop, drop.menu >= menus ? 1 : drop.menu + 1, false);
    } else if (key == kKeyLeft) {
        SwitchMenu(drop, drop.menu <= 1 ? menus : drop.menu - 1, false);
    } else if (key == kKeyDown) {
        Highlight(drop, NextSelectable(drop, drop.highlighted, 1));
    } else if (key == kKeyUp) {
        // With nothing highlighted the search starts one past the end, so the first step up lands
        // on the last item.
        Highlight(drop,
                  NextSelectable(
                      drop, drop.highlighted == 0 ? ItemCount(drop) + 1 : drop.highlighted, -1));
    } else if (key.size() == 1) {
        // Named keys such as the arrows are handled above; a single byte is compared with the hot
        // keys in item order. The first match is chosen without being highlighted first.
        const MenuDefinition& def = MenuOf(drop);
        for (size_t i = 0; i < def.items.size(); ++i) {
            if (MatchesHotKey(def.items[i], static_cast<uint8_t>(key[0]))) {
                return MenuOutcome{true, static_cast<int>(i) + 1};
            }
        }
    }
    return MenuOutcome{};
}

// Handles one look in the order press, release, move. In mouse mode the button goes down on a
// title, is dragged to an item and chooses it when let go; outside mouse mode the press itself
// chooses.
MenuOutcome HandleMenuMouse(DropDown& drop, const ModalLook& look) {
    const int title = TitleAt(look.x, look.y);
    const int item = ItemAt(drop, look.x, look.y);
    if (look.pressed != 0) {
        if (title > 0) {
            if (title != drop.menu) SwitchMenu(drop, title, true);
            drop.mouseMode = true;
        } else if (item > 0) {
            if (!drop.mouseMode) return MenuOutcome{true, item};
            Highlight(drop, item);
        } else if (!PanelFootprint(drop.box).Contains(look.x, look.y)) {
            // A press outside closes the menu. One on the frame or the shadow is still within the
            // footprint and does nothing.
            return MenuOutcome{true, 0};
        }
        return MenuOutcome{};
    }
    // Only letting go of the last button over an item chooses it. A release on the title leaves
    // the menu open, so a plain click on a title is enough to open it.
    if (look.released != 0 && look.buttons == 0 && drop.mouseMode && item > 0) {
        return MenuOutcome{true, item};
    }
    if (look.moved) {
        // Dragging along the bar with a button down opens each title passed; without a button the
        // open menu stays.
        if (look.buttons != 0 && title > 0 && title != drop.menu) {
            SwitchMenu(drop, title, true);
            return MenuOutcome{};
        }
        if (item > 0) {
            Highlight(drop, item);
        } else if (drop.mouseMode) {
            Highlight(drop, 0);
        }
    }
    return MenuOutcome{};
}

// Runs one open menu until it closes; calls the handler for a choice.
void RunMenu(int menu, bool mouseMode, ModalPointer pointer) {
    // `pointer` is the caller's reading, taken with the opening button already down, so the first
    // look does not report that press a second time.
    DropDown drop;
    OpenDropDown(drop, menu, mouseMode);
    MenuOutcome outcome;
    bool byMouse = false;
    while (!outcome.done) {
        const ModalLook look = LookAtInput(pointer);
        if (look.pressed != 0 || look.released != 0 || look.moved) {
            outcome = HandleMenuMouse(drop, look);
            byMouse = outcome.done;
        }
        // A look with a pointer movement can also carry a key, so both handlers may run in one
        // round.
        if (!outcome.done && !look.key.empty()) outcome = HandleMenuKey(drop, look.key);
        if (!outcome.done && look.Idle()) WaitModalIdle();
    }
    // Left, Right or the mouse may have switched menus, so this can differ from `menu`.
    const int chosenMenu = drop.menu;
    // The screen is put back before the handler runs, so whatever the handler draws is not
    // overwritten by the backup.
    CloseDropDown(drop);
    // A button still held would reach whatever reads the buttons next (the
    // sweep's frequency control).
    if (byMouse) WaitForButtonsReleased(pointer);
    const MenuBarState& bar = Bar();
    if (outcome.item > 0 && bar.handler) {
        // Called through a copy, because the handler may itself set a new handler and so destroy
        // the function that is running.
        const std::function<void(int, int)> handler = bar.handler;
        handler(chosenMenu, outcome.item);
    }
}

}  // namespace

ModalRect MenuTitleRect(int menu) {
    const std::vector<MenuDefinition>& menus = Bar().menus;
    if (menu < 1 || menu > static_cast<int>(menus.size())) return ModalRect{};
    return menus[static_cast<size_t>(menu - 1)].titleRect;
}

// Works without an open menu: ItemRect needs just the menu number and the box, and both are set
// here. Numbers out of range give an empty rectangle.
ModalRect MenuItemRect(int menu, int item) {
    if (menu < 1 || menu > static_cast<int>(Bar().menus.size())) return ModalRect{};
    DropDown drop;
    drop.menu = menu;
    drop.box = DropDownBox(menu);
    if (item < 1 || item > ItemCount(drop)) return ModalRect{};
    return ItemRect(drop, item);
}

// Example: "File", "Load", "Quit", "", "Edit", "Undo", "", "" gives File with two items and Edit
// with one. The first empty text after the items closes a menu; the next stands where a title is
// expected and ends the bar. A list that simply stops is accepted too.
void MenuBarBuild(const std::vector<std::string>& texts) {
    MenuBarState& bar = Bar();
    bar.menus.clear();
    bool inMenu = false;
    for (const std::string& text : texts) {
        if (!inMenu) {
            if (text.empty()) break;  // the second empty text ends the bar
            MenuDefinition def;
            def.title = ParseHotKeyLabel(text);
            bar.menus.push_back(std::move(def));
            inMenu = true;
        } else if (text.empty()) {
            inMenu = false;
        } else {
            // The menu was stored when its title was read, so its items are added to the last one.
            MenuDefinition& def = bar.menus.back();
            def.items.push_back(ParseHotKeyLabel(text));
            def.separator.push_back(IsSeparatorText(def.items.back().shown));
        }
    }
    bar.exists = true;
    bar.height = CharHeight() + kBarExtra;
    int x = kFirstTitleX;
    for (MenuDefinition& def : bar.menus) {
        const int width = 8 * static_cast<int>(def.title.shown.size());
        def.titleRect = ModalRect{x, 0, width, bar.height - 1};
        // Titles adjoin without a gap: "File" takes x = 8 to 39 and the next title starts at 40.
        // Wider spacing has to come from blanks in the title texts.
        x += width;
    }
    DrawBar();
    SetWindowZeroTop(bar.height);
}

void MenuBarSetHandler(std::function<void(int title, int item)> handler) {
    Bar().handler = std::move(handler);
}

std::string MenuBarPoll() {
    // These two calls come before the check for a bar, so they run on each poll even when no bar
    // exists. In that case no key is taken either.
    PlatformDevice().OnMenuPoll();
    PlatformDevice().PresentIfDue();
    const MenuBarState& bar = Bar();
    if (!bar.exists) return {};
    const MouseState mouse = ReadMouseScreen();
    ModalPointer pointer;
    pointer.x = mouse.x;
    pointer.y = mouse.y;
    pointer.buttons = mouse.buttons;
    pointer.seen = true;
    // Buttons held elsewhere are left alone: they are the sweep's frequency
    // control.
    const int title = mouse.buttons != 0 ? TitleAt(mouse.x, mouse.y) : 0;
    // A press on a title runs the menu to its end inside this call, and no key is polled
    // beforehand.
    if (title > 0) {
        RunMenu(title, true, pointer);
        return {};
    }
    std::string key = PollKey();
    if (key == kKeyF1) {
        // F1 is used up even if the bar has no titles.
        if (!bar.menus.empty()) RunMenu(1, false, pointer);
        return {};
    }
    return key;
}

void MenuBarRemove() {
    MenuBarState& bar = Bar();
    if (!bar.exists) return;
    bar.exists = false;
    bar.menus.clear();
    bar.height = 0;
    SetWindowZeroTop(0);
}

bool MenuBarExists() {
    return Bar().exists;
}

int MenuBarHeight() {
    const MenuBarState& bar = Bar();
    return bar.exists ? bar.height : 0;
}
