// Recording the sweep's rows and the resonance points for the data export.
#include "model/MeasuredData.h"

#include "model/Oscillator.h"
#include "model/SteadyState.h"

void RecordSweepRow(MeasuredData& d, double column, const OscillatorParams& p,
                    const OscillatorState& s, GraphKind kind) {
    if (!(column > d.lastColumn)) {
        d.sweepRows.clear();
        d.sweepRowsLeftOut = 0;
    }
    d.lastColumn = column;
    if (d.sweepRows.size() >= kMaxSweepRows) {
        ++d.sweepRowsLeftOut;
        return;
    }
    SweepRow row;
    // The step has already moved t on; the exciter acted at the time before.
    row.t = s.t - p.dt;
    row.x = s.x;
    row.v = StepVelocity(s);
    row.F = p.m * ExciterForcePerMass(s);
    row.P = row.F * row.v;
    row.f_err = p.f_err;
    row.kind = kind;
    d.sweepRows.push_back(row);
}

void RecordResonancePoint(MeasuredData& d, const OscillatorParams& p, double amplitude,
                          MeasuredAt when, double runTime) {
    ++d.pointsMeasured;
    if (d.resonancePoints.size() >= kMaxResonancePoints) {
        ++d.resonancePointsLeftOut;
        return;
    }
    const double f = p.f_err;
    // runTime / (2m/k), written so that no damping gives 0 decay times.
    const double decayTimes = runTime * p.k / (2 * p.m);
    d.resonancePoints.push_back(
        {f, amplitude, SteadyStateAmplitude(p, f), when, runTime, decayTimes});
}

std::size_t LatestResonancePoint(const MeasuredData& d) {
    return d.resonancePoints.empty() && d.resonancePointsLeftOut == 0 ? 0 : d.pointsMeasured;
}

void ClearResonancePoints(MeasuredData& d) {
    d.resonancePoints.clear();
    d.resonancePointsLeftOut = 0;
}
