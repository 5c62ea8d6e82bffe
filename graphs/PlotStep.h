// Drawing one step of the curves of the current graph kind.
#pragma once

#include "graphs/PlotGeometry.h"

void PlotStep(LessonRecords& records);
