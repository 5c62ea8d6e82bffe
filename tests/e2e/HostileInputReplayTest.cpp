// Whatever a student types into a number field, the program either refuses
// it with its message box or takes it, and in both cases goes on drawing:
// every parameter dialog and every prompt of the start-up screen is fed the
// same list of hostile answers through the replay tool.
#include <ostream>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenSearch.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"

namespace {

// How the number reader takes an answer, which is what decides a refusal.
enum class Reading {
    NoNumber,  // no number at its start: refused whatever the field
    Zero,
    Negative,
    Positive,  // finite and above zero, however large
    Infinite,  // beyond the range of a double
};

struct Answer {
    const char* name;  // for file names
    std::string text;
    Reading reading;
    bool huge = false;  // beyond 1e18: as a time step it crosses the plot in one step
};

const std::vector<Answer>& HostileAnswers() {
    static const std::vector<Answer> answers{
        {"zero", "0", Reading::Zero},
        {"minus_zero", "-0", Reading::Zero},
        {"minus_one", "-1", Reading::Negative},
        {"largest", "1e308", Reading::Positive, true},
        {"overflow", "1e999", Reading::Infinite},
        {"minus_overflow", "-1e999", Reading::Infinite},
        {"nan", "nan", Reading::NoNumber},
        {"inf", "inf", Reading::NoNumber},
        {"digits", std::string(255, '9'), Reading::Positive, true},
        {"letters", std::string(255, 'x'), Reading::NoNumber},
        {"hex_prefix", "&H", Reading::NoNumber},
        {"hex_max", "$FFFFFFFFFFFFFFFF", Reading::Positive, true},
        {"bare_exponent", "1e", Reading::Positive},
        {"double_minus", "--5", Reading::NoNumber},
        {"comma", ",", Reading::NoNumber},
        {"commas", "1,2,3", Reading::Positive},
    };
    return answers;
}

// What the field accepts; the other parameter (D for m, m for D) is
// positive in every run here.
enum class Rule { AnyFinite, Mass, SpringConstant, TimeStep };

// First line of the refusal box, or nullptr when the answer is taken.
const char* RefusalFirstLine(Rule rule, Reading reading) {
    if (reading == Reading::Infinite) return "Die Zahl ist zu groß.";
    if (reading == Reading::NoNumber) return "Das ist keine Zahl.";
    switch (rule) {
    case Rule::AnyFinite: return nullptr;
    case Rule::SpringConstant:
        return reading == Reading::Negative ? "D und m mit verschiedenem" : nullptr;
    case Rule::Mass:
        if (reading == Reading::Zero) return "Masse m = 0 ist nicht möglich.";
        return reading == Reading::Negative ? "m und D mit verschiedenem" : nullptr;
    case Rule::TimeStep:
        return reading == Reading::Positive ? nullptr : "Ein Zeitschritt dt <= 0";
    }
    return nullptr;
}

// The answers a field refuses although they are numbers its rule takes,
// because the model cannot work with them: with every other value at its
// default, 1e308 ("largest") or 1e255 ("digits") makes the suspension's
// drive A*D, omega = 6.28*f, dt^2, or the power F*v of the first step
// infinite; an exciter frequency from 1e100 on would not fit its readout.
// Blank-separated answer names.
const char* const kLargestAndDigits = "largest digits";

bool ModelRefuses(const char* refusedAnswers, const Answer& answer) {
    if (refusedAnswers == nullptr) return false;
    const std::string names = std::string(" ") + refusedAnswers + " ";
    return names.find(std::string(" ") + answer.name + " ") != std::string::npos;
}

const char* ExpectedRefusal(Rule rule, const char* modelRefuses, const Answer& answer) {
    if (const char* line = RefusalFirstLine(rule, answer.reading)) return line;
    return ModelRefuses(modelRefuses, answer) ? "Die Zahl ist zu groß." : nullptr;
}

constexpr int kCharHeight = 16;  // the 640x480 screen

// Pixels of the displacement curve (colour 4) in the upper panel and of the
// velocity curve (colour 1) in the lower one, below the panel titles, which
// are written in the same colours.
int CurvePixels(const IndexedPng& png) {
    int count = 0;
    for (int y = 60; y < 230; ++y)
        for (int x = 9; x < 633; ++x) count += png.At(x, y) == 4;
    for (int y = 314; y < 460; ++y)
        for (int x = 9; x < 633; ++x) count += png.At(x, y) == 1;
    return count;
}

// Display choice, title screen; the entry screen's prompts are the caller's.
const char* const kToEntryScreen = "adapter ega-vga\nidle\nkey v\nidle\nkey c\nidle\nkey Enter\n";
// Waiting somewhere (a prompt, a box, a line input) for a few ticks. A
// sweep whose curves leave the screen draws nothing and so looks idle to
// `idle`; virtual time, though, only passes while the program waits.
const char* const kUntilWaiting = "ticks 2\n";
// The entry screen's " Weiter ?", the information window, the first sweep.
const char* const kToFirstSweep = "idle\nkey Space\nidle\nkey Space\nticks 2\n";
constexpr int kEntryPrompts = 8;

// Types the answer into the field now waiting, then answers a refusal box
// with Enter and takes the default with Enter. Leaves the program running
// on; the alert, if any, is caught in `alertShot`.
std::string AnswerField(const Answer& answer, const char* refusal, const std::string& alertShot) {
    std::string s = "type " + answer.text + "\nkey Enter\n";
    if (refusal != nullptr)
        s += std::string(kUntilWaiting) + "snapshot " + alertShot + "\nkey Enter\n" + kUntilWaiting +
             "key Enter\n";
    return s;
}

::testing::AssertionResult ShowsRefusal(const std::string& shot, const char* firstLine) {
    IndexedPng png;
    if (!ReadIndexedPng(OutputPath(shot), png)) return ::testing::AssertionFailure() << "no " << shot;
    if (!FindsText(png, firstLine, kCharHeight))
        return ::testing::AssertionFailure() << shot << " shows no box with \"" << firstLine << "\"";
    return ::testing::AssertionSuccess();
}

// The sweep after the answer ran to its end and drew its curves; a sweep
// that crosses the plot in one step has no curve to show.
::testing::AssertionResult ShowsDrawnSweep(const std::string& shot, bool oneStep = false) {
    IndexedPng png;
    if (!ReadIndexedPng(OutputPath(shot), png)) return ::testing::AssertionFailure() << "no " << shot;
    if (!FindsText(png, " Weiter ?", kCharHeight))
        return ::testing::AssertionFailure() << shot << " is not at the continue prompt";
    // A curve across the plot leaves a few hundred pixels; the one that
    // leaves the screen at once still draws its first columns.
    const int pixels = CurvePixels(png);
    if (!oneStep && pixels < 20)
        return ::testing::AssertionFailure() << shot << " shows " << pixels << " curve pixels";
    return ::testing::AssertionSuccess();
}

struct DialogCase {
    const char* name;
    const char* menuKeys;  // from the running sweep into the dialog's field
    Rule rule;
    // Typed after each answer when the dialog offers the current value, so
    // that one answer does not become the next one's default.
    const char* restore = nullptr;
    const char* modelRefuses = nullptr;  // see kLargestAndDigits
};
// Names the case in test listings and failure messages.
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name << " dialog"; }

class HostileDialog : public ::testing::TestWithParam<DialogCase> {};

// One run per dialog: the program starts with the defaults, then each answer
// goes into the dialog in turn, and the next sweep is caught at its prompt.
TEST_P(HostileDialog, RefusesOrTakesEveryAnswerAndDrawsOn) {
    const DialogCase& c = GetParam();
    std::string script = kToEntryScreen;
    for (int i = 0; i < kEntryPrompts; ++i) script += "idle\nkey Enter\n";
    script += kToFirstSweep;
    for (const Answer& a : HostileAnswers()) {
        const std::string base = std::string("hostile_") + c.name + "_" + a.name;
        script += std::string("key Space\n") + c.menuKeys + "idle\n";
        script += AnswerField(a, ExpectedRefusal(c.rule, c.modelRefuses, a), base + "_alert.png");
        script += std::string(kUntilWaiting) + "snapshot " + base + ".png\n";
        if (c.restore != nullptr)
            script += std::string("key Space\n") + c.menuKeys + "idle\ntype " + c.restore +
                      "\nkey Enter\n" + kUntilWaiting;
    }
    script += std::string("key Space\n") + kUntilWaiting;
    const ReplayResult r = RunReplay(std::string("hostile_") + c.name, script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    for (const Answer& a : HostileAnswers()) {
        const std::string base = std::string("hostile_") + c.name + "_" + a.name;
        if (const char* refusal = ExpectedRefusal(c.rule, c.modelRefuses, a)) {
            EXPECT_TRUE(ShowsRefusal(base + "_alert.png", refusal)) << a.name;
        }
        const bool oneStep = c.rule == Rule::TimeStep && a.huge;
        EXPECT_TRUE(ShowsDrawnSweep(base + ".png", oneStep)) << a.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryDialog, HostileDialog,
    ::testing::Values(DialogCase{"spring", "key F1\nkey Right\nkey f\n", Rule::SpringConstant,
                                 nullptr, kLargestAndDigits},
                      DialogCase{"mass", "key F1\nkey Right\nkey m\n", Rule::Mass},
                      DialogCase{"damping", "key F1\nkey Right\nkey d\n", Rule::AnyFinite},
                      DialogCase{"frequency", "key F1\nkey Right\nkey e\n", Rule::AnyFinite,
                                 nullptr, kLargestAndDigits},
                      DialogCase{"amplitude", "key F1\nkey Right\nkey a\n", Rule::AnyFinite,
                                 nullptr, kLargestAndDigits},
                      DialogCase{"force", "key F1\nkey Right\nkey r\n", Rule::AnyFinite},
                      DialogCase{"current", "key F1\nkey Right\nkey s\n", Rule::AnyFinite},
                      DialogCase{"start_place", "key F1\nkey Right\nkey o\n", Rule::AnyFinite},
                      DialogCase{"start_speed", "key F1\nkey Right\nkey g\n", Rule::AnyFinite},
                      DialogCase{"time_step", "key F1\nkey Right\nkey Right\nkey Right\nkey t\n",
                                 Rule::TimeStep, "0.1", kLargestAndDigits},
                      DialogCase{"coupling_force", "key F1\nkey Right\nkey k\nidle\nkey k\n",
                                 Rule::AnyFinite, nullptr, kLargestAndDigits},
                      DialogCase{"coupling_suspension", "key F1\nkey Right\nkey k\nidle\nkey a\n",
                                 Rule::AnyFinite, nullptr, kLargestAndDigits},
                      DialogCase{"coupling_acceleration",
                                 "key F1\nkey Right\nkey k\nidle\nkey b\n", Rule::AnyFinite},
                      DialogCase{"coupling_current", "key F1\nkey Right\nkey k\nidle\nkey s\n",
                                 Rule::AnyFinite, nullptr, kLargestAndDigits}),
    [](const auto& info) { return std::string(info.param.name); });

struct PromptCase {
    const char* name;
    int position;  // 0..7 in the order the screen asks
    Rule rule;
    const char* modelRefuses = nullptr;  // see kLargestAndDigits
};
// Names the case in test listings and failure messages.
void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << c.name << " prompt (position " << c.position << ")";
}

class HostileStartupPrompt : public ::testing::TestWithParam<PromptCase> {};

// One short run per answer: the answer at this prompt, Enter at the others,
// and the first sweep caught at its prompt.
TEST_P(HostileStartupPrompt, RefusesOrTakesEveryAnswerAndDrawsOn) {
    const PromptCase& c = GetParam();
    for (const Answer& a : HostileAnswers()) {
        const std::string base = std::string("hostile_startup_") + c.name + "_" + a.name;
        const char* refusal = ExpectedRefusal(c.rule, c.modelRefuses, a);
        std::string script = kToEntryScreen;
        for (int i = 0; i < kEntryPrompts; ++i) {
            script += "idle\n";
            if (i == c.position)
                script += AnswerField(a, refusal, base + "_alert.png");
            else
                script += "key Enter\n";
        }
        script += kToFirstSweep;
        script += "snapshot " + base + ".png\nkey Space\n" + kUntilWaiting;
        const ReplayResult r = RunReplay(base, script);
        ASSERT_EQ(r.exitCode, 0) << a.name << ": " << r.stderrText;
        if (refusal != nullptr) {
            EXPECT_TRUE(ShowsRefusal(base + "_alert.png", refusal)) << a.name;
        }
        EXPECT_TRUE(ShowsDrawnSweep(base + ".png", c.rule == Rule::TimeStep && a.huge)) << a.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPrompt, HostileStartupPrompt,
                         ::testing::Values(PromptCase{"spring", 0, Rule::SpringConstant, kLargestAndDigits},
                                           PromptCase{"mass", 1, Rule::Mass},
                                           PromptCase{"frequency", 2, Rule::AnyFinite, kLargestAndDigits},
                                           PromptCase{"amplitude", 3, Rule::AnyFinite, kLargestAndDigits},
                                           PromptCase{"damping", 4, Rule::AnyFinite},
                                           PromptCase{"start_speed", 5, Rule::AnyFinite},
                                           PromptCase{"start_place", 6, Rule::AnyFinite},
                                           PromptCase{"time_step", 7, Rule::TimeStep, kLargestAndDigits}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
