// The display records and the plot layout as the start-up leaves them on a
// given screen, without showing any list.
#pragma once

#include "TestDisplay.h"
#include "graphs/LessonRecords.h"
#include "graphs/PlotLayout.h"

// UseTestDisplay, then the plot layout of that screen, into `records`.
inline void UseTestScreen(LessonRecords& records, const TestScreen& s) {
    UseTestDisplay(records.display, s);
    InitPlotLayout(records.graphs.layout, records.display);
}
