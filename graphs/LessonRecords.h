// The records of one running lesson that the plot, the entry and the sweep
// share: the display chosen at start, the model's records and the graphs'
// own. Each program's lesson owns one and hands it by reference to what
// draws or changes it.
#pragma once

#include "display/Display.h"
#include "graphs/GraphsRecords.h"
#include "model/ModelRecords.h"

struct LessonRecords {
    DisplayProfile display;
    ModelRecords model;
    GraphsRecords graphs;
};
