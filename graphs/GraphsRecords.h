// The graphs' records of one lesson, side by side.
#pragma once

#include <string>

#include "model/GraphKind.h"

// What the window title shows now, so that an unchanged title is not handed
// to the device again at every plot step.
struct ShownTitle {
    GraphKind kind{};
    std::string readout;
};

struct GraphsRecords {
    ShownTitle title;
};
