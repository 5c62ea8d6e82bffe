// Printing a screen region as an ESC/P bit image.
#pragma once

#include "display/Display.h"
#include "printer/PrinterLine.h"
#include "printer/Region.h"

// Allocated at start: the line buffer (12 961 entries) and the bit weights.
void AllocateHardcopyBuffers(PrinterRecords& printer);
// The region of the screen `d` that the user marks.
Region SelectRegion(const DisplayProfile& d);
void Hardcopy(PrinterRecords& printer, const DisplayProfile& d);
