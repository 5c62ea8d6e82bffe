/*
 * Checks how bytes reach a printer port and how a print job is bracketed. A scripted port stands
 * in for the printer: each test sets its status, readiness or refusal, installs it with
 * SetPrinterPort, sends through the channel, and then looks at the bytes and job events the port
 * recorded. Waiting is measured on the headless device's virtual clock, which the port and the
 * tests both read. A port is a local of its test, so it must be installed before sending and
 * detached afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "support/HeadlessPlatform.h"
#include "platform/Platform.h"
#include "platform/core/PrinterPort.h"

namespace {

// A port whose status is busy until a moment of virtual time, and which
// records what the channel does with it.
class ScriptedPort : public PrinterPort {
public:
    explicit ScriptedPort(HeadlessDevice& device) : device_(device) {}
    uint8_t ReadStatus() override {
        ++statusReads;
        // While busy, only the not-busy bit is taken away; the other status bits stay as the test
        // set them.
        if (device_.VirtualTicks() < readyAtTick) return status & static_cast<uint8_t>(~kPrinterNotBusy);
        return status;
    }
    // A refused byte is not recorded, so bytes holds only what the port accepted.
    bool Write(uint8_t byte) override {
        if (!acceptWrites) return false;
        bytes.push_back(byte);
        return true;
    }
    void BeginJob() override { events.push_back("begin"); }
    bool EndJob(bool ok) override {
        events.push_back(ok ? "end ok" : "end failed");
        return true;
    }

    uint8_t status = kPrinterNotBusy | kPrinterSelected;
    // In virtual ticks; 0 means the port is ready from the start.
    double readyAtTick = 0;
    bool acceptWrites = true;
    long statusReads = 0;
    std::vector<uint8_t> bytes;
    std::vector<std::string> events;

private:
    HeadlessDevice& device_;
};

class PrinterChannel : public HeadlessPlatform {
protected:
    // The test's port has already been destroyed when this runs, so the channel must drop its
    // pointer before the platform is torn down.
    void TearDown() override {
        SetPrinterPort(nullptr);
        HeadlessPlatform::TearDown();
    }
};

TEST_F(PrinterChannel, StatusDecidesWhetherTheByteGoesOut) {
    struct Case {
        uint8_t status;
        bool fails;
    };
    const Case cases[] = {
        {0x90, false},  // selected, not busy
        {0xD0, false},  // with acknowledge: still fine
        {0x98, true},   // I/O error
        {0xB0, true},   // paper out
        {0x80, true},   // not selected
        {0x00, true},   // not selected (and busy)
    };
    for (const Case& c : cases) {
        // The cast to int makes the status print as a hex number; a uint8_t would print as a
        // character.
        SCOPED_TRACE(testing::Message() << "status " << std::hex << int(c.status));
        ScriptedPort port(device);
        port.status = c.status;
        SetPrinterPort(&port);
        if (c.fails) {
            EXPECT_THROW(PrinterSendByte(0x41), PrinterFailure);
            // A bad status must stop the byte before Write is reached.
            EXPECT_TRUE(port.bytes.empty());
        } else {
            PrinterSendByte(0x41);
            EXPECT_EQ(port.bytes, std::vector<uint8_t>{0x41});
        }
    }
}

TEST_F(PrinterChannel, NoPortOrARefusedByteIsAFailure) {
    SetPrinterPort(nullptr);
    EXPECT_THROW(PrinterSendByte(0), PrinterFailure);
    // The guarded block turns PrinterFailure into a false result instead of letting it out.
    EXPECT_FALSE(PrinterGuardedBlock([] { PrinterSendByte(0); }));

    ScriptedPort port(device);
    // The status stays good, so the failure can only come from Write returning false.
    port.acceptWrites = false;
    SetPrinterPort(&port);
    EXPECT_THROW(PrinterSendByte(0), PrinterFailure);
}

TEST_F(PrinterChannel, BusyPrinterIsWaitedFor) {
    ScriptedPort port(device);
    port.readyAtTick = device.VirtualTicks() + 50;
    SetPrinterPort(&port);
    PrinterSendByte(0x1B);
    EXPECT_EQ(port.bytes, std::vector<uint8_t>{0x1B});
    EXPECT_GE(device.VirtualTicks(), 50);
    // An absolute bound: it relies on the virtual clock standing below 10 when the test begins.
    EXPECT_LT(device.VirtualTicks(), 60);
    EXPECT_GT(port.statusReads, 10);
}

// The clock runs at about 18.2 ticks a second, so ten seconds are 182 ticks; the upper bound of
// 190 allows a little overshoot.
TEST_F(PrinterChannel, PrinterBusyForMoreThanTenSecondsFails) {
    ScriptedPort port(device);
    port.readyAtTick = 1e12;
    SetPrinterPort(&port);
    const double before = device.VirtualTicks();
    EXPECT_THROW(PrinterSendByte(0x1B), PrinterFailure);
    EXPECT_GT(device.VirtualTicks() - before, 182);
    EXPECT_LT(device.VirtualTicks() - before, 190);
    EXPECT_TRUE(port.bytes.empty());

    // Busy for nine seconds is still fine.
    port.readyAtTick = device.VirtualTicks() + 9 * 18.2;
    // Nine seconds are 163.8 ticks. The limit must count from the start of each send, or the time
    // spent in the failed one would use it up.
    PrinterSendByte(0x1B);
    EXPECT_EQ(port.bytes.size(), 1u);
}

TEST_F(PrinterChannel, GuardedBlockEndsTheJobWhicheverWayItIsLeft) {
    ScriptedPort port(device);
    SetPrinterPort(&port);

    EXPECT_TRUE(PrinterGuardedBlock([] { PrinterSendByte(1); }));
    EXPECT_EQ(port.events, (std::vector<std::string>{"begin", "end ok"}));

    port.events.clear();
    bool after = false;
    EXPECT_FALSE(PrinterGuardedBlock([&] {
        PrinterSendByte(2);
        throw PrinterFailure{};
        after = true;
    }));
    EXPECT_FALSE(after);
    EXPECT_EQ(port.events, (std::vector<std::string>{"begin", "end failed"}));

    // A quit or any other exception is not the channel's business: it passes
    // through, and the job still ends.
    port.events.clear();
    EXPECT_THROW(PrinterGuardedBlock([] { throw QuitRequested{}; }), QuitRequested);
    EXPECT_EQ(port.events, (std::vector<std::string>{"begin", "end failed"}));
    port.events.clear();
    EXPECT_THROW(PrinterGuardedBlock([] { throw std::runtime_error("x"); }), std::runtime_error);
    EXPECT_EQ(port.events, (std::vector<std::string>{"begin", "end failed"}));
    // The byte list is never cleared between the blocks, so it also shows that byte 2, sent before
    // the failure, stays sent.
    EXPECT_EQ(port.bytes, (std::vector<uint8_t>{1, 2}));
}

}  // namespace
