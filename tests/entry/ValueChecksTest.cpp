#include "entry/ValueChecks.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "EntryFixture.h"
#include "entry/ParameterTable.h"
#include "graphs/LessonRecords.h"
#include "platform/headless/HeadlessDevice.h"
#include "texts/Texts.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// For Mass and SpringConstant the other value is the partner whose sign has to match; a mass of
// either sign goes with a partner of 0. The pair 1e-300 and -1e-300 must be refused although its
// product underflows to -0.0, which is not below zero, so testing value * other < 0 would let it
// through.
TEST(RefusalMessage, WhatTheModelCannotUse) {
    const struct {
        ValueRule rule;
        double value;
        double other;
        bool refused;
    } cases[] = {
        {ValueRule::AnyFinite, 0, 0, false},
        {ValueRule::AnyFinite, -1e300, 0, false},
        {ValueRule::AnyFinite, kInf, 0, true},
        {ValueRule::AnyFinite, -kInf, 0, true},
        {ValueRule::AnyFinite, std::nan(""), 0, true},
        {ValueRule::Mass, 0, 1, true},
        {ValueRule::Mass, -0.0, 1, true},
        {ValueRule::Mass, 0, 0, true},
        {ValueRule::Mass, 2, 1, false},
        {ValueRule::Mass, -2, -1, false},
        {ValueRule::Mass, -2, 1, true},
        {ValueRule::Mass, 2, -1, true},
        {ValueRule::Mass, -2, 0, false},
        {ValueRule::Mass, 1e-300, -1e-300, true},
        {ValueRule::Mass, kInf, 1, true},
        {ValueRule::SpringConstant, 0, 1, false},
        {ValueRule::SpringConstant, 0, -1, false},
        {ValueRule::SpringConstant, -3, 1, true},
        {ValueRule::SpringConstant, 3, -1, true},
        {ValueRule::SpringConstant, -3, -1, false},
        {ValueRule::SpringConstant, kInf, 1, true},
        // For the time step the other value is the time factor.
        {ValueRule::TimeStep, 0.1, 1, false},
        {ValueRule::TimeStep, 0, 1, true},
        {ValueRule::TimeStep, -0.1, 1, true},
        {ValueRule::TimeStep, kInf, 1, true},
        {ValueRule::TimeStep, std::nan(""), 1, true},
        // Too small: the sweep would take too long.
        {ValueRule::TimeStep, 1e-300, 1, true},
        {ValueRule::TimeStep, 1e-12, 1, true},
        {ValueRule::TimeStep, 0.000999, 1, true},
        {ValueRule::TimeStep, 0.001, 1, false},
        {ValueRule::TimeStep, 0.001, 0.01, false},
        // The step of the model is the base step times the factor.
        {ValueRule::TimeStep, 1e308, 1, false},
        {ValueRule::TimeStep, 1e308, 0.5, false},
        {ValueRule::TimeStep, 1e308, 2, true},
        // The exciter frequency's readout has five characters: 1E100 at most.
        {ValueRule::ExciterFrequency, 0.12, 0, false},
        {ValueRule::ExciterFrequency, -9.9e99, 0, false},
        {ValueRule::ExciterFrequency, 1e100, 0, true},
        {ValueRule::ExciterFrequency, -1e100, 0, true},
        {ValueRule::ExciterFrequency, kInf, 0, true},
    };
    for (const auto& c : cases) {
        const std::string message = RefusalMessage(c.rule, c.value, c.other);
        // Only emptiness is compared here, so rewording a message leaves this table valid; the
        // exact wording is pinned for two messages in the next test.
        EXPECT_EQ(!message.empty(), c.refused)
            << "rule " << static_cast<int>(c.rule) << ", value " << c.value << ", other " << c.other;
    }
}

TEST(RefusalMessage, LinesFitTheNarrowAlertBox) {
    const std::string messages[] = {
        RefusalMessage(ValueRule::AnyFinite, kInf, 0),
        RefusalMessage(ValueRule::AnyFinite, std::nan(""), 0),
        RefusalMessage(ValueRule::Mass, 0, 1),
        RefusalMessage(ValueRule::Mass, -1, 1),
        RefusalMessage(ValueRule::SpringConstant, -1, 1),
        RefusalMessage(ValueRule::TimeStep, 0, 0),
        RefusalMessage(ValueRule::TimeStep, 1e-4, 1),
        TextString(*ModelRefusal(OscillatorParams{}, &OscillatorParams::m, 1e-320)),
        TextString(*ModelRefusal(OscillatorParams{}, &OscillatorParams::f_err, 1e308)),
    };
    for (const std::string& message : messages) {
        ASSERT_FALSE(message.empty());
        std::istringstream lines(message);
        std::string line;
        while (std::getline(lines, line, '|')) {
            EXPECT_FALSE(line.empty()) << message;
            EXPECT_LE(CellCount(line), 30) << line;
        }
    }
    EXPECT_EQ(RefusalMessage(ValueRule::Mass, 0, 1),
              "Masse m = 0 ist nicht möglich.|Bitte einen Wert ungleich 0|eingeben.");
    EXPECT_EQ(RefusalMessage(ValueRule::TimeStep, 1e-4, 1),
              "Ein Zeitschritt dt < 0.001|macht den Durchlauf zu lang.|"
              "Bitte einen Wert ab 0.001|eingeben.");
    EXPECT_EQ(RefusalMessage(ValueRule::TimeStep, 1e308, 2), RefusalMessage(ValueRule::AnyFinite, kInf, 0));
}

using CheckedNumberEntryTest = EntryFixture;

TEST_F(CheckedNumberEntryTest, ARefusedValueShowsTheBoxAndAsksAgain) {
    device.QueueText("0\r");
    // The box waits for its answer.
    EXPECT_THROW(CheckedNumberEntry(1, 1, "m", 1, Parameter::m, records.model.params),
                 InputExhausted);
    EXPECT_TRUE(device.WaitingModal());

    device.QueueText("0\r");
    device.QueueKey(kKeyEnter);
    device.QueueText("1e999\r");
    device.QueueKey(kKeyEnter);
    device.QueueText("2\r");
    EXPECT_EQ(CheckedNumberEntry(1, 1, "m", 1, Parameter::m, records.model.params), 2);
}

// Every parameter, so every rule and the model's check behind it.
TEST_F(CheckedNumberEntryTest, TextWithNoNumberIsRefusedForEveryParameter) {
    for (const ParameterRow& row : ParameterTable()) {
        device.QueueText("abc\r");
        EXPECT_THROW(CheckedNumberEntry(1, 1, "x", 1, row.which, records.model.params),
                     InputExhausted);
        EXPECT_TRUE(device.WaitingModal()) << row.settingName;
        device.QueueText("abc\r");
        device.QueueKey(kKeyEnter);
        device.QueueText("x3\r");
        device.QueueKey(kKeyEnter);
        device.QueueText("0.5\r");
        EXPECT_EQ(CheckedNumberEntry(1, 1, "x", 1, row.which, records.model.params), 0.5)
            << row.settingName;
    }
}

TEST_F(CheckedNumberEntryTest, EnterAfterARefusalGivesTheDefault) {
    device.QueueText("-5\r");
    device.QueueKey(kKeyEnter);
    device.QueueKey(kKeyEnter);
    EXPECT_EQ(
        CheckedNumberEntry(2, 20, "Zeitschritt dt < s >", 0.1, Parameter::dt, records.model.params),
        0.1);
}

TEST_F(CheckedNumberEntryTest, TheRefusedLineIsBlankedBeforeTheNewEntry) {
    const std::string prompt = "Zeitschritt dt < s >";
    const std::string blankRow(79, ' ');
    SetTextCursor(20, 1);
    PrintText(blankRow);
    const auto screenBefore = ScreenPixels();
    device.QueueText("-0.000000000001\r");
    device.QueueKey(kKeyEnter);
    device.QueueKey(kKeyEnter);
    EXPECT_EQ(CheckedNumberEntry(2, 20, prompt, 0.1, Parameter::dt, records.model.params), 0.1);
    // Only the new prompt and default stand on the row; the long answer is
    // gone, and the box has left no trace.
    EXPECT_TRUE(HoldsCellText(20, 2, prompt + "    0.1" + std::string(12, ' ')));
    SetTextCursor(20, 1);
    PrintText(blankRow);
    EXPECT_EQ(ScreenPixels(), screenBefore);
}

}  // namespace
