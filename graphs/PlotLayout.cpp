// The panel geometry, computed once from the chosen screen.
#include "graphs/PlotLayout.h"

#include <cmath>
#include <limits>

#include "app/Display.h"

PlotLayout gLayout;

namespace {
// Reference values of the layout (320 x 200 units).
constexpr int16_t kRightEdge = 316;
constexpr int16_t kLeftPanelRight = 157;
constexpr int16_t kRightPanelLeft = 162;
constexpr int16_t kLowerAxisRow = 145;
constexpr int16_t kPhaseAxisColumn = 240;
// 500 reference units per hertz: the resonance panel spans 0 to 0.308 Hz.
constexpr int16_t kHzScale = 500;
// Until a frame sets it: the zero line of the displacement panel of the
// start-up graph kind.
constexpr int16_t kStartUpperAxisRow = 50;
}  // namespace

void InitPlotLayout() {
    gLayout.rightEdge = static_cast<int16_t>(sx(kRightEdge));
    gLayout.leftPanelRight = static_cast<int16_t>(sx(kLeftPanelRight));
    gLayout.rightPanelLeft = static_cast<int16_t>(sx(kRightPanelLeft));
    gLayout.upperAxisRow = ScaleY(kStartUpperAxisRow);
    gLayout.forceAxisRow = ScaleY(kLowerAxisRow);
    gLayout.rightAxisRow = ScaleY(kLowerAxisRow);
    gLayout.phaseAxisColumn = static_cast<int16_t>(sx(kPhaseAxisColumn));
    gLayout.hzScale = ScaleX(kHzScale);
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
    return gDisplay.displayKind == TwoColour || gDisplay.colourMode == Mono;
}
