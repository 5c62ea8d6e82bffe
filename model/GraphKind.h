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

// The graph kinds as the GRAFIK menu names them; "" for any other value.
constexpr const char* GraphKindName(GraphKind kind) {
    switch (kind) {
        case PowerForceVelocity: return "P-F-v-t";
        case DisplacementForceVelocity: return "x-F-v-t";
        case PowerAndDisplacement: return "P-F-v-t/x-v-t";
        case PhaseDiagram: return "Phasendiagramm";
        case ResonanceCurve: return "Resonanzkurve";
        default: return "";
    }
}

// The graph kind as the window title names it, in the current language; ""
// for any other value. (GraphKindName stays the data file's name.)
std::string_view GraphKindTitle(GraphKind kind);
