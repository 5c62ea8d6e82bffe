// The plot steps of the two split layouts: power with the right-hand time
// graphs, and power with the phase diagram.
#pragma once

#include "graphs/GraphsRecords.h"

void PlotPowerAndDisplacementStep(GraphsRecords& graphs);
void PlotPhaseDiagramStep(GraphsRecords& graphs);
