#include "support/HardcopySteps.h"

#include <fstream>
#include <iterator>

namespace {

// F1 opens the first menu; SERVICE is the fourth.
constexpr int kServiceMenu = 4;
// The rubber band is drawn and taken away once a tick; a few ticks let the
// program take the pointer's position.
constexpr int kBandTicks = 5;
// Busy ticks while the buttons are let go: far below the channel's 10-second
// limit for a busy printer.
constexpr int kBusyTicks = 20;

std::string Point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

}  // namespace

std::string OpenHardcopyHint(char printerKey, int densityItem) {
    std::string s = "key F1\nidle\n";
    for (int m = 1; m < kServiceMenu; ++m) s += "key Right\nidle\n";
    s += "key h\nidle\n";
    s += std::string("key ") + printerKey + "\nidle\n";
    // The density list opens on its title row: item n is n presses down.
    for (int i = 0; i < densityItem; ++i) s += "key Down\n";
    s += "idle\nkey Enter\n";  // the density
    s += "idle\n";
    return s;
}

std::string OpenHardcopy(char printerKey, int densityItem) {
    return OpenHardcopyHint(printerKey, densityItem) + "key Enter\nidle\n";  // the selection hint
}

std::string DragRegion(int x1, int y1, int x2, int y2) {
    return "move " + Point(x1, y1) + "\nidle\npress left\nticks 3\nrelease left\nmove " +
           Point(x2, y2) + "\nticks " + std::to_string(kBandTicks) + "\n";
}

std::string EndRegionWhilePrinterBusy() {
    return "printer-status busy\npress left+right\nticks " + std::to_string(kBusyTicks) +
           "\nrelease left+right\nprinter-status ok\n";
}

std::string EndRegionIntoFailure(long bytes) {
    return "printer-fail-after " + std::to_string(bytes) +
           "\npress left+right\nidle\nrelease left+right\nidle\n";
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
