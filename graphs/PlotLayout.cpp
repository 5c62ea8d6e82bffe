// The panel geometry, computed once from the chosen screen.
#include "graphs/PlotLayout.h"

#include <cmath>
#include <limits>

#include "display/Display.h"

void InitPlotLayout(PlotLayout& layout, const DisplayProfile& d) {
    layout.rightEdge = static_cast<int16_t>(sx(d, kRefRightEdge));
    layout.leftPanelRight = static_cast<int16_t>(sx(d, kRefLeftPanelRight));
    layout.rightPanelLeft = static_cast<int16_t>(sx(d, kRefRightPanelLeft));
    // Until a frame sets it: the zero line of the displacement panel of the
    // start-up graph kind.
    layout.upperAxisRow = ScaleY(d, kRefDisplacementAxisRow);
    layout.forceAxisRow = ScaleY(d, kRefLowerAxisRow);
    layout.rightAxisRow = ScaleY(d, kRefLowerAxisRow);
    layout.phaseAxisColumn = static_cast<int16_t>(sx(d, kRefPhaseAxisColumn));
    layout.hzScale = ScaleX(d, kRefHzScale);
}

int16_t ToScreenCoord(double value) {
    constexpr double kLowest = std::numeric_limits<int16_t>::min();
    constexpr double kHighest = std::numeric_limits<int16_t>::max();
    // NaN fails every comparison; send it past the bottom / right of the
    // screen so that whatever uses it is clipped away.
    if (!(value > kLowest)) return std::isnan(value) ? INT16_MAX : INT16_MIN;
    if (value >= kHighest) return INT16_MAX;
    return static_cast<int16_t>(value);  // truncates toward zero
}

bool IsMonochromeDisplay(const DisplayProfile& d) {
    return d.displayKind == DisplayKind::TwoColour || d.colourMode == ColourMode::Mono;
}
