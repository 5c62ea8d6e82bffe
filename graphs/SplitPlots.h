// The plot steps of the two split layouts: power with the right-hand time
// graphs, and power with the phase diagram.
#pragma once

#include "graphs/LessonRecords.h"

void PlotPowerAndDisplacementStep(LessonRecords& records);
void PlotPhaseDiagramStep(LessonRecords& records);
