// The SERVICE command Hardcopy: a screen region as an ESC/P bit image, one
// printer dot per pixel, centred on a line 8 inches wide.
#include "printer/Hardcopy.h"

#include <algorithm>

#include "display/Display.h"
#include "display/Popup.h"
#include "platform/Platform.h"
#include "printer/PrinterLine.h"
#include "texts/Texts.h"

namespace {

// The density list's limits: an 8-pin printer accepts items below 8 only.
constexpr int kEightPinLimit = 8;
constexpr int kTwentyFourPinLimit = 20;
constexpr int kCancelItem = 1;

struct Density {
    int32_t m;
    int32_t d;
};
// Items 2 to 12 of the density list.
constexpr Density kDensities[] = {
    {0, 60},  {4, 80},   {6, 90},   {1, 120},  {2, 120},  {3, 240},
    {32, 60}, {38, 90},  {33, 120}, {39, 180}, {40, 360},
};
constexpr int kFirstDensityItem = 2;
constexpr int kLastDensityItem = 12;

constexpr uint8_t kCr = 0x0D;
constexpr uint8_t kLf = 0x0A;
constexpr uint8_t kEsc = 0x1B;

void Send(std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) PrinterSendByte(b);
}

// CR, then ESC J 24: the paper moves on by exactly one pass (24/216 inch on
// an 8-pin printer is 8 dot rows, 24/180 inch on a 24-pin printer 24 rows).
void SendPassAdvance() { Send({kCr, kEsc, 'J', 24}); }

void SendPrintout(PrinterRecords& printer, const DisplayProfile& d) {
    const Region region = SelectRegion(d);
    if (region.cancelled) return;
    printer.printout = ComputePrintoutGeometry(region, printer.density.m, printer.density.d);
    const PrintoutGeometry& g = printer.printout;
    SendPassAdvance();
    for (int32_t p = g.firstPass; p <= g.lastPass; ++p) {
        int32_t top = g.P * p;
        int32_t lastRow = top <= g.region.y2 ? g.P - 1 : g.region.y2 % g.P;
        int32_t idx = BuildPrinterLine(printer, d, top, lastRow);
        int32_t n = idx / g.K;
        Send({kEsc, '*', static_cast<uint8_t>(g.m), static_cast<uint8_t>(n % 256),
              static_cast<uint8_t>(n / 256)});
        for (int32_t i = 1; i <= idx; ++i)
            PrinterSendByte(static_cast<uint8_t>(printer.lineBuffer[i]));
        SendPassAdvance();
    }
    Send({kCr, kLf, kCr, kLf, kCr, kLf, kEsc, '2', kCr, kLf});
}

}  // namespace

void AllocateHardcopyBuffers(PrinterRecords& printer) {
    printer.lineBuffer.assign(kLineBufferLast + 1, 0);
    printer.bitWeights.assign(9, 0);
}

PrintoutGeometry ComputePrintoutGeometry(const Region& region, int32_t m, int32_t d) {
    PrintoutGeometry g;
    g.region = region;
    g.m = m;
    g.d = d;
    g.P = m < 32 ? 8 : 24;
    g.K = g.P / 8;
    g.L = 8 * d - 1;
    g.start = std::max<int32_t>(((g.L - (region.x2 - region.x1)) / 2) * g.K + 1, 1);
    g.firstPass = region.y1 / g.P;
    g.lastPass = (g.P / 2 + region.y2) / g.P;
    return g;
}

int32_t BuildPrinterLine(PrinterRecords& printer, const DisplayProfile& d, int32_t top,
                         int32_t lastRow) {
    if (printer.lineBuffer.size() != kLineBufferLast + 1 || printer.bitWeights.size() != 9)
        AllocateHardcopyBuffers(printer);
    static constexpr int16_t kWeights[8] = {128, 64, 32, 16, 8, 4, 2, 1};
    std::copy(std::begin(kWeights), std::end(kWeights), printer.bitWeights.begin());
    std::fill(printer.lineBuffer.begin(), printer.lineBuffer.end(), 0);

    const PrintoutGeometry& g = printer.printout;
    const int paper0 = d.PaperColours[0];
    const int paper1 = d.PaperColours[1];
    int32_t i = std::min(g.start, kLineBufferLast);
    for (int32_t x = g.region.x1; x <= g.region.x2; ++x) {
        // A line longer than the buffer ends at the buffer's end: at most
        // 12 960 bytes go out in one pass.
        if (i + g.K > kLineBufferLast) break;
        for (int32_t r = 0; r <= lastRow; ++r) {
            int c = GetPixel(x, top + r);
            if (c >= 0 && c != paper0 && c != paper1)
                printer.lineBuffer[i + r / 8] |= static_cast<uint16_t>(printer.bitWeights[r % 8]);
        }
        i += g.K;
    }
    return i;
}

namespace {

void RunHardcopy(PrinterRecords& records, const DisplayProfile& d) {
    int printer = ChoiceList(Text(TextId::PrinterList));
    int limit = 0;
    if (printer == 1)
        limit = kEightPinLimit;
    else if (printer == 2)
        limit = kTwentyFourPinLimit;
    else
        return;
    PrinterSelectModel(printer == 1 ? 8 : 24);

    bool cancelled = false;
    bool ok = PrinterGuardedBlock([&] {
        ShowMouseCursor();
        int item = 0;
        do item = ChoiceList(Text(TextId::PrinterModeList));
        while (item >= limit);
        if (item == kCancelItem) {
            cancelled = true;
            return;
        }
        if (item >= kFirstDensityItem && item <= kLastDensityItem) {
            records.density.m = kDensities[item - kFirstDensityItem].m;
            records.density.d = kDensities[item - kFirstDensityItem].d;
        }
        SendPrintout(records, d);
    });
    if (cancelled) return;
    // The guard holds for every repetition: each new failure asks again.
    while (!ok) {
        if (AlertBox(1, Text(TextId::PrinterFailure), 1, Text(TextId::PrinterFailureButtons)) != 1)
            return;
        ok = PrinterGuardedBlock([&] { SendPrintout(records, d); });
    }
}

}  // namespace

void Hardcopy(PrinterRecords& printer, const DisplayProfile& d) {
    RunHardcopy(printer, d);
    // The region selection ends with both buttons down, and the printout
    // follows at once. Whichever way the command ends, they are let go
    // before the sweep reads the buttons again: there both together would
    // measure a resonance point.
    WaitForButtonsUp();
}
