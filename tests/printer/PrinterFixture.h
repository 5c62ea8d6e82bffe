// The hardcopy on a headless screen: the printer channel captured in memory,
// the lists, boxes and mouse fed stage by stage.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "StagedInput.h"
#include "platform/Platform.h"
#include "printer/Hardcopy.h"
#include "printer/PrinterLine.h"
#include "support/TestDisplay.h"

class PrinterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        StartPlatform(device);
        UseTestDisplay(display, kVgaColour);
        SetPrinterPort(&device.Printer());
        AllocateHardcopyBuffers(printer);
    }
    void TearDown() override {
        SetPrinterPort(nullptr);
        StopPlatform();
    }

    // The hardcopy's records, as a lesson starts with them, and the screen.
    PrinterRecords printer;
    DisplayProfile display;

    // The buttons of a previous selection let go before the first list looks.
    void QueuePrinter(int pins) {
        device.QueueButtons(0);
        device.ThenKeys({pins == 8 ? "8" : "2"});
    }
    // Item n of the density list: Down highlights item 1, then one more per Down.
    void QueueDensity(int item) {
        std::vector<std::string> keys(static_cast<size_t>(item), kKeyDown);
        keys.push_back(kKeyEnter);
        device.Then([keys](StagedDevice& d) {
            for (const std::string& k : keys) d.QueueKey(k);
        });
    }
    // The hint box, the first corner pressed, the far corner with left+right,
    // and the buttons let go when the program next waits.
    void QueueRegion(int x1, int y1, int x2, int y2, int firstButton = kButtonLeft) {
        device.Then([](StagedDevice& d) {
            d.QueueButtons(0);
            d.QueueKey(kKeyEnter);
        });
        device.ThenMouse(x1, y1, firstButton);
        device.ThenMouse(x2, y2, kButtonLeft | kButtonRight);
        device.Then([](StagedDevice& d) { d.QueueButtons(0); });
    }
    // The failure box: JA (Enter on the default) or NEIN.
    void QueueFailureAnswer(bool repeat, long failAfterNow = -2) {
        device.Then([=](StagedDevice& d) {
            if (failAfterNow != -2) d.Printer().failAfter = failAfterNow;
            d.QueueButtons(0);
            if (!repeat) d.QueueKey(kKeyRight);
            d.QueueKey(kKeyEnter);
        });
    }

    void FillScreen(int colour) {
        SetColours(colour, colour);
        SetFillPattern(8);
        FillBox(0, 0, ScreenPixelWidth() - 1, ScreenPixelHeight() - 1);
    }
    void Plot(int x, int y, int colour) {
        SetColours(colour, BackgroundColour());
        DrawLine(x, y, x, y);
    }

    StagedDevice device;
};

// The printer byte stream of one printout, taken apart.
struct PrintedPass {
    int m = 0;
    int n = 0;
    std::vector<uint8_t> data;  // the buffer entries sent, 1 .. idx
};

// A whole printout taken apart; ok is false (with the reason) when the
// stream does not have the form of a hardcopy.
struct ParsedPrintout {
    bool ok = false;
    std::string problem;
    std::vector<PrintedPass> passes;
};

inline ParsedPrintout ParsePrintout(const std::vector<uint8_t>& b, size_t from = 0) {
    ParsedPrintout out;
    const std::vector<uint8_t> advance{0x0D, 0x1B, 0x4A, 0x18};
    const std::vector<uint8_t> trailer{0x0D, 0x0A, 0x0D, 0x0A, 0x0D, 0x0A, 0x1B, 0x32, 0x0D, 0x0A};
    size_t i = from;
    auto take = [&](const std::vector<uint8_t>& want) {
        if (b.size() - i < want.size() || !std::equal(want.begin(), want.end(), b.begin() + long(i)))
            return false;
        i += want.size();
        return true;
    };
    if (!take(advance)) {
        out.problem = "no paper advance at the start";
        return out;
    }
    while (b.size() - i >= 5 && b[i] == 0x1B && b[i + 1] == 0x2A) {
        PrintedPass pass;
        pass.m = b[i + 2];
        pass.n = b[i + 3] + 256 * b[i + 4];
        i += 5;
        const size_t k = pass.m < 32 ? 1 : 3;
        const size_t idx = k == 1 ? size_t(pass.n) : 3 * size_t(pass.n) + 1;
        if (b.size() - i < idx) {
            out.problem = "pass data cut off";
            return out;
        }
        pass.data.assign(b.begin() + long(i), b.begin() + long(i + idx));
        i += idx;
        if (!take(advance)) {
            out.problem = "no paper advance after a pass";
            return out;
        }
        out.passes.push_back(std::move(pass));
    }
    if (!take(trailer) || i != b.size()) {
        out.problem = "trailer missing or bytes after it";
        return out;
    }
    out.ok = true;
    return out;
}
