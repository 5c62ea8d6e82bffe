// Printing a screen region as an ESC/P bit image.
#pragma once

#include <cstdint>
#include <vector>

#include "printer/PrinterLine.h"
#include "printer/Region.h"

// Allocated at start: the line buffer (12 961 entries) and the bit weights.
void AllocateHardcopyBuffers(PrinterRecords& printer);
Region SelectRegion();
void Hardcopy(PrinterRecords& printer);
