// What the sweep shows; numbered as the items of the GRAFIK menu.
#pragma once

#include <cstdint>
#include <string_view>

using GraphKind = int16_t;
constexpr GraphKind PowerForceVelocity = 1;        // P-F-v-t
constexpr GraphKind DisplacementForceVelocity = 2; // x-F-v-t, the start value
constexpr GraphKind PowerAndDisplacement = 3;      // P-F-v-t/x-v-t
constexpr GraphKind PhaseDiagram = 4;
constexpr GraphKind ResonanceCurve = 5;

extern GraphKind gGraphKind;

// The graph kind as the window title and the data file name it, in the
// current language; "" for any other value.
std::string_view GraphKindTitle(GraphKind kind);
