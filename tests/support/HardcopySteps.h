// Script pieces that work the SERVICE command Hardcopy through the replay
// format, and reading back what the printer got.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// From a running sweep: open the menu bar, go to SERVICE, choose Hardcopy by
// its hot key, the printer kind by its hot key ("8" or "2") and the density
// item 2..12 with arrow keys. Ends with the selection hint on the screen.
std::string OpenHardcopyHint(char printerKey, int densityItem);

// OpenHardcopyHint, then the hint closed with Enter. Ends with the program
// waiting for the first corner.
std::string OpenHardcopy(char printerKey, int densityItem);

// The first corner pressed at (x1, y1) (absolute screen pixels) and let go,
// the pointer moved to (x2, y2) so that the rubber band follows it. Ends with
// only the two buttons that close the selection still to come.
std::string DragRegion(int x1, int y1, int x2, int y2);

// Both buttons down: the selection ends and the printout starts. The capture
// port reports itself busy meanwhile, so that the script lets the buttons go
// while the printer channel waits, in the middle of the printout; the
// command waits for them to be let go before it ends. The printer is ready
// again afterwards.
std::string EndRegionWhilePrinterBusy();

// Both buttons down with the capture port failing after `bytes` more bytes:
// the printout breaks off and the failure box comes up; the buttons are let
// go while it waits. Ends with the box open.
std::string EndRegionIntoFailure(long bytes);

// All bytes of a file; empty if it cannot be read.
std::vector<uint8_t> ReadBytes(const std::string& path);
