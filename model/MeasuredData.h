// What the program has measured so far, kept for the data export: the rows
// of the sweep being drawn and the points of the resonance curve. Recording
// only copies values the model has already computed; nothing on the screen
// or in the motion depends on it.
#pragma once

#include <cstddef>
#include <vector>

#include "model/GraphKind.h"
#include "model/Oscillator.h"

// One drawn plot step, as the model stands after it.
struct SweepRow {
    double t = 0;      // s, the exciter's time of the last model step
    double x = 0;      // displacement
    double v = 0;      // velocity of the coming step, as plotted
    double F = 0;      // exciter force, m * F/m
    double P = 0;      // power taken up, F * v
    double f_err = 0;  // Hz
    GraphKind kind{};  // 0 until recorded: no graph kind
};

// When a resonance point was measured: at the end of a sweep of the
// resonance curve, after the motion has run a whole sweep at its frequency,
// or during a sweep (both buttons, m), when the frequency may have changed
// just before.
enum class MeasuredAt { SweepEnd, DuringSweep };

// One measured point of the resonance curve.
struct ResonancePoint {
    double f_err = 0;        // Hz, the frequency it was measured at
    double measured = 0;     // the amplitude the curve plots
    double theoretical = 0;  // the settled amplitude for the same values
    MeasuredAt when = MeasuredAt::SweepEnd;
    // How long the motion had run at this frequency when the measuring run
    // began (s), and the same in decay times 2m/k of the free oscillation:
    // what is left of it is about e^-decayTimes of its start.
    double runTime = 0;
    double decayTimes = 0;
};

struct MeasuredData {
    std::vector<SweepRow> sweepRows;
    std::size_t sweepRowsLeftOut = 0;  // rows of this sweep beyond the bound
    double lastColumn = 0;             // column of the last recorded plot step
    std::vector<ResonancePoint> resonancePoints;
    std::size_t resonancePointsLeftOut = 0;
    // Every point recorded since the start, on any curve, left out or kept:
    // it tells a point measured after a file was saved from one before.
    std::size_t pointsMeasured = 0;
};

// A sweep on the widest screen with the smallest time step a user is likely
// to type (0.001 s) has 62400 plot steps; a resonance curve across the whole
// panel has 150 points. Beyond these bounds rows are counted, not kept, so a
// run of any length stays within a few megabytes.
constexpr std::size_t kMaxSweepRows = 100'000;
constexpr std::size_t kMaxResonancePoints = 100'000;

// Called by the sweep for each plot step it draws, with the column the step
// is drawn at and the model as it stands after the step. A column that is
// not right of the previous one begins a new sweep (the sweep starts again
// at the left edge after each prompt and after every reset), so the rows of
// the last sweep stay until the next sweep draws its first step.
void RecordSweepRow(MeasuredData& d, double column, const OscillatorParams& p,
                    const OscillatorState& s, GraphKind kind);
// Called when a resonance point has been measured at p.f_err, before the
// frequency is raised for the next one, with how long the motion had run at
// the frequency when the measuring run began.
void RecordResonancePoint(MeasuredData& d, const OscillatorParams& p, double amplitude,
                          MeasuredAt when, double runTime);
// A new resonance curve begins.
void ClearResonancePoints(MeasuredData& d);
// The latest point of the resonance curve by its number in pointsMeasured, 0
// while the curve has none.
std::size_t LatestResonancePoint(const MeasuredData& d);
