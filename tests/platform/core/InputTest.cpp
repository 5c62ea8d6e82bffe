// The input layer on the headless device: the drain rule, keys, the mouse in
// window coordinates, quit and the waits.
#include <gtest/gtest.h>

#include "platform/core/PlatformInternal.h"
#include "support/HeadlessPlatform.h"

namespace {

using InputTest = HeadlessPlatform;

// Goes in through PushEvent; a read that meets it throws QuitRequested.
DeviceEvent QuitEvent() {
    DeviceEvent event;
    event.type = DeviceEvent::Type::Quit;
    return event;
}

TEST_F(InputTest, PressAndReleaseQueuedTogetherAreSeenByTwoReads) {
    device.QueueClick(10, 20);
    // A read stops at the first button change. If it drained the whole queue, the release would
    // overwrite the press and the click would be lost.
    MouseState first = ReadMouseScreen();
    EXPECT_EQ(first.buttons, kButtonLeft);
    EXPECT_EQ(first.x, 10);
    EXPECT_EQ(first.y, 20);
    EXPECT_EQ(ReadMouseScreen().buttons, 0);

    // Both buttons down and up again, with a move in between.
    device.QueueButtons(kButtonLeft | kButtonRight);
    device.QueueMove(30, 40);
    device.QueueButtons(0);
    EXPECT_EQ(ReadMouseScreen().buttons, kButtonLeft | kButtonRight);
    // This read takes the move and the release together, so the new position arrives with the
    // buttons already up.
    MouseState last = ReadMouseScreen();
    EXPECT_EQ(last.buttons, 0);
    EXPECT_EQ(last.x, 30);
}

TEST_F(InputTest, EventsBehindAButtonChangeWaitForTheNextRead) {
    device.QueueButtons(kButtonRight);
    device.QueueMove(50, 60);
    device.QueueKey("k");
    MouseState first = ReadMouseScreen();
    EXPECT_EQ(first.buttons, kButtonRight);
    EXPECT_NE(first.x, 50);
    // The poll has to pass the move to reach the key, and the position it picks up on the way is
    // kept for the next mouse read.
    EXPECT_EQ(PollKey(), "k");
    EXPECT_EQ(ReadMouseScreen().x, 50);
}

TEST_F(InputTest, UnchangedButtonsDoNotEndTheDrain) {
    // No button is down yet, so this event changes nothing and the drain runs on through both
    // moves to the key; the later position wins.
    device.QueueButtons(0);
    device.QueueMove(3, 4);
    device.QueueMove(7, 9);
    device.QueueKey("x");
    EXPECT_EQ(PollKey(), "x");
    MouseState mouse = ReadMouseScreen();
    EXPECT_EQ(mouse.x, 7);
    EXPECT_EQ(mouse.y, 9);
}

TEST_F(InputTest, AClickMetByAKeyPollIsKeptForTheNextMouseRead) {
    // A wait loop that polls the key first must still see the click.
    device.QueueClick(5, 6);
    device.QueueKey("z");
    // An empty result does not mean that no key is queued: the drain stopped at the press, and "z"
    // still lies behind the release. Only after two mouse reads have taken both changes can the
    // key come out.
    EXPECT_EQ(PollKey(), "");
    EXPECT_EQ(ReadMouseScreen().buttons, kButtonLeft);
    EXPECT_EQ(ReadMouseScreen().buttons, 0);
    EXPECT_EQ(PollKey(), "z");
    EXPECT_FALSE(KeysPending());
    EXPECT_FALSE(ButtonChangeUnread());
}

TEST_F(InputTest, ThePointerStaysOnTheScreen) {
    struct Case {
        int x, y, wantX, wantY;
    };
    // Each axis is clamped by itself to 0..639 and 0..479, so a move off one side leaves the other
    // coordinate usable.
    for (const Case c : {Case{5000, -20, 639, 0}, Case{-1, 32767, 0, 479}, Case{320, 240, 320, 240}}) {
        device.QueueMove(c.x, c.y);
        const MouseState m = ReadMouseScreen();
        EXPECT_EQ(m.x, c.wantX) << c.x;
        EXPECT_EQ(m.y, c.wantY) << c.y;
    }
}

TEST_F(InputTest, KeysComeOutInOrderAsCodePage437) {
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the final e would become part of \x9F.
    device.QueueText(
        "Gr\xC3\xB6\xC3\x9F"
        "e");  // "Größe"
    device.QueueKey(kKeyF1);
    device.QueueKey(kKeyEnter);
    const std::vector<std::string> expected{"G", "r", "\x94", "\xE1", "e", kKeyF1, "\r"};
    for (const std::string& key : expected) EXPECT_EQ(PollKey(), key);
    EXPECT_EQ(PollKey(), "");
    // A function key is one string of two characters and comes out of a single poll, so callers
    // must compare whole strings.
    EXPECT_EQ(kKeyF1.size(), 2u);
}

TEST_F(InputTest, ReadMouseIsRelativeToTheCurrentWorkArea) {
    OpenWindow(1, 100, 50, 200, 100);
    // With an origin of 0 both kinds of read would agree and the test would show nothing.
    ASSERT_GT(WorkAreaOriginX(), 0);
    ASSERT_GT(WorkAreaOriginY(), 0);
    device.QueueMove(150, 80);
    MouseState relative = ReadMouse();
    EXPECT_EQ(relative.x, 150 - WorkAreaOriginX());
    EXPECT_EQ(relative.y, 80 - WorkAreaOriginY());
    // Nothing new is queued here: the position is kept between reads, and only the frame it is
    // reported in differs.
    MouseState absolute = ReadMouseScreen();
    EXPECT_EQ(absolute.x, 150);
    EXPECT_EQ(absolute.y, 80);
}

TEST_F(InputTest, QuitEventEndsAnyRead) {
    device.PushEvent(QuitEvent());
    EXPECT_THROW(PollKey(), QuitRequested);
    // The key in front does not hold the quit back, since a mouse read drains past keys.
    device.QueueKey("a");
    device.PushEvent(QuitEvent());
    EXPECT_THROW(ReadMouse(), QuitRequested);
    device.PushEvent(QuitEvent());
    EXPECT_THROW(ReadMouseScreen(), QuitRequested);
}

TEST_F(InputTest, WaitingWithNothingQueuedEndsWithInputExhausted) {
    EXPECT_THROW(WaitForInput(), InputExhausted);
    EXPECT_THROW(WaitModal(), InputExhausted);
    device.QueueKey("a");
    // A wait returns as soon as something is queued and does not consume it, so the same key
    // satisfies both waits and is still there for the poll.
    EXPECT_NO_THROW(WaitForInput());
    EXPECT_NO_THROW(WaitModal());
    EXPECT_EQ(PollKey(), "a");
}

TEST_F(InputTest, EndlessPollingWithoutInputEndsWithInputExhausted) {
    long reads = 0;
    EXPECT_THROW(
        for (;;) {
            PollKey();
            ++reads;
        },
        InputExhausted);
    // The millionth read throws before the increment, so the loop counts one fewer than the device
    // does.
    EXPECT_EQ(reads, 999'999);
    EXPECT_EQ(device.InputReads(), 1'000'000);
}

TEST_F(InputTest, ReadsTellTheDeviceWhetherAnythingWasDrawn) {
    // Takes up anything drawn before this point, which would otherwise reset the count in the
    // middle of the two reads measured below.
    PollKey();
    const long base = device.readsWithoutDrawing();
    PollKey();
    PollKey();
    EXPECT_EQ(device.readsWithoutDrawing(), base + 2);
    SetColours(15, 0);
    DrawLine(0, 0, 10, 0);
    ReadMouse();
    EXPECT_EQ(device.readsWithoutDrawing(), 0);
    ReadMouse();
    EXPECT_EQ(device.readsWithoutDrawing(), 1);
}

TEST_F(InputTest, PausesAndWaitsAdvanceVirtualTime) {
    Pause(0);
    Pause(-3);
    EXPECT_EQ(device.VirtualTicks(), 0);
    Pause(5);
    EXPECT_EQ(device.VirtualTicks(), 5);
    device.QueueKey("a");
    // The wait costs one tick even though a key is already queued: 5 + 1 = 6.
    WaitForInput();
    EXPECT_EQ(device.VirtualTicks(), 6);
}

TEST_F(InputTest, TheCursorIsAFlagNotPixels) {
    const std::vector<uint8_t> before = PlatformScreen().pixels;
    const uint64_t counter = PlatformScreen().drawCounter;
    EXPECT_TRUE(MouseCursorVisible());
    HideMouseCursor();
    EXPECT_FALSE(MouseCursorVisible());
    ShowMouseCursor();
    EXPECT_TRUE(MouseCursorVisible());
    // A mouse read while the cursor is shown must leave the pixels and the draw counter alone too.
    device.QueueMove(0, 0);
    ReadMouse();
    HideMouseCursor();
    EXPECT_FALSE(MouseCursorVisible());
    EXPECT_EQ(PlatformScreen().pixels, before);
    EXPECT_EQ(PlatformScreen().drawCounter, counter);
}

TEST_F(InputTest, ResetForgetsQueuedKeysAndButtons) {
    device.QueueKey("a");
    device.QueueButtons(kButtonLeft);
    device.QueueKey("b");
    // Stops at the press with "a" already taken in, so "b" is still on the device until the poll
    // below.
    ReadMouseScreen();
    PollKey();  // drains "b" behind the press; "a" comes out first
    ASSERT_TRUE(KeysPending());
    ResetInput();
    EXPECT_FALSE(KeysPending());
    EXPECT_FALSE(ButtonChangeUnread());
    // No release was ever queued: the reset itself puts the buttons back to up.
    EXPECT_EQ(ReadMouseScreen().buttons, 0);
}

}  // namespace
