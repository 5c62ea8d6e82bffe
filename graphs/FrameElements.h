// The pieces every graph frame is built from, shared by the frame files of
// this folder. Panel edges are reference units (converted with sx / sy);
// the element functions take screen pixels in window-0 drawing coordinates.
#pragma once

#include <cstdint>
#include <string_view>

#include "display/Display.h"
#include "graphs/LessonRecords.h"

// Reference edges shared by all panels.
inline constexpr int16_t kPanelLeft = 3;
inline constexpr int16_t kPanelTop = 6;
inline constexpr int16_t kUpperPanelBottom = 88;
inline constexpr int16_t kLowerPanelTop = 106;
inline constexpr int16_t kPanelBottom = 184;
inline constexpr int16_t kFullWidthGridSpacing = 39;
inline constexpr int16_t kHalfWidthGridSpacing = 19;

// Colour roles of the frames. Captions take the colour of the curve that is
// drawn in their panel.
inline constexpr ColourRole kSchemeVelocity = ColourRole::Curve;   // velocity curves, eigenfrequency marker
inline constexpr ColourRole kSchemeFrame = ColourRole::Frame;      // panels, axes, grids, force and x curves
inline constexpr ColourRole kSchemeDesk = ColourRole::Desk;       // the background around the panels
inline constexpr ColourRole kSchemeHighlight = ColourRole::Highlight;  // power curve, x curve of the full-width frame

// Fill patterns: plain scheme background, and the 50 % checkerboard that
// stands in for the background on monochrome displays.
inline constexpr int kPatternPlain = 0;
inline constexpr int kPatternCheckerboard = 4;

// Filled box in the current pattern, then its outline in the current
// foreground colour.
void DrawPanel(int left, int top, int right, int bottom);
// Horizontal line across a panel at a (whole-pixel) row.
void DrawZeroLine(int left, int right, double row);
// Seven vertical grid lines at i * spacing + left, i = 1..7.
void DrawGrid(int left, int spacing, int bottomRow, int topRow);
// Text at a character cell, in the current colours.
void PrintAtCell(int row, int column, std::string_view text);
// Graphic text with its bottom pixel row at y, in the given colour scheme
// (which stays selected).
void DrawCaption(const DisplayProfile& d, int x, int y, std::string_view text, ColourRole scheme);
// trunc(WidthRatio): 2 on 640-pixel screens, 1 on 320-pixel screens.
int WidthMultiple(const DisplayProfile& d);

// The right-hand half of the phase-diagram frame and the whole resonance
// frame; DrawGraphFrame calls them with colour scheme 2 and the panel
// pattern selected.
void DrawPhasePanel(LessonRecords& records);
void DrawResonanceLayout(LessonRecords& records);
