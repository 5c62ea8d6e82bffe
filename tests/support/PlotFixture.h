// The model's and the plot's records on a headless test screen, as the
// start-up leaves them: a menu bar on top, window 0 current, graph kind 2,
// the start parameters and a restarted motion.
#pragma once

#include <cstdint>
#include <string>

#include "graphs/LessonRecords.h"
#include "graphs/PlotLayout.h"
#include "graphs/PlotStep.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "model/SweepState.h"
#include "platform/Platform.h"
#include "platform/core/Screen.h"
#include "support/HeadlessPlatform.h"
#include "support/TestScreen.h"

class PlotTest : public HeadlessPlatform {
protected:
    LessonRecords records;  // the plot's layout and previous rows

    void SetUp() override {
        HeadlessPlatform::SetUp();
        UseScreen(kVgaColour);
    }

    void UseScreen(const TestScreen& screen) {
        UseTestScreen(records, screen);
        MenuBarBuild({" DESK ", "  Quit", "", ""});
        SelectWindow(0);
        ResetOscillatorRecords(records.model);
        records.model.params.dt_base = 0.2 / static_cast<int>(records.display.WidthRatio);
        records.model.params.dt = records.model.params.dt_base;
        records.model.eigenfrequency = Eigenfrequency(records.model.params);
        records.graphs.plot = PlotMemory{};
        records.model.sweep = SweepState{};
        records.model.sweep.columnStep = 10 * records.model.params.dt_base;
        records.model.sweep.sweepEndColumn = records.graphs.layout.rightEdge;
        records.model.graphKind = GraphKind::DisplacementForceVelocity;
        ResetMotion(records.model.params, records.model.motion);
    }

    // The program clips with its own idea of the menu bar's height, which
    // may differ from the platform's bar by a pixel: the clip rectangles lie
    // this many rows below their nominal drawing rows.
    int ClipShift() const { return records.display.WorkAreaTop - WorkAreaOriginY(); }

    // Colour number at a point in the drawing coordinates of window 0.
    int PixelAt(int x, int y) const {
        const Screen* s = device.AttachedScreen();
        const int px = x + WorkAreaOriginX();
        const int py = y + WorkAreaOriginY();
        if (px < 0 || py < 0 || px >= s->width || py >= s->height) return -1;
        return s->pixels[static_cast<size_t>(py) * s->width + px];
    }

    // Number of pixels differing from `before` inside a rectangle of drawing
    // coordinates (corners inclusive).
    int ChangedPixels(const std::vector<uint8_t>& before, int x1, int y1, int x2, int y2) const {
        const Screen* s = device.AttachedScreen();
        int changed = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                const size_t i =
                    static_cast<size_t>(y + WorkAreaOriginY()) * s->width + (x + WorkAreaOriginX());
                if (s->pixels[i] != before[i]) ++changed;
            }
        return changed;
    }
    std::vector<uint8_t> Pixels() const { return device.AttachedScreen()->pixels; }

    // The model state that the plot reads, with dt = 1 so that the increments
    // are the velocities.
    void SetQuantities(double forcePerMass, double v, double x, double vMid = 0) {
        records.model.motion.invDt = 1;
        records.model.motion.invDt2 = 1;
        records.model.motion.driveTerm = -forcePerMass;
        records.model.motion.dx = v;
        records.model.motion.x = x;
        records.model.motion.vdt = vMid;
    }

    // One plot step at `column`, coming from the column before it.
    void PlotAt(double column) {
        records.model.sweep.previousColumn = column - 1;
        records.model.sweep.column = column;
        PlotStep(records);
    }
};
