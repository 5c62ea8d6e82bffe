// What the input layer offers the keys that stand in for the mouse: Shift
// seen apart from the key, auto-repeats dropped in one go, a key put back,
// keys taken without a read, and the pointer moved by the program.
#include <gtest/gtest.h>

#include "platform/core/PlatformInternal.h"
#include "support/HeadlessPlatform.h"

namespace {

using KeysForTheMouse = HeadlessPlatform;

DeviceEvent Key(std::string key, bool shift, bool repeat) {
    DeviceEvent event;
    event.type = DeviceEvent::Type::Key;
    event.key = std::move(key);
    event.shift = shift;
    event.repeat = repeat;
    return event;
}

TEST_F(KeysForTheMouse, ShiftIsToldApartFromTheKeyItself) {
    device.PushEvent(Key(kKeyUp, true, false));
    device.PushEvent(Key(kKeyUp, false, false));
    EXPECT_EQ(PollKey(), kKeyUp);  // every other reader sees the arrow
    EXPECT_TRUE(LastKeyShifted());
    EXPECT_EQ(PollKey(), kKeyUp);
    EXPECT_FALSE(LastKeyShifted());
}

TEST_F(KeysForTheMouse, RepeatsOfAHeldKeyGoInOneGoButNewPressesStay) {
    device.PushEvent(Key("+", false, false));
    device.PushEvent(Key("+", false, true));
    device.PushEvent(Key("+", false, true));
    device.PushEvent(Key("+", false, false));  // pressed anew
    device.PushEvent(Key("+", false, true));
    device.PushEvent(Key("-", false, true));
    EXPECT_EQ(PollKey(), "+");
    DropKeyRepeats("+");
    EXPECT_EQ(PollKey(), "+");
    DropKeyRepeats("+");
    // Only the repeats of the same key go.
    EXPECT_EQ(PollKey(), "-");
    DropKeyRepeats("-");
    EXPECT_EQ(PollKey(), "");
}

TEST_F(KeysForTheMouse, AKeyLetGoTakesTheRepeatsStillWaitingButNoPress) {
    device.PushEvent(Key("+", false, false));
    device.PushEvent(Key("+", false, true));
    device.PushEvent(Key(kKeyUp, false, false));  // another key, pressed
    device.PushEvent(Key(kKeyUp, false, true));
    DeviceEvent up;
    up.type = DeviceEvent::Type::KeyUp;
    device.PushEvent(up);
    device.PushEvent(Key("-", false, true));  // held again after the release
    EXPECT_EQ(PollKey(), "+");
    EXPECT_EQ(PollKey(), kKeyUp);
    EXPECT_EQ(PollKey(), "-");
    EXPECT_TRUE(LastKeyRepeated());
    EXPECT_EQ(PollKey(), "");
}

TEST_F(KeysForTheMouse, AKeyPutBackIsTheNextOnePolled) {
    device.QueueKey(kKeyF1);
    device.QueueKey("x");
    const std::string first = PollKey();
    KeepKeyPending(first);
    EXPECT_EQ(PollKey(), kKeyF1);
    EXPECT_EQ(PollKey(), "x");
}

TEST_F(KeysForTheMouse, KeysAreTakenAsTheMouseReadBroughtThemIn) {
    device.QueueKey("a");
    EXPECT_EQ(TakeReadKey(), "") << "nothing read yet";
    ReadMouseScreen();
    EXPECT_EQ(TakeReadKey(), "a");
    EXPECT_EQ(TakeReadKey(), "");
}

TEST_F(KeysForTheMouse, ThePointerMovedByTheProgramStaysOnTheScreen) {
    device.QueueMove(100, 50);
    ReadMouseScreen();
    MovePointerBy(8, -1);
    MouseState mouse = ReadMouseScreen();
    EXPECT_EQ(mouse.x, 108);
    EXPECT_EQ(mouse.y, 49);
    MovePointerBy(-1000, 1000);
    mouse = ReadMouseScreen();
    EXPECT_EQ(mouse.x, 0);
    EXPECT_EQ(mouse.y, 479);
    // The mouse takes over again where it is.
    device.QueueMove(300, 200);
    EXPECT_EQ(ReadMouseScreen().x, 300);
}

}  // namespace
