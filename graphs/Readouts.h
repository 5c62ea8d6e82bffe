// The displacement panel of the resonance layout and the live readouts.
#pragma once

#include "graphs/LessonRecords.h"

void DrawDisplacementPanel(LessonRecords& records);
void DrawReadouts(const LessonRecords& records);
// A window whose lower frame cuts through a readout's cells would leave the
// lower part of its glyphs showing beneath it: that part is blanked in the
// readout's colours, across the window's columns. The current window, its
// clip and colours stay as they were; closing the window restores the screen.
void HideReadoutsBelowWindow(const LessonRecords& records);
