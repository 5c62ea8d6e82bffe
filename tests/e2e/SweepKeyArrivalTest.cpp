// A key that stands in for the buttons during a sweep counts once, whenever
// it arrives: with the menu poll before the first sweep, at the sweep's
// first, middle and last plot steps, with the polls after " Weiter ?". What
// it did is read from the data file a few plot steps into the next sweep.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/GermanCsv.h"
#include "support/HardcopySteps.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"

namespace {

// A sweep at the start values draws this many plot steps, one menu poll
// after each. Counted from the key that closes the information window, the
// first poll is the one after its prompt, the second the main loop's before
// the first sweep, the third the first plot step's.
constexpr int kPlotStepsPerSweep = 624;
constexpr int kFirstStepPoll = 3;
constexpr int kLastStepPoll = kFirstStepPoll + kPlotStepsPerSweep - 1;

const std::string kStart = StartWithDefaults(kVgaColourStart) + "move 100 100\n";

std::string Polls(int n) {
    return "polls " + std::to_string(n) + "\n";
}

// To the prompt, answered, and a few plot steps of the next sweep.
const std::string kIntoNextSweep = "idle\nkey Space\npolls 20\n";
// At the prompt after the first sweep; the next poll is the one after it.
const std::string kAnsweredPrompt = Polls(kLastStepPoll) + "idle\nkey Space\n";

struct Measured {
    std::optional<double> fErr;  // the last sweep row's
    std::string points;          // the resonance points' title row
};

Measured ReadMeasured(const std::string& file) {
    GermanCsv csv;
    Measured m;
    if (!ReadGermanCsv(OutputPath(file), csv)) return m;
    const int title = csv.FindRow("Durchlauf, ein Zeichenschritt je Zeile");
    if (title < 0) return m;
    for (size_t i = static_cast<size_t>(title) + 2; i < csv.rows.size(); ++i) {
        if (csv.rows[i].size() < 7) break;
        m.fErr = GermanNumber(csv.rows[i][5]);
    }
    const int points = csv.FindRow("Resonanzkurve, gemessene Punkte");
    if (points >= 0) m.points = csv.rows[static_cast<size_t>(points)].at(1);
    return m;
}

struct ArrivalCase {
    const char* name;
    std::string arrival;  // from the start to the moment the keys arrive
    std::string keys;     // where compared with the buttons, with the
                          // same run commands as theirs
    std::string after;    // on to the next sweep
    double fErr;          // what f err then is
    const char* points;   // how many resonance points were measured
    std::string mouse;    // the buttons' one plot step at the same moment,
                          // where it counts too; empty where it does not
};

void PrintTo(const ArrivalCase& c, std::ostream* os) {
    *os << c.name;
}

class SweepKeyArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(SweepKeyArrival, CountsOnce) {
    const ArrivalCase& c = GetParam();
    const std::string base = std::string("arrival_") + c.name;
    const std::string end = "data " + base + ".csv\nsnapshot " + base + ".png\n";
    const ReplayResult r = RunReplay(base, kStart + c.arrival + c.keys + c.after + end);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const Measured m = ReadMeasured(base + ".csv");
    ASSERT_TRUE(m.fErr.has_value());
    EXPECT_NEAR(*m.fErr, c.fErr, 1e-9);
    EXPECT_EQ(m.points, c.points);
    if (c.mouse.empty()) return;
    // The key's plot step is the one the buttons' press takes.
    const std::string mouseBase = base + "_mouse";
    const std::string mouseEnd = "data " + mouseBase + ".csv\nsnapshot " + mouseBase + ".png\n";
    const ReplayResult rm = RunReplay(mouseBase, kStart + c.arrival + c.mouse + c.after + mouseEnd);
    ASSERT_EQ(rm.exitCode, 0) << rm.stderrText;
    EXPECT_TRUE(ReadBytes(OutputPath(base + ".csv")) == ReadBytes(OutputPath(mouseBase + ".csv")))
        << "the data differ from the mouse's";
    EXPECT_TRUE(ReadBytes(OutputPath(base + ".png")) == ReadBytes(OutputPath(mouseBase + ".png")))
        << "the screens differ from the mouse's";
}

const std::string kLeft = "press left\npolls 1\nrelease left\n";
const std::string kRight = "press right\npolls 1\nrelease right\n";
const std::string kBoth = "press left+right\npolls 1\nrelease left+right\n";
const std::string kOnInNextSweep = "polls 20\n";

// A key and the plot step it holds its buttons for.
std::string KeyStep(const std::string& key) {
    return "key " + key + "\npolls 1\n";
}

INSTANTIATE_TEST_SUITE_P(
    Moments, SweepKeyArrival,
    ::testing::Values(
        // With the poll after the information window's prompt: the first
        // sweep follows at once. A press held there is let go before it.
        ArrivalCase{"info_window_poll", Polls(1), "key Up\n", kIntoNextSweep, 0.121, "0 Punkte",
                    ""},
        ArrivalCase{"before_first_sweep", Polls(2), KeyStep("Up"), kIntoNextSweep, 0.121,
                    "0 Punkte", kLeft},
        ArrivalCase{"before_first_sweep_down", Polls(2), KeyStep("-"), kIntoNextSweep, 0.119,
                    "0 Punkte", kRight},
        ArrivalCase{"before_first_sweep_measure", Polls(2), KeyStep("m"), kIntoNextSweep, 0.122,
                    "1 Punkt", kBoth},
        // Two presses: two plot steps.
        ArrivalCase{"before_first_sweep_twice", Polls(2), "key Up\nkey +\n", kIntoNextSweep, 0.122,
                    "0 Punkte", ""},
        ArrivalCase{"first_step", Polls(kFirstStepPoll), KeyStep("Up"), kIntoNextSweep, 0.121,
                    "0 Punkte", kLeft},
        ArrivalCase{"mid_sweep", Polls(300), KeyStep("Down"), kIntoNextSweep, 0.119, "0 Punkte",
                    kRight},
        // With the last plot step's poll: the next sweep's first step has
        // it. (A press of the buttons held there answers the prompt instead.)
        ArrivalCase{"last_step", Polls(kLastStepPoll), "key Up\n", kIntoNextSweep, 0.121,
                    "0 Punkte", ""},
        // Measuring ends the next sweep at its prompt.
        ArrivalCase{"last_step_measure", Polls(kLastStepPoll), "key m\n",
                    "idle\nkey Space\n" + kIntoNextSweep, 0.122, "1 Punkt", ""},
        // The poll after the prompt, and the main loop's after that.
        ArrivalCase{"after_prompt", kAnsweredPrompt + Polls(1), "key Up\n", kOnInNextSweep, 0.121,
                    "0 Punkte", ""},
        ArrivalCase{"after_prompt_main_loop", kAnsweredPrompt + Polls(2), KeyStep("Up"),
                    kOnInNextSweep, 0.121, "0 Punkte", kLeft},
        // One press held from the last step, one more taken after the
        // prompt: each has its own plot step.
        ArrivalCase{"last_step_and_after_prompt", Polls(kLastStepPoll),
                    "key Up\nidle\nkey Space\nkey Up\n", kOnInNextSweep, 0.122, "0 Punkte", ""}),
    [](const ::testing::TestParamInfo<ArrivalCase>& info) { return std::string(info.param.name); });

// A burst of presses that arrives with one of the last plot steps' polls:
// each press has a plot step of its own, those the sweep has no step left
// for in the next sweep. None of them is the answer to " Weiter ?", which
// waits for the Space after them.
struct BurstCase {
    const char* key;
    int sign;          // +1: raises f err, -1: lowers it
    int presses;
    int pollsLeft;     // the sweep's polls from the burst's on, its own included
};

void PrintTo(const BurstCase& c, std::ostream* os) {
    *os << c.presses << " x " << c.key << " with " << c.pollsLeft << " polls left";
}

class SweepKeyBurst : public ::testing::TestWithParam<BurstCase> {};

TEST_P(SweepKeyBurst, EveryPressCountsAcrossTheSweepsEnd) {
    const BurstCase& c = GetParam();
    std::string burst;
    for (int i = 0; i < c.presses; ++i) burst += "key " + std::string(c.key) + "\n";
    const std::string name = "burst_" + std::to_string(c.presses) + "_" +
                             std::to_string(c.pollsLeft) + "_" +
                             (std::string(c.key) == "+" ? "plus" : std::string(c.key) == "-" ? "minus" : c.key);
    const ReplayResult r = RunReplay(name, kStart + Polls(kLastStepPoll - c.pollsLeft + 1) + burst +
                                               kIntoNextSweep + "data " + name + ".csv\n");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const Measured m = ReadMeasured(name + ".csv");
    ASSERT_TRUE(m.fErr.has_value());
    EXPECT_NEAR(*m.fErr, 0.12 + c.sign * c.presses * 0.001, 1e-9);
}

std::vector<BurstCase> BurstCases() {
    std::vector<BurstCase> cases;
    const std::pair<const char*, int> keys[] = {{"Up", 1}, {"+", 1}, {"Down", -1}, {"-", -1}};
    for (const auto& [key, sign] : keys)
        for (int presses : {2, 4})
            for (int pollsLeft : {1, 2, 3}) cases.push_back({key, sign, presses, pollsLeft});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AtTheSweepsEnd, SweepKeyBurst, ::testing::ValuesIn(BurstCases()));

// On the 320-pixel screen DATEN > Zeigen shows the data in a window of its
// own with " Weiter ?", chosen here by keys during the sweep, which goes on
// after it: a key that comes with the poll after that prompt is the sweep's.
TEST(SweepKeyArrivalDataWindow, KeyAfterItsPromptCounts) {
    const std::string dataShown = "key F1\nidle\nkey Right\nidle\nkey z\nidle\n";
    const std::string script = StartWithDefaults(kCga320Start) + "move 100 100\n" + Polls(20) +
                               dataShown + "key Space\n" + Polls(1) + "key Up\n" + kIntoNextSweep +
                               "data arrival_data_window.csv\n";
    const ReplayResult r = RunReplay("arrival_data_window", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const Measured m = ReadMeasured("arrival_data_window.csv");
    ASSERT_TRUE(m.fErr.has_value());
    EXPECT_NEAR(*m.fErr, 0.121, 1e-9);
}

// The table's moments hold for a sweep of this many plot steps.
TEST(SweepKeyArrivalMoments, FirstSweepHasItsPlotSteps) {
    const ReplayResult r =
        RunReplay("arrival_full_sweep", kStart + "idle\ndata arrival_full_sweep.csv\n");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    GermanCsv csv;
    ASSERT_TRUE(ReadGermanCsv(OutputPath("arrival_full_sweep.csv"), csv));
    const int title = csv.FindRow("Durchlauf, ein Zeichenschritt je Zeile");
    ASSERT_GE(title, 0);
    EXPECT_EQ(csv.rows[static_cast<size_t>(title)].at(1),
              std::to_string(kPlotStepsPerSweep) + " Zeilen");
}

}  // namespace
