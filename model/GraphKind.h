// What the sweep shows; numbered as the items of the GRAFIK menu.
#pragma once

#include <cstdint>
#include <string_view>

// Compared by order as well: the first four are sweeps of curves over time
// or of the phase, the last a curve measured point by point.
enum class GraphKind : int16_t {
    PowerForceVelocity = 1,         // P-F-v-t
    DisplacementForceVelocity = 2,  // x-F-v-t, the start value
    PowerAndDisplacement = 3,       // P-F-v-t/x-v-t
    PhaseDiagram = 4,
    ResonanceCurve = 5,
};

// The graph kind as the window title and the data file name it, in the
// current language; "" for any other value.
std::string_view GraphKindTitle(GraphKind kind);
