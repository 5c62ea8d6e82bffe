// Geometry of the panels: edges, zero lines, phase axis, frequency scale.
#pragma once

#include <cstdint>

#include "display/Display.h"

// The layout's fixed edges and lines in reference units (320 x 200); sx and
// sy turn them into pixels of the screen in use.
constexpr int16_t kRefRightEdge = 316;
constexpr int16_t kRefLeftPanelRight = 157;
constexpr int16_t kRefRightPanelLeft = 162;
constexpr int16_t kRefLowerAxisRow = 145;
// The upper zero lines lie off-centre in their panels: P at 70, x at 50; the
// phase diagram's horizontal axis at 90. The frames draw them there and the
// split graphs move upperAxisRow between them as they plot.
constexpr int16_t kRefPowerAxisRow = 70;
constexpr int16_t kRefDisplacementAxisRow = 50;
constexpr int16_t kRefPhaseAxisRow = 90;
constexpr int16_t kRefPhaseAxisColumn = 240;
// 500 reference units per hertz: the resonance panel spans 0 to 0.308 Hz.
constexpr int16_t kRefHzScale = 500;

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

// Sets the layout for the display `d` (once, after the display is chosen).
void InitPlotLayout(PlotLayout& layout, const DisplayProfile& d);

// Converts a real to a 16-bit screen coordinate, truncating toward zero.
// Values beyond the range clamp to its ends; NaN goes to the far end
// (32767: below or right of the screen), so it is clipped away.
int16_t ToScreenCoord(double value);

// TwoColour display, or ColourMode Mono: panels are drawn as a checkerboard.
bool IsMonochromeDisplay(const DisplayProfile& d);
