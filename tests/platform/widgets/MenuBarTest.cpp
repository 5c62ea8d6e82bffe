/*
 * Drives the menu bar with scripted keys and mouse events on a headless device, then checks which
 * choices reach the handler and what the screen shows. A test queues its input first and then
 * calls MenuBarPoll, which carries an open menu through to its end within that one call, so a
 * single poll can use up many events. The handlers set by the fixtures append pairs of menu and
 * item number, both counted from 1, to `choices`. Where a test must see the menu while it is open,
 * PeekingDevice records the screen at each modal wait and then runs the next step, which queues
 * more input.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ModalTestSupport.h"
#include "platform/Platform.h"
#include "support/HeadlessPlatform.h"

namespace {

// One flat list holds all the menus: a title, its items, then an empty string, with one more empty
// string after the last menu. Items are numbered from the line after the title and separators
// count, so `_Start` is item 3 of menu 1 and `_Federhärte D` item 4 of menu 2. The letter after
// the underscore is the hot key. The expected pairs below depend on these positions.
const std::vector<std::string> kMenus = {
    "DESK │",
    "  _Quit",
    "-------------",
    "  _Start",
    "  _Info ",
    "  _Autor",
    "",
    "DATEN │",
    "  _Zeigen",
    "  _Kopplungsart",
    "-------------------------",
    "  _Federhärte D",
    "",
    "GRAFIK │",
    "  _P-F-v-t",
    "  _x-F-v-t",
    "",
    "",
};

using Choice = std::pair<int, int>;

void QueueClickOn(HeadlessDevice& device, const ModalRect& r) {
    device.QueueClick(MidX(r), MidY(r));
}

// Reads the live screen in absolute coordinates, row by row, whatever window is selected.
int ScreenPixel(const HeadlessDevice& device, int x, int y) {
    return device.AttachedScreen()->pixels[static_cast<size_t>(y) * ScreenPixelWidth() + x];
}

class MenuBar : public HeadlessPlatform {
protected:
    void SetUp() override {
        HeadlessPlatform::SetUp();
        MenuBarBuild(kMenus);
        MenuBarSetHandler([this](int title, int item) { choices.emplace_back(title, item); });
    }
    // The bar goes before the platform stops. This also runs after a test that has removed the bar
    // itself, so a second MenuBarRemove has to be harmless.
    void TearDown() override {
        MenuBarRemove();
        HeadlessPlatform::TearDown();
    }

    std::vector<Choice> choices;
};

TEST_F(MenuBar, BuildMovesWindowZeroBelowTheBar) {
    EXPECT_TRUE(MenuBarExists());
    EXPECT_EQ(MenuBarHeight(), 20);
    SelectWindow(0);
    EXPECT_EQ(WorkAreaOriginY(), 20);
    // The bar's 20 rows come off the 480 rows of the screen.
    EXPECT_EQ(WorkAreaHeight(), 460);

    // The bar lies above window 0's work area, so clearing the window keeps it.
    const std::vector<uint8_t> withBar = Framebuffer(device);
    // The clear must change the picture below the bar, or the EXPECT_FALSE further down could not
    // tell a clear that worked from one that did nothing.
    SetDesktopColours(15, 3);
    ClearWindow(0);
    const std::vector<uint8_t> cleared = Framebuffer(device);
    // Pixels in the bar's 20 rows. The first comparison covers rows 0 to 19, the second the
    // equally tall strip of rows 20 to 39.
    const size_t barPixels = static_cast<size_t>(20) * ScreenPixelWidth();
    EXPECT_TRUE(std::equal(withBar.begin(), withBar.begin() + barPixels, cleared.begin()));
    EXPECT_FALSE(std::equal(cleared.begin() + barPixels, cleared.begin() + 2 * barPixels,
                            withBar.begin() + barPixels))
        << "the clear reached the rows below the bar";

    MenuBarRemove();
    EXPECT_FALSE(MenuBarExists());
    EXPECT_EQ(MenuBarHeight(), 0);
    SelectWindow(0);
    EXPECT_EQ(WorkAreaOriginY(), 0);
}

TEST_F(MenuBar, BarShowsTitlesSideBySide) {
    const ModalRect desk = MenuTitleRect(1);
    const ModalRect daten = MenuTitleRect(2);
    const ModalRect grafik = MenuTitleRect(3);
    // "DESK │" is six characters of eight pixels. The bar character takes three bytes in UTF-8 but
    // one cell, so a width taken from the byte count would fail here.
    EXPECT_EQ(desk.width, 6 * 8);
    EXPECT_EQ(daten.x, desk.x + desk.width);
    EXPECT_EQ(grafik.x, daten.x + daten.width);
    // Titles have ink in their cells; the bar beyond them is plain paper,
    // with a line along its bottom.
    int ink = 0;
    // Stops at row 17 so that the line along the bottom of the bar is not counted as ink of the
    // letter.
    for (int y = 0; y < 18; ++y) {
        for (int x = desk.x; x < desk.x + 8; ++x) ink += ScreenPixel(device, x, y) == 0;
    }
    EXPECT_GT(ink, 10) << "the D of DESK";
    // By the cell rule the three titles take 6 + 7 + 8 = 21 cells, or 168 pixels, so x = 600 is
    // well past them.
    EXPECT_EQ(ScreenPixel(device, 600, 10), 15);
    EXPECT_EQ(ScreenPixel(device, 600, 19), 0);
}

struct KeyCase {
    const char* name;
    std::vector<std::string> keys;
    std::vector<Choice> expected;
};

TEST_F(MenuBar, KeyboardOperation) {
    // Down in the first menu visits items 1, 3, 4, 5 and then 1 again, which is why wrapping takes
    // four presses. The case with the foreign hot keys needs its Esc: z and x leave the menu open,
    // and without a closing key the poll would run out of input.
    const std::vector<KeyCase> cases = {
        {"F1 Enter chooses the first item", {kKeyF1, kKeyEnter}, {{1, 1}}},
        {"Down skips the separator, which keeps its number",
         {kKeyF1, kKeyDown, kKeyEnter},
         {{1, 3}}},
        {"Up wraps to the last item", {kKeyF1, kKeyUp, kKeyEnter}, {{1, 5}}},
        {"Down wraps to the first item",
         {kKeyF1, kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyEnter},
         {{1, 1}}},
        {"Right opens the next menu", {kKeyF1, kKeyRight, kKeyEnter}, {{2, 1}}},
        {"Left wraps to the last menu", {kKeyF1, kKeyLeft, kKeyDown, kKeyEnter}, {{3, 2}}},
        {"Right wraps to the first menu",
         {kKeyF1, kKeyRight, kKeyRight, kKeyRight, kKeyEnter},
         {{1, 1}}},
        {"separator counted in the second menu",
         {kKeyF1, kKeyRight, kKeyDown, kKeyDown, kKeyEnter},
         {{2, 4}}},
        {"hot key", {kKeyF1, "s"}, {{1, 3}}},
        {"hot key in upper case", {kKeyF1, "A"}, {{1, 5}}},
        {"hot key counts the separator", {kKeyF1, kKeyRight, "f"}, {{2, 4}}},
        {"hot key of another menu does nothing", {kKeyF1, "z", "x", kKeyEsc}, {}},
        {"Esc closes without a choice", {kKeyF1, kKeyDown, kKeyEsc}, {}},
        {"F1 inside the menu does nothing", {kKeyF1, kKeyF1, kKeyEnter}, {{1, 1}}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        choices.clear();
        for (const std::string& k : c.keys) device.QueueKey(k);
        // F1 opens the menu and the same call reads the remaining keys until a choice or Esc. The
        // PollKey check afterwards shows that ignored keys, such as a second F1, were taken too
        // and not left for the program.
        MenuBarPoll();
        EXPECT_EQ(choices, c.expected);
        EXPECT_EQ(PollKey(), "") << "input left over";
    }
}

TEST_F(MenuBar, PollSwallowsOtherKeysAndReturnsAtOnce) {
    const long polls = device.MenuPolls();
    MenuBarPoll();  // nothing pending: no wait, so no InputExhausted
    // The poll drops the x, but the Enter queued behind it must still be there for the program.
    device.QueueKey("x");
    device.QueueKey(kKeyEnter);
    MenuBarPoll();
    EXPECT_EQ(PollKey(), kKeyEnter) << "one poll takes one key";
    device.QueueKey(kKeyDown);
    MenuBarPoll();
    EXPECT_EQ(PollKey(), "");
    EXPECT_TRUE(choices.empty());
    // One count for each of the three MenuBarPoll calls above, whether or not a key was waiting.
    // The PollKey calls add nothing.
    EXPECT_EQ(device.MenuPolls(), polls + 3);
}

TEST_F(MenuBar, ButtonsElsewhereAreLeftToTheProgram) {
    device.QueueMove(300, 300);
    device.QueueButtons(kButtonLeft);
    // The press lies outside the bar, so the poll must neither open a menu nor hide the button
    // state from ReadMouse.
    MenuBarPoll();
    EXPECT_TRUE(choices.empty());
    EXPECT_EQ(ReadMouse().buttons, kButtonLeft);
    device.QueueButtons(0);
    EXPECT_EQ(ReadMouse().buttons, 0);
}

TEST_F(MenuBar, MouseOperation) {
    // Press on a title opens the menu; it stays open after the release; a
    // click on an item chooses it.
    QueueClickOn(device, MenuTitleRect(2));
    // The item's rectangle comes from the layout alone, so it can be asked for before the menu is
    // open.
    QueueClickOn(device, MenuItemRect(2, 4));
    MenuBarPoll();
    EXPECT_EQ(choices, (std::vector<Choice>{{2, 4}}));

    // Press on a title, drag onto an item, release there.
    choices.clear();
    device.QueueMove(MidX(MenuTitleRect(1)), MidY(MenuTitleRect(1)));
    device.QueueButtons(kButtonLeft);
    device.QueueMove(MidX(MenuItemRect(1, 4)), MidY(MenuItemRect(1, 4)));
    device.QueueButtons(0);
    MenuBarPoll();
    EXPECT_EQ(choices, (std::vector<Choice>{{1, 4}}));

    // The separator is an item of its own for the mouse.
    choices.clear();
    QueueClickOn(device, MenuTitleRect(2));
    // Unlike Down, which passes over it, a click does choose the separator and reports its number.
    QueueClickOn(device, MenuItemRect(2, 3));
    MenuBarPoll();
    EXPECT_EQ(choices, (std::vector<Choice>{{2, 3}}));

    // A click outside closes the menu without a choice.
    choices.clear();
    QueueClickOn(device, MenuTitleRect(3));
    device.QueueClick(500, 400);
    MenuBarPoll();
    EXPECT_TRUE(choices.empty());
    EXPECT_EQ(ReadMouse().buttons, 0);
}

TEST_F(MenuBar, MouseMenuChoosesOnlyWhenAllButtonsAreUp) {
    QueueClickOn(device, MenuTitleRect(1));
    device.QueueMove(MidX(MenuItemRect(1, 1)), MidY(MenuItemRect(1, 1)));
    device.QueueButtons(kButtonLeft);
    device.QueueButtons(kButtonLeft | kButtonRight);
    device.QueueButtons(kButtonRight);  // the left button is up, the right one held
    // With the right button still held the menu keeps waiting, and the empty queue ends that wait
    // with the exception. A menu that looked only at the left button would have chosen item 1
    // here.
    EXPECT_THROW(MenuBarPoll(), InputExhausted);
    EXPECT_TRUE(choices.empty());
}

TEST_F(MenuBar, ScreenRestoredBeforeTheHandlerRuns) {
    SelectWindow(0);
    PaintStripes();
    const std::vector<uint8_t> before = Framebuffer(device);
    std::vector<uint8_t> atHandler;
    // Replaces the fixture's handler with one that copies the screen at the moment of the call, so
    // leftovers of either drop-down opened on the way would show up in the comparison.
    MenuBarSetHandler([&](int, int) { atHandler = Framebuffer(device); });
    device.QueueKey(kKeyF1);
    device.QueueKey(kKeyRight);
    device.QueueKey(kKeyDown);
    device.QueueKey(kKeyEnter);
    MenuBarPoll();
    EXPECT_TRUE(atHandler == before);

    device.QueueKey(kKeyF1);
    device.QueueKey(kKeyEsc);
    MenuBarPoll();
    EXPECT_TRUE(Framebuffer(device) == before);

    // Going from one title straight to another opens two boxes in turn, and the background of both
    // has to come back.
    QueueClickOn(device, MenuTitleRect(2));
    QueueClickOn(device, MenuTitleRect(3));
    device.QueueClick(10, 300);
    MenuBarPoll();
    EXPECT_TRUE(Framebuffer(device) == before);
}

// Needs no TearDown of its own, since PeekingPlatform already removes the bar before it stops the
// platform.
class MenuBarLook : public PeekingPlatform {
protected:
    void SetUp() override {
        PeekingPlatform::SetUp();
        MenuBarBuild(kMenus);
        MenuBarSetHandler([this](int title, int item) { choices.emplace_back(title, item); });
    }
    std::vector<Choice> choices;
};

TEST_F(MenuBarLook, DropDownUnderItsTitleWithHighlight) {
    device.QueueKey(kKeyF1);
    // Peek 0 shows the menu as F1 opened it. This step runs right after that recording, so its
    // Down is first visible in peek 1.
    device.steps.push_back([](PeekingDevice& d) { d.QueueKey(kKeyDown); });
    device.steps.push_back([](PeekingDevice& d) { d.QueueKey(kKeyEsc); });
    MenuBarPoll();
    ASSERT_GE(device.peeks.size(), 2u);
    const ModalRect title = MenuTitleRect(1);
    const ModalRect quit = MenuItemRect(1, 1);
    const ModalRect separator = MenuItemRect(1, 2);
    const ModalRect start = MenuItemRect(1, 3);
    // Highlighting swaps ink and paper, so the corner pixel of a part reads 0 when highlighted and
    // 15 when not.
    EXPECT_EQ(PeekPixel(0, title.x, 0), 0) << "open title inverted";
    EXPECT_EQ(PeekPixel(0, MenuTitleRect(2).x, 0), 15);
    EXPECT_GE(quit.y, 20) << "below the bar";
    EXPECT_EQ(PeekPixel(0, quit.x, quit.y), 0) << "keyboard starts on the first item";
    EXPECT_EQ(PeekPixel(0, start.x, start.y), 15);
    EXPECT_EQ(PeekPixel(1, quit.x, quit.y), 15);
    EXPECT_EQ(PeekPixel(1, start.x, start.y), 0) << "Down went past the separator";
    int lineInk = 0;
    for (int x = separator.x; x < separator.x + separator.width; ++x) {
        for (int y = separator.y; y < separator.y + separator.height; ++y)
            lineInk += PeekPixel(0, x, y) == 0;
    }
    // An ink count equal to the width fits a line one pixel high. A thicker line or stray ink
    // would give more.
    EXPECT_EQ(lineInk, separator.width) << "the separator is one line across the box";
    EXPECT_TRUE(choices.empty());
}

TEST_F(MenuBarLook, HeldButtonOverAnotherTitleOpensThatMenu) {
    const ModalRect desk = MenuTitleRect(1);
    const ModalRect grafik = MenuTitleRect(3);
    const ModalRect item = MenuItemRect(3, 2);
    device.QueueMove(MidX(desk), MidY(desk));
    device.QueueButtons(kButtonLeft);
    // The button is never released on the way, so it is the move alone that changes the open menu
    // from the first to the third.
    device.steps.push_back([grafik](PeekingDevice& d) { d.QueueMove(MidX(grafik), MidY(grafik)); });
    device.steps.push_back([item](PeekingDevice& d) {
        d.QueueMove(MidX(item), MidY(item));
        d.QueueButtons(0);
    });
    MenuBarPoll();
    EXPECT_EQ(choices, (std::vector<Choice>{{3, 2}}));
}

TEST_F(MenuBarLook, PressOnAnItemChoosesInAKeyboardMenu) {
    const ModalRect info = MenuItemRect(1, 4);
    device.QueueKey(kKeyF1);
    device.steps.push_back([info](PeekingDevice& d) {
        d.QueueMove(MidX(info), MidY(info));
        d.QueueButtons(kButtonLeft);
    });
    device.steps.push_back([](PeekingDevice& d) { d.QueueButtons(0); });
    MenuBarPoll();
    EXPECT_EQ(choices, (std::vector<Choice>{{1, 4}}));
    // The first peek is the keyboard menu waiting for input, the second the wait for the button to
    // come up. A third would mean that the press had not chosen.
    EXPECT_EQ(device.peeks.size(), 2u) << "chosen on the press, then waited for the release";
}

TEST_F(MenuBarLook, HandlerWaitsForTheRelease) {
    const ModalRect start = MenuItemRect(1, 3);
    device.QueueKey(kKeyF1);
    device.steps.push_back([start](PeekingDevice& d) {
        d.QueueMove(MidX(start), MidY(start));
        d.QueueButtons(kButtonLeft);
    });
    // No step releases the button, so the wait for it runs out of input before the handler is
    // called.
    EXPECT_THROW(MenuBarPoll(), InputExhausted);
    EXPECT_TRUE(choices.empty()) << "the button is still held";
}

TEST_F(MenuBarLook, HighlightFollowsThePointer) {
    const ModalRect zeigen = MenuItemRect(2, 1);
    const ModalRect feder = MenuItemRect(2, 4);
    // The click leaves the pointer on the title and no button down, so the moves below are plain
    // pointer moves and choose nothing.
    QueueClickOn(device, MenuTitleRect(2));
    device.steps.push_back([feder](PeekingDevice& d) { d.QueueMove(MidX(feder), MidY(feder)); });
    device.steps.push_back([](PeekingDevice& d) { d.QueueMove(600, 400); });
    device.steps.push_back([](PeekingDevice& d) { d.QueueKey(kKeyEsc); });
    MenuBarPoll();
    ASSERT_GE(device.peeks.size(), 3u);
    EXPECT_EQ(PeekPixel(0, zeigen.x, zeigen.y), 15) << "a mouse menu opens without highlight";
    EXPECT_EQ(PeekPixel(1, feder.x, feder.y), 0);
    EXPECT_EQ(PeekPixel(2, feder.x, feder.y), 15) << "off the box, no item is highlighted";
    EXPECT_TRUE(choices.empty());
}

}  // namespace
