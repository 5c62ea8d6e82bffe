// The empty frame of every graph kind: the cleared drawing area, the time
// panels of graph kinds 1 to 4, and the drawing elements all frames share.
#include "graphs/GraphFrame.h"

#include "display/Display.h"
#include "graphs/FrameElements.h"
#include "graphs/LessonModel.h"
#include "graphs/PlotLayout.h"
#include "model/GraphKind.h"
#include "platform/Platform.h"
#include "texts/Texts.h"

namespace {

// Zero lines of the upper time panels lie off-centre: P at 70, x at 50.
constexpr int16_t kPowerAxisRow = 70;
constexpr int16_t kDisplacementAxisRow = 50;
// Reference rows of the lower panels' captions and of the upper ones.
constexpr int16_t kUpperCaptionRow = 16;
constexpr int16_t kLowerCaptionRow = 122;
constexpr int16_t kCaptionIndent = 5;
// "Kraft F" follows "Geschw.v/" at a fixed pixel column on every screen: on
// 640-pixel screens the two captions just touch.
constexpr int kForceCaptionPixelColumn = 82;
// Time labels: text rows as on a 25-row screen (scaled by RowFactor);
// columns a reference x (full width) or a multiple of trunc(WidthRatio)
// (half width), each less 3 cells. Columns are not scaled.
constexpr int kPowerLabelRow = 11;
constexpr int kDisplacementLabelRow = 9;
constexpr int kLeftUpperLabelRow = 10;
constexpr int kRightUpperLabelRow = 8;
constexpr int kLowerLabelRow = 20;
constexpr int16_t kFullWidthLabelColumn = 37;
constexpr int kLeftLabelColumns = 17;
constexpr int kRightLabelColumns = 37;
constexpr int kLabelColumnShift = 3;


// One time panel: edges in pixels, grid spacing in pixels, where its label goes.
struct TimePanel {
    int left;
    int right;
    int gridSpacing;
    int labelRow;
    int labelColumn;
};

// Panel, zero line at the new upperAxisRow, label, grid.
void DrawUpperTimePanel(GraphsRecords& graphs, const TimePanel& p, int16_t axisRow) {
    ApplyColourScheme(kSchemeFrame);
    DrawPanel(p.left, sy(kPanelTop), p.right, sy(kUpperPanelBottom));
    graphs.layout.upperAxisRow = ScaleY(axisRow);
    DrawZeroLine(p.left, p.right, graphs.layout.upperAxisRow);
    PrintAtCell(p.labelRow, p.labelColumn, Text(TextId::TimeLabel));
    DrawGrid(p.left, p.gridSpacing, sy(kUpperPanelBottom), sy(kPanelTop));
}

// Panel, label, zero line at a row the user may have moved, grid.
void DrawLowerTimePanel(const TimePanel& p, double axisRow) {
    ApplyColourScheme(kSchemeFrame);
    DrawPanel(p.left, sy(kLowerPanelTop), p.right, sy(kPanelBottom));
    PrintAtCell(p.labelRow, p.labelColumn, Text(TextId::TimeLabel));
    DrawZeroLine(p.left, p.right, axisRow);
    DrawGrid(p.left, p.gridSpacing, sy(kPanelBottom), sy(kLowerPanelTop));
}

void DrawForceVelocityCaptions() {
    DrawCaption(sx(kCaptionIndent), sy(kLowerCaptionRow), Text(TextId::VelocityOverCaption),
                kSchemeVelocity);
    DrawCaption(kForceCaptionPixelColumn, sy(kLowerCaptionRow), Text(TextId::ForceCaption),
                kSchemeFrame);
}

// Graph kinds 1 and 2: an upper panel (P or x) over the F/v panel.
void DrawFullWidthLayout(GraphsRecords& graphs) {
    const bool power = gModel.graphKind == GraphKind::PowerForceVelocity;
    const int labelColumn = sx(kFullWidthLabelColumn) - kLabelColumnShift;
    const int spacing = sx(kFullWidthGridSpacing);
    const TimePanel upper{sx(kPanelLeft), graphs.layout.rightEdge, spacing,
                          ScaledTextRow(power ? kPowerLabelRow : kDisplacementLabelRow),
                          labelColumn};
    const TimePanel lower{sx(kPanelLeft), graphs.layout.rightEdge, spacing,
                          ScaledTextRow(kLowerLabelRow), labelColumn};

    DrawUpperTimePanel(graphs, upper, power ? kPowerAxisRow : kDisplacementAxisRow);
    DrawCaption(sx(kCaptionIndent), sy(kUpperCaptionRow),
                power ? Text(TextId::PowerCaption) : Text(TextId::DisplacementCaption),
                kSchemeHighlight);
    DrawLowerTimePanel(lower, graphs.layout.forceAxisRow);
    DrawForceVelocityCaptions();
}

// The P panel over the F/v panel, left half (graph kinds 3 and 4).
void DrawLeftTimePanels(GraphsRecords& graphs) {
    const int labelColumn = WidthMultiple() * kLeftLabelColumns - kLabelColumnShift;
    const int spacing = sx(kHalfWidthGridSpacing);
    const TimePanel upper{sx(kPanelLeft), graphs.layout.leftPanelRight, spacing,
                          ScaledTextRow(kLeftUpperLabelRow), labelColumn};
    const TimePanel lower{sx(kPanelLeft), graphs.layout.leftPanelRight, spacing,
                          ScaledTextRow(kLowerLabelRow), labelColumn};

    DrawUpperTimePanel(graphs, upper, kPowerAxisRow);
    DrawCaption(sx(kCaptionIndent), sy(kUpperCaptionRow), Text(TextId::PowerCaption),
                kSchemeHighlight);
    DrawLowerTimePanel(lower, graphs.layout.forceAxisRow);
    DrawForceVelocityCaptions();
}

// The x panel over the v panel, right half (graph kind 3).
void DrawRightTimePanels(GraphsRecords& graphs) {
    const int labelColumn = WidthMultiple() * kRightLabelColumns - kLabelColumnShift;
    const int spacing = sx(kHalfWidthGridSpacing);
    const int R = graphs.layout.rightPanelLeft;
    const TimePanel upper{R, graphs.layout.rightEdge, spacing, ScaledTextRow(kRightUpperLabelRow),
                          labelColumn};
    const TimePanel lower{R, graphs.layout.rightEdge, spacing, ScaledTextRow(kLowerLabelRow),
                          labelColumn};

    DrawUpperTimePanel(graphs, upper, kDisplacementAxisRow);
    DrawCaption(sx(kCaptionIndent) + R, sy(kUpperCaptionRow), Text(TextId::DisplacementCaption),
                kSchemeFrame);
    DrawLowerTimePanel(lower, graphs.layout.rightAxisRow);
    DrawCaption(sx(kCaptionIndent) + R, sy(kLowerCaptionRow), Text(TextId::RightVelocityCaption),
                kSchemeVelocity);
    ApplyColourScheme(kSchemeFrame);
}

}  // namespace

// ---------------------------------------------------------------- elements

void DrawPanel(int left, int top, int right, int bottom) {
    FillBox(left, top, right, bottom);
    DrawBox(left, top, right, bottom);
}

void DrawZeroLine(int left, int right, double row) {
    const int y = ToScreenCoord(row);
    DrawLine(left, y, right, y);
}

void DrawGrid(int left, int spacing, int bottomRow, int topRow) {
    for (int i = 1; i <= 7; ++i) {
        const int x = i * spacing + left;
        DrawLine(x, bottomRow, x, topRow);
    }
}

void PrintAtCell(int row, int column, std::string_view text) {
    SetTextCursor(row, column);
    PrintText(text);
}

void DrawCaption(int x, int y, std::string_view text, ColourRole scheme) {
    ApplyColourScheme(scheme);
    // Two-colour screens draw the velocity in black on the black ground the
    // scheme keeps: its caption would be black on black. It keeps the
    // curve's colour and gets a white cell; the scheme's colours stay.
    const int foreground = ForegroundColour();
    const int background = BackgroundColour();
    if (gDisplay.displayKind == DisplayKind::TwoColour && foreground == background)
        SetColours(foreground, 1 - foreground);
    DrawText(x, y, text);
    SetColours(foreground, background);
}

int WidthMultiple() {
    return static_cast<int>(gDisplay.WidthRatio);
}

// ---------------------------------------------------------------- frames

void ClearDrawingArea() {
    ApplyColourScheme(kSchemeDesk);
    // Monochrome displays clear to the background of the panels' scheme.
    if (IsMonochromeDisplay()) ApplyColourScheme(kSchemeFrame);
    SetFillPattern(kPatternPlain);
    FillBox(0, 0, gDisplay.ScreenWidth, gDisplay.ScreenHeight);
    SetFillPattern(kPatternPlain);
    ApplyColourScheme(kSchemeFrame);
}

void DrawGraphFrame(GraphsRecords& graphs) {
    // The whole screen below the menu bar: a zero line clicked onto the bar
    // must not be drawn there.
    SetClip(0, MenuBarHeight(), gDisplay.ScreenWidth, gDisplay.ScreenHeight - MenuBarHeight());
    ClearDrawingArea();
    ApplyColourScheme(kSchemeFrame);
    SetFillPattern(IsMonochromeDisplay() ? kPatternCheckerboard : kPatternPlain);
    switch (gModel.graphKind) {
        case GraphKind::PowerForceVelocity:
        case GraphKind::DisplacementForceVelocity:
            DrawFullWidthLayout(graphs);
            break;
        case GraphKind::PowerAndDisplacement:
            DrawLeftTimePanels(graphs);
            DrawRightTimePanels(graphs);
            break;
        case GraphKind::PhaseDiagram:
            DrawLeftTimePanels(graphs);
            DrawPhasePanel(graphs);
            break;
        case GraphKind::ResonanceCurve:
            DrawResonanceLayout(graphs);
            break;
        default:
            break;  // an unknown kind leaves the cleared area empty
    }
    SetFillPattern(kPatternPlain);
}
