// The geometry of one printout and the line buffer that holds one pass.
//
// Hardcopy fills the record from the region and the chosen density, then
// builds and sends one pass after the other. Kept in its own header so that
// the arithmetic of a pass can be checked without a printer.
#pragma once

#include <cstdint>
#include <vector>

#include "display/Display.h"
#include "printer/Region.h"

// Highest index of the line buffer; index 0 is never sent.
constexpr int32_t kLineBufferLast = 12960;

struct PrintoutGeometry {
    Region region;
    int32_t m = 0;      // ESC/P bit-image mode
    int32_t d = 0;      // horizontal density, dots per inch
    int32_t P = 8;      // pixel rows per pass
    int32_t K = 1;      // bytes per dot column
    int32_t L = 0;      // last dot column of a line 8 inches wide
    int32_t start = 1;  // index of the first image byte
    int32_t firstPass = 0;
    int32_t lastPass = 0;
};

// The density of the last printout; it stays when the density list is left
// without a choice. Mode 0 at 0 dpi before the first hardcopy of a run.
struct HardcopyDensity {
    int32_t m = 0;
    int32_t d = 0;
};

// What the hardcopy keeps from one printout to the next.
struct PrinterRecords {
    HardcopyDensity density;
    PrintoutGeometry printout;
    std::vector<uint16_t> lineBuffer;  // 12 961 entries
    std::vector<int16_t> bitWeights;   // 9 entries
};

// The derived values of one printout of `region` in mode m at d dots per inch.
PrintoutGeometry ComputePrintoutGeometry(const Region& region, int32_t m, int32_t d);

// Fills the line buffer for the pass of `printer.printout` whose first pixel
// row is `top` (rows top .. top + lastRow) and returns the index just behind
// the last image byte. Pixels in either of the display's paper colours stay
// blank.
int32_t BuildPrinterLine(PrinterRecords& printer, const DisplayProfile& d, int32_t top,
                         int32_t lastRow);
