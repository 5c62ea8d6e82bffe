// Geometry of the panels: edges, zero lines, phase axis, frequency scale.
#pragma once

#include <cstdint>

struct PlotLayout {
    int16_t rightEdge = 0;       // sx(316)
    int16_t leftPanelRight = 0;  // sx(157)
    int16_t rightPanelLeft = 0;  // sx(162)
    double upperAxisRow = 0;     // set by each frame (and by plotting in kinds 3, 4)
    double forceAxisRow = 0;     // sy(145), moved by "Achse 2"
    double rightAxisRow = 0;     // sy(145)
    int16_t phaseAxisColumn = 0; // sx(240)
    double hzScale = 0;          // sx(500) pixels per hertz
};

extern PlotLayout gLayout;

// Sets the layout from the display profile (once, after the display is chosen).
void InitPlotLayout();

// Converts a real to a 16-bit screen coordinate, truncating toward zero.
// Values beyond the range clamp to its ends; NaN goes to the far end
// (32767: below or right of the screen), so it is clipped away.
int16_t ToScreenCoord(double value);

// TwoColour display, or ColourMode Mono: panels are drawn as a checkerboard.
bool IsMonochromeDisplay();
