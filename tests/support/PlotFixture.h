// The model's and the plot's records on a headless test screen, as the
// start-up leaves them: a menu bar on top, window 0 current, graph kind 2,
// the start parameters and a restarted motion.
#pragma once

#include <cstdint>
#include <string>

#include "graphs/GraphsRecords.h"
#include "graphs/LessonModel.h"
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
    GraphsRecords graphs;  // the plot's layout and previous rows

    void SetUp() override {
        HeadlessPlatform::SetUp();
        UseScreen(kVgaColour);
    }

    void UseScreen(const TestScreen& screen) {
        UseTestScreen(graphs, screen);
        MenuBarBuild({" DESK ", "  Quit", "", ""});
        SelectWindow(0);
        ResetOscillatorRecords(gModel);
        gModel.params.dt_base = 0.2 / static_cast<int>(gDisplay.WidthRatio);
        gModel.params.dt = gModel.params.dt_base;
        gModel.eigenfrequency = Eigenfrequency(gModel.params);
        graphs.plot = PlotMemory{};
        gModel.sweep = SweepState{};
        gModel.sweep.columnStep = 10 * gModel.params.dt_base;
        gModel.sweep.sweepEndColumn = graphs.layout.rightEdge;
        gModel.graphKind = GraphKind::DisplacementForceVelocity;
        ResetMotion(gModel.params, gModel.motion);
    }

    // The program clips with its own idea of the menu bar's height, which
    // may differ from the platform's bar by a pixel: the clip rectangles lie
    // this many rows below their nominal drawing rows.
    static int ClipShift() { return gDisplay.WorkAreaTop - WorkAreaOriginY(); }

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
    static void SetQuantities(double forcePerMass, double v, double x, double vMid = 0) {
        gModel.motion.invDt = 1;
        gModel.motion.invDt2 = 1;
        gModel.motion.driveTerm = -forcePerMass;
        gModel.motion.dx = v;
        gModel.motion.x = x;
        gModel.motion.vdt = vMid;
    }

    // One plot step at `column`, coming from the column before it.
    void PlotAt(double column) {
        gModel.sweep.previousColumn = column - 1;
        gModel.sweep.column = column;
        PlotStep(graphs);
    }
};
