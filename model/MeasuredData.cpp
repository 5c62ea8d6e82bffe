// Recording the sweep's rows and the resonance points for the data export.
#include "model/MeasuredData.h"

#include "model/Oscillator.h"
#include "model/SteadyState.h"

MeasuredData gMeasured;

void ResetMeasuredData() { gMeasured = MeasuredData{}; }

void RecordSweepRow(double column) {
    MeasuredData& d = gMeasured;
    if (!(column > d.lastColumn)) {
        d.sweepRows.clear();
        d.sweepRowsLeftOut = 0;
    }
    d.lastColumn = column;
    if (d.sweepRows.size() >= kMaxSweepRows) {
        ++d.sweepRowsLeftOut;
        return;
    }
    const OscillatorState& s = gMotion;
    SweepRow row;
    // The step has already moved t on; the exciter acted at the time before.
    row.t = s.t - gParams.dt;
    row.x = s.x;
    row.v = StepVelocity(s);
    row.F = gParams.m * ExciterForcePerMass(s);
    row.P = row.F * row.v;
    row.f_err = gParams.f_err;
    row.kind = gGraphKind;
    d.sweepRows.push_back(row);
}

void RecordResonancePoint(double amplitude, MeasuredAt when, double runTime) {
    MeasuredData& d = gMeasured;
    ++d.pointsMeasured;
    if (d.resonancePoints.size() >= kMaxResonancePoints) {
        ++d.resonancePointsLeftOut;
        return;
    }
    const double f = gParams.f_err;
    // runTime / (2m/k), written so that no damping gives 0 decay times.
    const double decayTimes = runTime * gParams.k / (2 * gParams.m);
    d.resonancePoints.push_back(
        {f, amplitude, SteadyStateAmplitude(gParams, f), when, runTime, decayTimes});
}

std::size_t LatestResonancePoint(const MeasuredData& d) {
    return d.resonancePoints.empty() && d.resonancePointsLeftOut == 0 ? 0 : d.pointsMeasured;
}

void ClearResonancePoints() {
    gMeasured.resonancePoints.clear();
    gMeasured.resonancePointsLeftOut = 0;
}
