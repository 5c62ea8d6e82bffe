// The menu bar and the choice lists driven through the replay tool: menus
// opened with F1 and with the mouse, and the coupling list answered by hot
// key, arrows, click and cancelled in every way it can be.
#include <ostream>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MenuCommands.h"
#include "platform/Platform.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"
#include "support/ScreenPlaces.h"
#include "support/ScreenText.h"
#include "support/VgaScreen.h"

namespace {

constexpr int kDesk = 1;
constexpr int kData = 2;

constexpr const char* kCouplingList =
    " KOPPLUNGSART | _Kraftkoppl.| _Aufhängungsk. | _Beschleunigungsk. | _Stromkoppl. ";

const std::vector<std::string>& LongMenus() {
    static const std::vector<std::string> menus = ReadMenuSet(false);
    return menus;
}

IndexedPng Snapshot(const std::string& file) {
    IndexedPng png;
    EXPECT_TRUE(ReadIndexedPng(OutputPath(file), png)) << file;
    return png;
}

TEST(MenuReplay, F1OpensTheDeskMenuAndItsHotKeyShowsTheInformation) {
    const std::string script = StartWithDefaults(kVgaColourStart) +
                               "polls 2\nsnapshot menu_before.png\nkey F1\nidle\n"
                               "snapshot menu_f1.png\nkey i\nidle\nsnapshot menu_info.png\n"
                               "key Space\nidle\nsnapshot menu_info_closed.png\n";
    const ReplayResult r = RunReplay("menu_f1_info", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const IndexedPng before = Snapshot("menu_before.png");
    const IndexedPng open = Snapshot("menu_f1.png");
    const IndexedPng info = Snapshot("menu_info.png");
    const IndexedPng closed = Snapshot("menu_info_closed.png");
    ASSERT_EQ(info.width, 640);

    // F1 opens the first menu with its first item, Quit, highlighted.
    const ModalRect quit = MenuItemOnScreen(kModeVga, LongMenus(), kDesk, 1);
    const ModalRect start = MenuItemOnScreen(kModeVga, LongMenus(), kDesk, 3);
    EXPECT_EQ(open.At(quit.x, quit.y), vga::kBoxInk);
    EXPECT_EQ(open.At(start.x, start.y), vga::kBoxPaper);
    EXPECT_TRUE(ShowsText(open, MenuTitleOnScreen(kModeVga, LongMenus(), kDesk).x, 17,
                          vga::kCharHeight, "DESK │", vga::kBoxPaper, vga::kBoxInk))
        << "the open menu's title is shown inverted";

    // Window 3 at x 1, y sy(20) = 48, framed in white, the text in white on
    // magenta from its second row on.
    for (int y = 48; y < 48 + 200; y += 20) EXPECT_EQ(info.At(1, y), 15) << "frame at row " << y;
    EXPECT_TRUE(
        ShowsText(info, 2, 80, vga::kCharHeight, " Das Programm veranschaulicht die Vor-", 15, 5));
    EXPECT_TRUE(
        ShowsText(info, 2, 96, vga::kCharHeight, " gänge bei einer erzwungenen Schwin-", 15, 5));
    // The drop-down box is gone: above the window its pixels are back.
    for (int x = quit.x; x < quit.Right(); x += 7)
        EXPECT_EQ(info.At(x, quit.y + 4), before.At(x, quit.y + 4)) << "column " << x;

    // After the prompt the window is closed and the frame drawn again.
    EXPECT_FALSE(ShowsText(closed, 2, 80, vga::kCharHeight,
                           " Das Programm veranschaulicht die Vor-", 15, 5));
}

// A poll takes any key but F1 and drops it, so it never reaches a menu
// opened later; F1 at the continue prompt opens the menu there.
TEST(MenuReplay, KeysTheMenuDoesNotWantAreSwallowed) {
    const ModalRect quit = MenuItemOnScreen(kModeVga, LongMenus(), kDesk, 1);
    const std::string script = StartWithDefaults(kVgaColourStart) +
                               "polls 2\nkey i\npolls 3\nkey F1\nidle\nsnapshot swallow_poll.png\n"
                               "key Esc\nidle\nsnapshot swallow_at_prompt.png\n"
                               "key F1\nidle\nsnapshot swallow_prompt.png\nkey Esc\nidle\n";
    const ReplayResult r = RunReplay("menu_swallow", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    // The "i" before F1 did not choose Info from the menu F1 opened.
    const IndexedPng poll = Snapshot("swallow_poll.png");
    EXPECT_EQ(poll.At(quit.x, quit.y), vga::kBoxInk) << "DESK open with Quit highlighted";
    EXPECT_FALSE(
        ShowsText(poll, 2, 80, vga::kCharHeight, " Das Programm veranschaulicht die Vor-", 15, 5));
    // F1 at the prompt ends it and opens the menu, as a press on the bar
    // does, with the curves of the sweep still on the screen below it.
    const IndexedPng atPrompt = Snapshot("swallow_at_prompt.png");
    const IndexedPng prompt = Snapshot("swallow_prompt.png");
    EXPECT_NE(atPrompt.At(quit.x, quit.y), vga::kBoxInk);
    EXPECT_EQ(prompt.At(quit.x, quit.y), vga::kBoxInk);
    long differing = 0;
    // (The prompt's own text, lower down, is gone.)
    for (int y = 280; y < 390; ++y)
        for (int x = 0; x < 640; ++x) differing += atPrompt.At(x, y) != prompt.At(x, y);
    EXPECT_EQ(differing, 0) << "the lower panel as the sweep left it";
}

TEST(MenuReplay, PressOnATitleAtThePromptOpensThatMenuAndAClickChooses) {
    const ModalRect title = MenuTitleOnScreen(kModeVga, LongMenus(), kData);
    const ModalRect show = MenuItemOnScreen(kModeVga, LongMenus(), kData, 1);
    const std::string script = StartWithDefaults(kVgaColourStart) + "idle\n" + MoveTo(title) +
                               "press left\nidle\nsnapshot menu_pressed.png\nrelease left\nidle\n" +
                               ClickOn(show) +
                               "idle\nsnapshot menu_databox.png\n"
                               "key Enter\nidle\nsnapshot menu_databox_closed.png\n";
    const ReplayResult r = RunReplay("menu_mouse_data", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const IndexedPng pressed = Snapshot("menu_pressed.png");
    const IndexedPng box = Snapshot("menu_databox.png");
    const IndexedPng closed = Snapshot("menu_databox_closed.png");

    // The press ended the prompt and opened DATEN; nothing is highlighted
    // until the pointer moves onto an item.
    EXPECT_TRUE(
        ShowsText(pressed, title.x, 17, vga::kCharHeight, "DATEN │", vga::kBoxPaper, vga::kBoxInk));
    EXPECT_EQ(pressed.At(show.x, show.y), vga::kBoxPaper);
    EXPECT_TRUE(
        ShowsTextSomewhere(pressed, vga::kCharHeight, "eigen", vga::kBoxInk, vga::kBoxPaper));

    // The data box with the start values; the press that opened the menu
    // did not reach the frequency control.
    for (const char* line : {"Rückstellkonstante D = 1 N/m ", "Masse              m = 1 kg  ",
                             "Erregerfrequenz f =   0.12 Hz ", "Erregeramplitude A  = 10 cm ",
                             "Zeitschritt dt = 0.1  s "})
        EXPECT_TRUE(ShowsTextSomewhere(box, vga::kCharHeight, line, vga::kBoxInk, vga::kBoxPaper));
    EXPECT_TRUE(ShowsTextSomewhere(box, vga::kCharHeight, "OK", vga::kBoxPaper, vga::kBoxInk))
        << "default button";

    EXPECT_FALSE(FindText(closed, vga::kCharHeight, "Masse              m = 1 kg  ", vga::kBoxInk,
                          vga::kBoxPaper)
                     .found);
}

// One way of answering the coupling list, the amplitude prompt it leads to
// and the line of the data box that shows the result.
struct CouplingCase {
    const char* name;
    std::string choose;  // script lines, with the list open
    const char* prompt;
    const char* answer;
    const char* dataLine;
};
// Names the case in test listings and failure messages.
void PrintTo(const CouplingCase& c, std::ostream* os) {
    *os << c.name << " (prompt \"" << c.prompt << "\")";
}

class CouplingChoice : public ::testing::TestWithParam<CouplingCase> {};

TEST_P(CouplingChoice, LeadsToTheAmplitudeOfThatCoupling) {
    const CouplingCase& c = GetParam();
    const std::string shot = std::string("coupling_") + c.name;
    const std::string script = StartWithDefaults(kVgaColourStart) + "idle\n" +
                               ContinueAndOpenMenu(kData) + "key k\nidle\n" + c.choose +
                               "idle\nsnapshot " + shot + "_prompt.png\n" + "type " + c.answer +
                               "\nidle\nkey Enter\nidle\n" + ContinueAndOpenMenu(kData) +
                               "key z\nidle\nsnapshot " + shot + "_data.png\nkey Enter\nidle\n";
    const ReplayResult r = RunReplay(shot, script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const IndexedPng prompt = Snapshot(shot + "_prompt.png");
    EXPECT_TRUE(ShowsText(prompt, vga::kEntryTextX, vga::kEntryTextBottom, vga::kCharHeight,
                          c.prompt, vga::kEntryInk, vga::kEntryPaper));
    const IndexedPng data = Snapshot(shot + "_data.png");
    EXPECT_TRUE(
        ShowsTextSomewhere(data, vga::kCharHeight, c.dataLine, vga::kBoxInk, vga::kBoxPaper));
}

std::string ClickCouplingRow(int row) {
    return ClickOn(ChoiceRowOnScreen(kModeVga, kCouplingList, row));
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOfChoosing, CouplingChoice,
    ::testing::Values(
        // The hot key of the first entry; force coupling shows F0 in the box.
        CouplingCase{"hotkey_force", "key k\n", "Kraft-Amplitude F0  < N >", "25",
                     "Kraftamplitude F0  = 25 N "},
        // Either case of the hot key. Current coupling shows F0 (still at
        // its start value 0), not the I0 just typed.
        CouplingCase{"hotkey_upper_current", "key S\n", "Strom-Amplitude I  < A >", "3",
                     "Kraftamplitude F0  = 0 N "},
        // Down highlights entry 1, the second Down entry 2.
        CouplingCase{"arrows_suspension", "key Down\nidle\nkey Down\nidle\nkey Enter\n",
                     "Erregeramplitude A  < cm >", "5", "Erregeramplitude A  = 5 cm "},
        // Up from nothing highlights the last entry.
        CouplingCase{"arrow_up_current", "key Up\nidle\nkey Enter\n", "Strom-Amplitude I  < A >",
                     "3", "Kraftamplitude F0  = 0 N "},
        // Down past the last entry wraps to the first.
        CouplingCase{"arrows_wrap_force", "key Up\nidle\nkey Down\nidle\nkey Enter\n",
                     "Kraft-Amplitude F0  < N >", "7", "Kraftamplitude F0  = 7 N "},
        CouplingCase{"click_acceleration", ClickCouplingRow(3), "Beschl.-Amplitude a0 < cm/s²>",
                     "4", "Erregeramplitude A  = 10 cm "},
        CouplingCase{"click_force", ClickCouplingRow(1), "Kraft-Amplitude F0  < N >", "12",
                     "Kraftamplitude F0  = 12 N "}),
    [](const auto& info) { return std::string(info.param.name); });

// Force coupling with F0 = 25 first; then every way of leaving the list
// without a choice, each followed by the rest of the sweep. If any of them
// opened a dialog, the keys after it would land in the dialog and the run
// would not reach its end.
TEST(MenuReplay, CancelledCouplingListsChangeNothing) {
    const ModalRect title = ChoiceRowOnScreen(kModeVga, kCouplingList, 0);
    const std::vector<std::string> cancels = {
        "key Esc\n",
        "click 5 470\n",  // outside the list
        ClickOn(title),   // the title row is outside the entries too
        "click 320 240 right\n",
        "key Enter\n",  // nothing highlighted yet
    };
    std::string script = StartWithDefaults(kVgaColourStart) + "idle\n" +
                         ContinueAndOpenMenu(kData) +
                         "key k\nidle\nkey k\nidle\ntype 25\nidle\n"
                         "key Enter\nidle\n";
    for (const std::string& cancel : cancels)
        script += ContinueAndOpenMenu(kData) + "key k\nidle\n" + cancel + "idle\n";
    script += ContinueAndOpenMenu(kData) +
              "key z\nidle\nsnapshot coupling_cancel_data.png\n"
              "key Enter\nidle\n";
    const ReplayResult r = RunReplay("coupling_cancel", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const IndexedPng data = Snapshot("coupling_cancel_data.png");
    EXPECT_TRUE(ShowsTextSomewhere(data, vga::kCharHeight, "Kraftamplitude F0  = 25 N ",
                                   vga::kBoxInk, vga::kBoxPaper));
    EXPECT_TRUE(ShowsTextSomewhere(data, vga::kCharHeight, "Erregerfrequenz f =   0.12 Hz ",
                                   vga::kBoxInk, vga::kBoxPaper));
}

}  // namespace
