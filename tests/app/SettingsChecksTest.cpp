// A lesson's setting goes through the very checks the same value typed at
// its prompt goes through: one table of values, each given as a setting and
// typed on the start-up screen (or, for the amplitudes it does not ask for,
// in the coupling's dialog), refused or taken alike both ways, with the same
// message.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/LessonStart.h"
#include "app/Settings.h"
#include "entry/ParameterDialogs.h"
#include "entry/StartupEntry.h"
#include "graphs/LessonRecords.h"
#include "support/HeadlessPlatform.h"
#include "support/TestScreen.h"
#include "texts/Texts.h"

namespace {

struct ValueCase {
    Parameter which;
    const char* value;
    std::optional<TextId> refusal;  // nothing: taken
};

// Values near the edges of what the model can work with; none is the
// parameter's start value, so a value taken shows in its field.
const ValueCase kCases[] = {
    {Parameter::D, "2", std::nullopt},
    {Parameter::D, "1e150", std::nullopt},
    {Parameter::D, "1e160", TextId::TooLarge},
    {Parameter::D, "1e308", TextId::TooLarge},
    {Parameter::D, "-1", TextId::SpringSign},
    {Parameter::m, "0.5", std::nullopt},
    {Parameter::m, "1e-320", TextId::TooSmall},
    {Parameter::m, "0", TextId::MassZero},
    {Parameter::f_err, "0.15", std::nullopt},
    {Parameter::f_err, "9.9e99", std::nullopt},
    {Parameter::f_err, "1e100", TextId::TooLarge},
    {Parameter::f_err, "1e200", TextId::TooLarge},
    {Parameter::A, "5", std::nullopt},
    {Parameter::A, "1e200", TextId::TooLarge},
    {Parameter::A, "-1e200", TextId::TooLarge},
    {Parameter::k, "1e300", std::nullopt},
    {Parameter::k, "1e999", TextId::TooLarge},
    {Parameter::v0, "1e300", std::nullopt},
    {Parameter::x0, "2", std::nullopt},
    {Parameter::dt, "0.05", std::nullopt},
    {Parameter::dt, "0.0001", TextId::TimeStepTooSmall},
    {Parameter::dt, "1e160", TextId::TooLarge},
    {Parameter::dt, "1e308", TextId::TooLarge},
    {Parameter::F0, "5", std::nullopt},
    {Parameter::F0, "1e308", TextId::TooLarge},
    {Parameter::I0, "1e308", TextId::TooLarge},
};

std::string Describe(const ValueCase& c) {
    return std::string(RowOf(c.which).settingName) + "=" + c.value;
}

class SettingsChecks : public HeadlessPlatform {
protected:
    void SetUp() override {
        HeadlessPlatform::SetUp();
        UseTestScreen(lesson.records, kVgaColour);
        ClearLessonSettings(lesson);
        ResetOscillatorRecords(lesson.records.model);
    }
    void TearDown() override {
        ClearLessonSettings(lesson);
        HeadlessPlatform::TearDown();
    }

    // The value typed where the program asks for it; whether it was taken
    // (a refused one leaves its box waiting for the answer, the field as it
    // was).
    bool TakenWhenTyped(const ValueCase& c) {
        const ParameterRow& row = RowOf(c.which);
        const double before = Stored(c.which);
        if (row.startPrompt) {
            // Enter at every prompt above it on the screen, then the value.
            for (const ParameterRow& other : ParameterTable())
                if (other.startPrompt && other.startRow < row.startRow) device.QueueKey(kKeyEnter);
            device.QueueText(std::string(c.value) + "\r");
            EXPECT_THROW(StartupEntryScreen(StartValues{}, lesson.records), InputExhausted)
                << Describe(c);
        } else {
            lesson.records.model.params.coupling =
                c.which == Parameter::F0 ? CouplingKind::Force : CouplingKind::Current;
            ResetMotion(lesson.records.model.params, lesson.records.model.motion);
            device.QueueText(std::string(c.value) + "\r");
            try {
                ParameterDialog(lesson.popup, lesson.records, c.which);
            } catch (const InputExhausted&) {
            }
        }
        return Stored(c.which) != before;
    }

    // Where the screen stores a value: dt first as the model's step.
    double Stored(Parameter which) const {
        if (which == Parameter::dt) return lesson.records.model.params.dt;
        return lesson.records.model.params.*RowOf(which).field;
    }

    Lesson lesson;
};

TEST_F(SettingsChecks, ASettingIsRefusedExactlyWhereTypingRefusesIt) {
    for (const ValueCase& c : kCases) {
        SCOPED_TRACE(Describe(c));
        const SettingsReading reading = ReadSettingPairs({{RowOf(c.which).settingName, c.value}});
        if (c.refusal) {
            ASSERT_EQ(reading.problems.size(), 1u);
            EXPECT_EQ(reading.problems[0].kind, SettingProblem::Kind::Refused);
            EXPECT_EQ(reading.problems[0].refusal, *c.refusal);
            EXPECT_FALSE(NumberSetting(reading.settings, c.which).has_value()) << "not used";
        } else {
            EXPECT_TRUE(reading.problems.empty());
            EXPECT_EQ(NumberSetting(reading.settings, c.which), std::stod(c.value));
        }

        SetUp();
        EXPECT_EQ(TakenWhenTyped(c), !c.refusal.has_value());
        TearDown();
        SetUp();
    }
}

// A start value that passes alone may not pass beside another one: the pair
// is checked in the order the start-up screen asks for them, so that the
// screen never offers a refused default, and a refusal blames the prompt the
// screen would refuse it at.
TEST_F(SettingsChecks, PairsAreCheckedInTheOrderOfTheStartUpScreen) {
    struct PairCase {
        std::vector<std::pair<std::string, std::string>> pairs;
        std::vector<const char*> refused;
    };
    const PairCase cases[] = {
        // A mass the model cannot divide by blames the mass, not D.
        {{{"D", "2"}, {"m", "1e-320"}}, {"m"}},
        // A mass that does not go with the D given is refused as the mass:
        // the screen then asks D beside the start mass, where it passes.
        {{{"D", "1e150"}, {"m", "1e-10"}}, {"m"}},
        {{{"D", "-1"}, {"m", "-2"}}, {}},
        // The frequency is asked with the D and m taken before it.
        {{{"f", "1e90"}, {"A", "1e200"}}, {"A"}},
    };
    for (const PairCase& c : cases) {
        const SettingsReading reading = ReadSettingPairs(c.pairs);
        std::vector<std::string> refused;
        for (const SettingProblem& problem : reading.problems) {
            EXPECT_EQ(problem.kind, SettingProblem::Kind::Refused);
            refused.push_back(problem.setting->name);
        }
        EXPECT_EQ(refused, std::vector<std::string>(c.refused.begin(), c.refused.end()))
            << c.pairs[0].first << "=" << c.pairs[0].second;

        // Whatever was taken, Enter at every prompt of the screen passes.
        TakeLessonSettings(lesson, reading, false);
        for (int i = 0; i < 8; ++i) device.QueueKey(kKeyEnter);
        EXPECT_THROW(StartupEntryScreen(lesson.start, lesson.records), InputExhausted);
        EXPECT_FALSE(device.WaitingModal()) << "no default refused on the screen";
        ClearLessonSettings(lesson);
    }
}

}  // namespace
