// The empty frame of every graph kind: the cleared drawing area, the time
// panels of graph kinds 1 to 4, and the drawing elements all frames share.
#include "graphs/GraphFrame.h"

#include "display/Display.h"
#include "graphs/FrameElements.h"
#include "graphs/LessonRecords.h"
#include "graphs/PlotLayout.h"
#include "model/GraphKind.h"
#include "platform/Platform.h"
#include "texts/Texts.h"

namespace {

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
void DrawUpperTimePanel(LessonRecords& records, const TimePanel& p, int16_t axisRow) {
    const DisplayProfile& display = records.display;
    ApplyColourScheme(display, kSchemeFrame);
    DrawPanel(p.left, sy(display, kPanelTop), p.right, sy(display, kUpperPanelBottom));
    records.graphs.layout.upperAxisRow = ScaleY(display, axisRow);
    DrawZeroLine(p.left, p.right, records.graphs.layout.upperAxisRow);
    PrintAtCell(p.labelRow, p.labelColumn, Text(TextId::TimeLabel));
    DrawGrid(p.left, p.gridSpacing, sy(display, kUpperPanelBottom), sy(display, kPanelTop));
}

// Panel, label, zero line at a row the user may have moved, grid.
void DrawLowerTimePanel(const DisplayProfile& d, const TimePanel& p, double axisRow) {
    ApplyColourScheme(d, kSchemeFrame);
    DrawPanel(p.left, sy(d, kLowerPanelTop), p.right, sy(d, kPanelBottom));
    PrintAtCell(p.labelRow, p.labelColumn, Text(TextId::TimeLabel));
    DrawZeroLine(p.left, p.right, axisRow);
    DrawGrid(p.left, p.gridSpacing, sy(d, kPanelBottom), sy(d, kLowerPanelTop));
}

void DrawForceVelocityCaptions(const DisplayProfile& d) {
    DrawCaption(d, sx(d, kCaptionIndent), sy(d, kLowerCaptionRow),
                Text(TextId::VelocityOverCaption), kSchemeVelocity);
    DrawCaption(d, kForceCaptionPixelColumn, sy(d, kLowerCaptionRow), Text(TextId::ForceCaption),
                kSchemeFrame);
}

// An upper panel (P or x) over the F/v panel, both from the left edge: what
// the full-width layouts and the left half of the split ones differ in.
struct LeftStack {
    int right;
    int gridSpacing;
    int labelColumn;
    int upperLabelRow;  // a text row as on a 25-row screen
    int16_t upperAxisRow;
    TextId upperCaption;
};

void DrawLeftStack(LessonRecords& records, const LeftStack& s) {
    const DisplayProfile& display = records.display;
    const int left = sx(display, kPanelLeft);
    const TimePanel upper{left, s.right, s.gridSpacing, ScaledTextRow(display, s.upperLabelRow),
                          s.labelColumn};
    const TimePanel lower{left, s.right, s.gridSpacing, ScaledTextRow(display, kLowerLabelRow),
                          s.labelColumn};

    DrawUpperTimePanel(records, upper, s.upperAxisRow);
    DrawCaption(display, sx(display, kCaptionIndent), sy(display, kUpperCaptionRow),
                Text(s.upperCaption), kSchemeHighlight);
    DrawLowerTimePanel(display, lower, records.graphs.layout.forceAxisRow);
    DrawForceVelocityCaptions(display);
}

// Graph kinds 1 and 2: P or x over F/v, across the full width.
void DrawFullWidthLayout(LessonRecords& records) {
    const DisplayProfile& display = records.display;
    const bool power = records.model.graphKind == GraphKind::PowerForceVelocity;
    DrawLeftStack(records,
                  {.right = records.graphs.layout.rightEdge,
                   .gridSpacing = sx(display, kFullWidthGridSpacing),
                   .labelColumn = sx(display, kFullWidthLabelColumn) - kLabelColumnShift,
                   .upperLabelRow = power ? kPowerLabelRow : kDisplacementLabelRow,
                   .upperAxisRow = power ? kRefPowerAxisRow : kRefDisplacementAxisRow,
                   .upperCaption = power ? TextId::PowerCaption : TextId::DisplacementCaption});
}

// The P panel over the F/v panel, left half (graph kinds 3 and 4).
void DrawLeftTimePanels(LessonRecords& records) {
    const DisplayProfile& display = records.display;
    DrawLeftStack(records,
                  {.right = records.graphs.layout.leftPanelRight,
                   .gridSpacing = sx(display, kHalfWidthGridSpacing),
                   .labelColumn = WidthMultiple(display) * kLeftLabelColumns - kLabelColumnShift,
                   .upperLabelRow = kLeftUpperLabelRow,
                   .upperAxisRow = kRefPowerAxisRow,
                   .upperCaption = TextId::PowerCaption});
}

// The x panel over the v panel, right half (graph kind 3).
void DrawRightTimePanels(LessonRecords& records) {
    GraphsRecords& graphs = records.graphs;
    const DisplayProfile& display = records.display;
    const int labelColumn = WidthMultiple(display) * kRightLabelColumns - kLabelColumnShift;
    const int spacing = sx(display, kHalfWidthGridSpacing);
    const int R = graphs.layout.rightPanelLeft;
    const TimePanel upper{R, graphs.layout.rightEdge, spacing,
                          ScaledTextRow(display, kRightUpperLabelRow), labelColumn};
    const TimePanel lower{R, graphs.layout.rightEdge, spacing,
                          ScaledTextRow(display, kLowerLabelRow), labelColumn};

    DrawUpperTimePanel(records, upper, kRefDisplacementAxisRow);
    DrawCaption(display, sx(display, kCaptionIndent) + R, sy(display, kUpperCaptionRow),
                Text(TextId::DisplacementCaption), kSchemeFrame);
    DrawLowerTimePanel(display, lower, graphs.layout.rightAxisRow);
    DrawCaption(display, sx(display, kCaptionIndent) + R, sy(display, kLowerCaptionRow),
                Text(TextId::RightVelocityCaption), kSchemeVelocity);
    ApplyColourScheme(display, kSchemeFrame);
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

void DrawCaption(const DisplayProfile& d, int x, int y, std::string_view text, ColourRole scheme) {
    ApplyColourScheme(d, scheme);
    // Two-colour screens draw the velocity in black on the black ground the
    // scheme keeps: its caption would be black on black. It keeps the
    // curve's colour and gets a white cell; the scheme's colours stay.
    const int foreground = ForegroundColour();
    const int background = BackgroundColour();
    if (d.displayKind == DisplayKind::TwoColour && foreground == background)
        SetColours(foreground, 1 - foreground);
    DrawText(x, y, text);
    SetColours(foreground, background);
}

int WidthMultiple(const DisplayProfile& d) {
    return static_cast<int>(d.WidthRatio);
}

// ---------------------------------------------------------------- frames

void ClearDrawingArea(const DisplayProfile& d) {
    ApplyColourScheme(d, kSchemeDesk);
    // Monochrome displays clear to the background of the panels' scheme.
    if (IsMonochromeDisplay(d)) ApplyColourScheme(d, kSchemeFrame);
    SetFillPattern(kPatternPlain);
    FillBox(0, 0, d.ScreenWidth, d.ScreenHeight);
    SetFillPattern(kPatternPlain);
    ApplyColourScheme(d, kSchemeFrame);
}

void DrawGraphFrame(LessonRecords& records) {
    const DisplayProfile& display = records.display;
    // The whole screen below the menu bar: a zero line clicked onto the bar
    // must not be drawn there.
    SetClip(0, MenuBarHeight(), display.ScreenWidth, display.ScreenHeight - MenuBarHeight());
    ClearDrawingArea(display);
    ApplyColourScheme(display, kSchemeFrame);
    SetFillPattern(IsMonochromeDisplay(display) ? kPatternCheckerboard : kPatternPlain);
    switch (records.model.graphKind) {
        case GraphKind::PowerForceVelocity:
        case GraphKind::DisplacementForceVelocity:
            DrawFullWidthLayout(records);
            break;
        case GraphKind::PowerAndDisplacement:
            DrawLeftTimePanels(records);
            DrawRightTimePanels(records);
            break;
        case GraphKind::PhaseDiagram:
            DrawLeftTimePanels(records);
            DrawPhasePanel(records);
            break;
        case GraphKind::ResonanceCurve:
            DrawResonanceLayout(records);
            break;
        default:
            break;  // an unknown kind leaves the cleared area empty
    }
    SetFillPattern(kPatternPlain);
}
