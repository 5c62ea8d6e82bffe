// The headless device by itself: queued events, virtual time, the end of
// input, and the captured printer.
#include <gtest/gtest.h>

#include "platform/headless/HeadlessDevice.h"
#include "platform/replay/ReplayScript.h"

namespace {

// Exercises a HeadlessDevice with no program around it: input is queued and handed back as events,
// and the virtual clock, the counters and the captured printer are compared with exact values.
// Drain takes events until NextEvent has none left, so a test sees the whole queue in order. A
// wait needs queued input or an attached script; with neither it throws.
std::vector<DeviceEvent> Drain(HeadlessDevice& device) {
    std::vector<DeviceEvent> events;
    DeviceEvent event;
    while (device.NextEvent(event)) events.push_back(event);
    return events;
}

TEST(HeadlessDevice, QueuedInputBecomesEventsInOrder) {
    HeadlessDevice device;
    device.QueueClick(12, 34, kButtonRight);
    device.QueueText("\xC3\xBC!");  // "ü!"
    device.QueueKey(kKeyDown);
    // The click gives three events (move, press, release), the text one per character and the key
    // one: 3 + 2 + 1 = 6. The two UTF-8 bytes of ü arrive as the single code page 437 byte 0x81.
    std::vector<DeviceEvent> e = Drain(device);
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].type, DeviceEvent::Type::MouseMove);
    EXPECT_EQ(e[0].x, 12);
    EXPECT_EQ(e[0].y, 34);
    EXPECT_EQ(e[1].type, DeviceEvent::Type::MouseButtons);
    EXPECT_EQ(e[1].buttons, kButtonRight);
    EXPECT_EQ(e[2].type, DeviceEvent::Type::MouseButtons);
    EXPECT_EQ(e[2].buttons, 0);
    EXPECT_EQ(e[3].key, "\x81");
    EXPECT_EQ(e[4].key, "!");
    EXPECT_EQ(e[5].key, kKeyDown);
}

TEST(HeadlessDevice, TimeMovesOnlyWithPausesAndWaits) {
    HeadlessDevice device(AdapterClass::Hercules);
    EXPECT_EQ(device.Adapter(), AdapterClass::Hercules);
    device.OnInputRead(false);
    device.OnMenuPoll();
    device.OnMenuPoll();
    device.Pause(0);
    EXPECT_EQ(device.NowTicks(), 0);
    device.Pause(10);
    // Nothing takes this key, so both waits below find input and do not throw. Each wait costs one
    // tick: 10 + 2 = 12.
    device.QueueKey("a");
    device.WaitForEvent(true);
    device.WaitForEvent(false);
    EXPECT_EQ(device.NowTicks(), 12);
    EXPECT_EQ(device.MenuPolls(), 2);
    EXPECT_EQ(device.ModalWaits(), 1);
    EXPECT_FALSE(device.WaitingModal());
    // One input read, two menu polls, two pauses (the one of 0 ticks counts too) and two waits.
    EXPECT_EQ(device.Interactions(), 7);
}

TEST(HeadlessDevice, WaitingWithoutInputOrScriptIsExhausted) {
    HeadlessDevice device;
    EXPECT_THROW(device.WaitForEvent(false), InputExhausted);
    EXPECT_THROW(device.WaitForEvent(true), InputExhausted);

    // With a script the script decides: here it lets five ticks pass.
    ReplayScript script(ParseReplayScript("ticks 5\n"));
    AttachScript(device, &script);
    // The script starts inside the first wait, after its tick.
    for (int i = 0; i < 5; ++i) EXPECT_NO_THROW(device.WaitForEvent(true));
    // Counting began at tick 1, so "ticks 5" is met at tick 6, in the sixth wait.
    EXPECT_THROW(device.WaitForEvent(true), ReplayFinished);
}

TEST(HeadlessDevice, CapturedPrinterFailsAfterTheGivenBytes) {
    HeadlessDevice device;
    CapturePrinterPort& port = device.Printer();
    const uint8_t ok = kPrinterNotBusy | kPrinterSelected;
    EXPECT_EQ(port.ReadStatus(), ok);
    port.failAfter = 2;
    EXPECT_TRUE(port.Write(1));
    EXPECT_EQ(port.ReadStatus(), ok);
    EXPECT_TRUE(port.Write(2));
    // The error shows as soon as the two bytes are used up, before a third is tried.
    EXPECT_EQ(port.ReadStatus(), kPrinterIoError | kPrinterSelected | kPrinterNotBusy);
    EXPECT_FALSE(port.Write(3));
    EXPECT_EQ(port.ReadStatus() & kPrinterIoError, kPrinterIoError);
    EXPECT_EQ(port.bytes, (std::vector<uint8_t>{1, 2}));

    port.failAfter = -1;
    port.status = kPrinterSelected;  // busy
    EXPECT_EQ(port.ReadStatus(), kPrinterSelected);
    EXPECT_TRUE(port.Write(4));
    port.BeginJob();
    port.EndJob(false);
    port.EndJob(true);
    EXPECT_EQ(port.jobsEnded, 2);
}

}  // namespace
