/*
 * Tests the modal choice list the way a user meets it: input is queued on a headless device,
 * ShowChoiceList runs until something answers it, and the returned number is compared. Entries
 * count from 1 in the order of the text, 0 means cancelled and -2 a left click off the entries.
 * Other tests check what the call leaves behind, namely the screen, the drawing state, the mouse
 * buttons and unread keys. The ChoiceListLook tests instead hand over one step per wait and probe
 * the picture kept at each wait, using ChoiceListRowRect to find the rows.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModalTestSupport.h"
#include "platform/core/Fonts.h"
#include "platform/Platform.h"
#include "support/HeadlessPlatform.h"

namespace {

// The part before the first bar is the title, row 0 for ChoiceListRowRect; the three entries
// follow as rows 1 to 3, each with its hot key after the underscore.
const std::string kScreenList = "SICHERER BILDSCHIRM ?| _EGA | _VGA | _CGA  ";

struct ListCase {
    const char* name;
    std::function<void(HeadlessDevice&)> input;
    int expected;
};

class ChoiceList : public HeadlessPlatform {};

TEST_F(ChoiceList, ResultsOfKeysAndClicks) {
    auto keys = [](std::vector<std::string> sequence) {
        return [sequence](HeadlessDevice& d) {
            for (const std::string& k : sequence) d.QueueKey(k);
        };
    };
    // Row 0 aims at the title, which is how a click inside the box but off the entries is made.
    auto click = [](int row, int buttons) {
        return [row, buttons](HeadlessDevice& d) {
            const ModalRect r = ChoiceListRowRect(kScreenList, row);
            d.QueueClick(MidX(r), MidY(r), buttons);
        };
    };
    // The list opens with nothing highlighted, so Enter alone gives 0. Four times Down runs 1, 2,
    // 3, 1, and twice Up runs 3, 2. A right click cancels even on an entry.
    const std::vector<ListCase> cases = {
        {"hot key lower case", keys({"v"}), 2},
        {"hot key upper case", keys({"C"}), 3},
        {"letter that is no hot key, then hot key", keys({"x", "e"}), 1},
        {"Down from none highlights the first", keys({kKeyDown, kKeyEnter}), 1},
        {"Down wraps to the first", keys({kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyEnter}), 1},
        {"Up from none highlights the last", keys({kKeyUp, kKeyEnter}), 3},
        {"Up wraps to the last", keys({kKeyDown, kKeyUp, kKeyEnter}), 3},
        {"Up moves up", keys({kKeyUp, kKeyUp, kKeyEnter}), 2},
        {"Enter with nothing highlighted", keys({kKeyEnter}), 0},
        {"Esc", keys({kKeyEsc}), 0},
        {"Esc with a highlight", keys({kKeyDown, kKeyEsc}), 0},
        {"special keys are ignored", keys({kKeyF1, kKeyLeft, kKeyDown, kKeyEnter}), 1},
        {"left click on an entry", click(2, kButtonLeft), 2},
        {"left click on the last entry", click(3, kButtonLeft), 3},
        {"right click on an entry", click(2, kButtonRight), 0},
        {"left click on the title row", click(0, kButtonLeft), -2},
        {"left click far outside", [](HeadlessDevice& d) { d.QueueClick(3, 470); }, -2},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.input(device);
        EXPECT_EQ(ShowChoiceList(kScreenList), c.expected);
        // A key still queued here would be read by the next case's list.
        EXPECT_EQ(PollKey(), "") << "input left over";
    }
}

TEST_F(ChoiceList, ClickWaitsForTheReleaseAndTakesNoMore) {
    const ModalRect entry = ChoiceListRowRect(kScreenList, 1);
    device.QueueMove(MidX(entry), MidY(entry));
    device.QueueButtons(kButtonLeft);
    // The press decides; without a release the list still waits.
    EXPECT_THROW(ShowChoiceList(kScreenList), InputExhausted);

    // The button is still down from the call that threw, so it is let go first; otherwise the next
    // click would not begin with a fresh press.
    device.QueueButtons(0);
    device.QueueClick(MidX(entry), MidY(entry));
    // "v" is the hot key of entry 2, so the result 1 below shows that the click was taken first
    // and the key left alone.
    device.QueueKey("v");
    EXPECT_EQ(ShowChoiceList(kScreenList), 1);
    EXPECT_EQ(ReadMouse().buttons, 0);
    EXPECT_EQ(PollKey(), "v") << "the key after the click belongs to the program";
}

// A button that was already down when the list opened (the sweep's
// frequency control, the end of a region selection) is no click on the list:
// only a press made while the list is open counts.
TEST_F(ChoiceList, ButtonHeldBeforeTheListOpensIsNoClick) {
    const ModalRect entry = ChoiceListRowRect(kScreenList, 2);
    const ModalRect title = ChoiceListRowRect(kScreenList, 0);
    struct HeldCase {
        const char* name;
        int held;
        int x, y;
    };
    // Each held button would give a different wrong answer if it counted: 2 over the entry, -2
    // over the title and 0 for the right one. Down and Enter give 1, which none of them can
    // produce.
    for (HeldCase c : {HeldCase{"left over an entry", kButtonLeft, MidX(entry), MidY(entry)},
                       HeldCase{"left over the title", kButtonLeft, MidX(title), MidY(title)},
                       HeldCase{"right", kButtonRight, MidX(entry), MidY(entry)}}) {
        SCOPED_TRACE(c.name);
        device.QueueMove(c.x, c.y);
        device.QueueButtons(c.held);
        ASSERT_EQ(ReadMouse().buttons, c.held);  // the program has seen it down
        device.QueueKey(kKeyDown);
        device.QueueKey(kKeyEnter);
        EXPECT_EQ(ShowChoiceList(kScreenList), 1);
        // Chosen by key: the held button is left to whatever reads it next.
        EXPECT_EQ(ReadMouse().buttons, c.held);
        // The button must be up again before the next case queues its own.
        device.QueueButtons(0);
        EXPECT_EQ(ReadMouse().buttons, 0);
    }

    // Let go and pressed again inside the list: that is a click.
    device.QueueMove(MidX(entry), MidY(entry));
    device.QueueButtons(kButtonLeft);
    // This press is seen before the list opens, so it does not count; of the events queued next,
    // the second press and its release make the click.
    ASSERT_EQ(ReadMouse().buttons, kButtonLeft);
    device.QueueButtons(0);
    device.QueueButtons(kButtonLeft);
    device.QueueButtons(0);
    EXPECT_EQ(ShowChoiceList(kScreenList), 2);
}

TEST_F(ChoiceList, RestoresTheScreen) {
    PaintStripes();
    const std::vector<uint8_t> before = Framebuffer(device);
    device.QueueKey(kKeyDown);
    device.QueueKey(kKeyDown);
    device.QueueKey(kKeyEnter);
    EXPECT_EQ(ShowChoiceList(kScreenList), 2);
    EXPECT_EQ(Framebuffer(device), before);

    const ModalRect title = ChoiceListRowRect(kScreenList, 0);
    // Leaving by a click on the title is another way out than Enter, and it has to put back the
    // same pixels.
    device.QueueClick(MidX(title), MidY(title));
    EXPECT_EQ(ShowChoiceList(kScreenList), -2);
    EXPECT_EQ(Framebuffer(device), before);
}

TEST_F(ChoiceList, KeepsTheProgramsDrawingState) {
    // The window, colours, pattern and clip are set to distinct values so that one overwritten by
    // the list's own drawing is noticed.
    OpenWindow(3, 100, 100, 200, 100);
    SetColours(4, 2);
    SetFillPattern(4);
    SetClip(120, 120, 50, 50);
    device.QueueKey(kKeyEsc);
    ShowChoiceList(kScreenList);
    EXPECT_EQ(CurrentWindow(), 3);
    EXPECT_EQ(ForegroundColour(), 4);
    EXPECT_EQ(BackgroundColour(), 2);
    EXPECT_EQ(FillPattern(), 4);
    // The clip still cuts: a pixel outside it reads as -1 in window 3.
    EXPECT_EQ(GetPixel(0, 0), -1);
}

class ChoiceListLook : public PeekingPlatform {};

TEST_F(ChoiceListLook, HighlightFollowsKeysAndPointer) {
    const std::string text = " FARBMODUS | _Color | _Mono ";
    const ModalRect title = ChoiceListRowRect(text, 0);
    const ModalRect color = ChoiceListRowRect(text, 1);
    const ModalRect mono = ChoiceListRowRect(text, 2);
    // One step runs per wait, so picture 0 shows the list as opened, picture 1 after Down and
    // picture 2 after the pointer moved.
    device.steps.push_back([](PeekingDevice& d) { d.QueueKey(kKeyDown); });
    device.steps.push_back([mono](PeekingDevice& d) { d.QueueMove(MidX(mono), MidY(mono)); });
    device.steps.push_back([](PeekingDevice& d) { d.QueueKey(kKeyEnter); });
    // Down had highlighted entry 1; moving onto entry 2 takes the highlight along, without any
    // click.
    EXPECT_EQ(ShowChoiceList(text), 2) << "Enter takes the entry under the pointer";
    ASSERT_GE(device.peeks.size(), 3u);

    // The left edge of a row shows its background: ink when inverted.
    EXPECT_EQ(PeekPixel(0, title.x, title.y), 0) << "title row inverted";
    EXPECT_EQ(PeekPixel(0, color.x, color.y), 15) << "nothing highlighted at first";
    EXPECT_EQ(PeekPixel(0, mono.x, mono.y), 15);
    EXPECT_EQ(PeekPixel(1, color.x, color.y), 0) << "Down highlights the first entry";
    EXPECT_EQ(PeekPixel(1, mono.x, mono.y), 15);
    EXPECT_EQ(PeekPixel(2, color.x, color.y), 15) << "the pointer took the highlight";
    EXPECT_EQ(PeekPixel(2, mono.x, mono.y), 0);
}

TEST_F(ChoiceListLook, HotKeyUnderlinedAndMarkerHidden) {
    const std::string text = " FARBMODUS | _Color | _Mono ";
    const ModalRect color = ChoiceListRowRect(text, 1);
    device.steps.push_back([](PeekingDevice& d) { d.QueueKey(kKeyEsc); });
    EXPECT_EQ(ShowChoiceList(text), 0);
    ASSERT_FALSE(device.peeks.empty());

    // " Color ": the blank, then the C underlined directly under its glyph,
    // in its own cell, then the rest.
    const int textLeft = ChoiceListRowRect(text, 1).x + 3;
    const uint8_t* c = GlyphRows(CharHeight(), 'C');
    // Later rows overwrite earlier ones, so this ends as the lowest row of the glyph that has ink.
    int glyphBottom = 0;
    for (int r = 0; r < CharHeight(); ++r)
        if (c[r] != 0) glyphBottom = r;
    const int underline = color.y + glyphBottom + 1;
    // The underline has to fit inside the character cell, or the rows probed below would belong to
    // the next line.
    ASSERT_LT(glyphBottom + 1, CharHeight());
    // Cells are eight pixels wide: offsets 0 to 7 are the blank, 8 to 15 the C and 16 to 23 the o.
    // A drawn underscore would push the C one cell to the right.
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(PeekPixel(0, textLeft + x, underline), 15) << "blank cell, x " << x;
        EXPECT_EQ(PeekPixel(0, textLeft + 8 + x, underline), 0) << "hot key underline, x " << x;
        EXPECT_EQ(PeekPixel(0, textLeft + 16 + x, underline), 15) << "o not underlined, x " << x;
        // Paper under the line shows that it is a single pixel row thick.
        for (int y = underline + 1; y < color.y + color.height; ++y)
            EXPECT_EQ(PeekPixel(0, textLeft + 8 + x, y), 15) << "below the underline, " << x << "," << y;
    }
    const int bottom = underline;
    // The 'C' follows right after the blank: its glyph has ink in its cell.
    int ink = 0;
    // Counting stops above the underline, whose eight pixels would otherwise add to the glyph's
    // ink.
    for (int y = color.y; y < bottom; ++y) {
        for (int x = 0; x < 8; ++x) ink += PeekPixel(0, textLeft + 8 + x, y) == 0;
    }
    EXPECT_GT(ink, 10);
}

}  // namespace
