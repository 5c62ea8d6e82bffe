// The panel geometry, computed once from the chosen screen.
#include "graphs/PlotLayout.h"

#include <cmath>
#include <limits>

#include "display/Display.h"

namespace {
// Until a frame sets it: the zero line of the displacement panel of the
// start-up graph kind.
constexpr int16_t kStartUpperAxisRow = 50;
}  // namespace

void InitPlotLayout(PlotLayout& layout) {
    layout.rightEdge = static_cast<int16_t>(sx(kRefRightEdge));
    layout.leftPanelRight = static_cast<int16_t>(sx(kRefLeftPanelRight));
    layout.rightPanelLeft = static_cast<int16_t>(sx(kRefRightPanelLeft));
    layout.upperAxisRow = ScaleY(kStartUpperAxisRow);
    layout.forceAxisRow = ScaleY(kRefLowerAxisRow);
    layout.rightAxisRow = ScaleY(kRefLowerAxisRow);
    layout.phaseAxisColumn = static_cast<int16_t>(sx(kRefPhaseAxisColumn));
    layout.hzScale = ScaleX(kRefHzScale);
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

bool IsMonochromeDisplay() {
    return gDisplay.displayKind == DisplayKind::TwoColour ||
           gDisplay.colourMode == ColourMode::Mono;
}
