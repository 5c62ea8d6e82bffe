// The simulation's records on a headless test screen, as the start-up leaves
// them: the plot's fixture plus the sweep's and the commands' own records.
#pragma once

#include "support/PlotFixture.h"
#include "sweep/GraphCommands.h"
#include "sweep/Resonance.h"
#include "sweep/Sweep.h"

class SimulationTest : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        ResetSweepRecords();
    }

    void UseScreen(const TestScreen& screen) {
        PlotTest::UseScreen(screen);
        ResetSweepRecords();
    }

    // The sweep's own records, as a lesson starts with them.
    SweepControl control;

private:
    void ResetSweepRecords() { control = SweepControl{}; }
};
