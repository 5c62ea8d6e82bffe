// Motions that grow without bound: an oscillator with negative damping and
// an undamped one driven at its eigenfrequency, left running for 200 sweeps.
// The curves leave the screen long before the end; the program must keep
// drawing, answering its prompts and its menu.
#include <ostream>
#include <gtest/gtest.h>

#include <string>

#include "ScreenSearch.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"

namespace {

constexpr int kSweeps = 200;
constexpr int kCharHeight = 16;  // the 640x480 screen

// The start-up screen's prompts in the order asked: D, m, f_err, A, k, v0,
// x0, dt; an empty answer takes the default.
std::string StartWith(const std::string& frequency, const std::string& damping) {
    std::string s = "adapter ega-vga\nidle\nkey v\nidle\nkey c\nidle\nkey Enter\n";
    const std::string answers[] = {"", "", frequency, "", damping, "", "", ""};
    for (const std::string& answer : answers) {
        s += "idle\n";
        if (!answer.empty()) s += "type " + answer + "\n";
        s += "key Enter\n";
    }
    s += "idle\nkey Space\nidle\nkey Space\n";  // entry screen, information window
    return s;
}

// Each sweep ends at its " Weiter ?" prompt, which waits: virtual time passes
// only while the program waits, so `ticks 1` is reached there and nowhere in
// a sweep, even one whose curves have left the screen and draw nothing.
std::string RunSweeps(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += "ticks 1\nkey Space\n";
    return s;
}

// The last sweep's prompt caught on screen; then, from the next sweep's
// first menu poll, DESK -> Info, caught and closed; then DESK -> Quit, whose
// sweep ends at one more prompt before the program shuts down.
std::string InfoThenQuit(const std::string& lastSweep, const std::string& info) {
    return "ticks 1\nsnapshot " + lastSweep + "\nkey Space\nkey F1\nkey i\nticks 1\nsnapshot " +
           info + "\nkey Space\nkey F1\nkey q\nticks 1\nkey Space\nidle\n";
}

struct RunawayCase {
    const char* name;
    const char* frequency;  // empty: the default
    const char* damping;
};
// Names the case in test listings and failure messages.
void PrintTo(const RunawayCase& c, std::ostream* os) {
    *os << c.name << " (f err " << (*c.frequency ? c.frequency : "default") << ", k " << c.damping
        << ")";
}

class Runaway : public ::testing::TestWithParam<RunawayCase> {};

TEST_P(Runaway, TwoHundredSweepsLeaveTheProgramAnswering) {
    const RunawayCase& c = GetParam();
    const std::string lastSweep = std::string("runaway_") + c.name + "_last.png";
    const std::string shot = std::string("runaway_") + c.name + "_info.png";
    const std::string script = StartWith(c.frequency, c.damping) + RunSweeps(kSweeps) +
                               InfoThenQuit(lastSweep, shot);
    const ReplayResult r = RunReplay(std::string("runaway_") + c.name, script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // The sanitizer build reports to standard error and ends the run.
    EXPECT_EQ(r.stderrText.find("runtime error"), std::string::npos) << r.stderrText;
    EXPECT_EQ(r.stderrText.find("Sanitizer"), std::string::npos) << r.stderrText;

    IndexedPng last;
    ASSERT_TRUE(ReadIndexedPng(OutputPath(lastSweep), last));
    EXPECT_TRUE(FindsText(last, " Weiter ?", kCharHeight)) << "the sweeps and the prompts fell apart";
    IndexedPng png;
    ASSERT_TRUE(ReadIndexedPng(OutputPath(shot), png));
    EXPECT_TRUE(FindsText(png, " Das Programm veranschaulicht die Vor-", kCharHeight));
}

INSTANTIATE_TEST_SUITE_P(
    GrowingMotions, Runaway,
    ::testing::Values(RunawayCase{"negative_damping", "", "-0.5"},
                      RunawayCase{"undamped_resonance", "0.159", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
