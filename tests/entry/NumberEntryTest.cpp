#include "entry/NumberEntry.h"

#include <cmath>

#include "EntryFixture.h"
#include "platform/headless/HeadlessDevice.h"

namespace {

using NumberEntryTest = EntryFixture;

const std::string kSpringPrompt = "Rückstellkonstante D < N/m > ";

TEST_F(NumberEntryTest, EnterGivesTheDefaultShownBehindThePrompt) {
    struct Case {
        double defaultValue;
        const char* shown;
    };
    // 0.1 + 0.2 is 0.30000000000000004 but shows as 0.3, so a default read back from its text
    // would fail the comparison.
    const Case cases[] = {{1, "1"}, {0.12, "0.12"}, {-0.5, "-0.5"}, {1e-7, "1.0E-007"}, {0.1 + 0.2, "0.3"}};
    int row = 1;
    for (const Case& c : cases) {
        device.QueueKey(kKeyEnter);
        const double value = NumberEntry(3, row, kSpringPrompt, c.defaultValue);
        // Exactly the default, not the default read back from its text.
        EXPECT_EQ(value, c.defaultValue);
        // NumberEntry takes the column first, HoldsCellText the row.
        EXPECT_TRUE(HoldsCellText(row, 3, kSpringPrompt + "    " + c.shown));
        row += 2;
    }
}

TEST_F(NumberEntryTest, TypingStartsOnTheFirstBlankAndCoversTheDefault) {
    device.QueueText("7\r");
    EXPECT_EQ(NumberEntry(1, 1, kSpringPrompt, 12345), 7);
    // Column 30 holds the 7, the default stays visible from column 34 on.
    EXPECT_TRUE(HoldsCellText(1, 1, kSpringPrompt + "7   12345"));

    device.QueueText("-2,5e1\r");
    EXPECT_EQ(NumberEntry(2, 5, "x <m>", 0), -25);
    EXPECT_TRUE(HoldsCellText(5, 2, "x <m>-2,5e1"));
}

TEST_F(NumberEntryTest, TypedAnswers) {
    const struct {
        const char* typed;
        double value;
    } cases[] = {
        {"2.5\r", 2.5}, {"1e-3\r", 0.001}, {" 7\r", 7},   {"3x\r", 3},   {"1e\r", 1},
        {"-4\r", -4},   {"0,5\r", 0.5},    {"$1F\r", 31}, {"&O10\r", 8}, {"%11\r", 3},
    };
    for (const auto& c : cases) {
        device.QueueText(c.typed);
        EXPECT_EQ(NumberEntry(1, 1, "v <m/s>", 99), c.value) << c.typed;
    }
}

TEST_F(NumberEntryTest, ALineWithNoNumberAtItsStartIsNoValue) {
    // Not 0: a value the checks refuse as no number, so that a slip of the
    // finger never becomes D = 0 or a flat curve.
    for (const char* typed : {"abc\r", "x3\r", "nan\r", "inf\r", "-\r", ".\r", "$\r", "&H\r", "  \r", "e5\r"}) {
        device.QueueText(typed);
        EXPECT_TRUE(std::isnan(NumberEntry(1, 1, "v <m/s>", 99))) << typed;
    }
}

TEST_F(NumberEntryTest, NothingCarriesOverToTheNextEntry) {
    // "1,5" is one number; the next entry waits for its own line.
    device.QueueText("1,5\r");
    device.QueueKey(kKeyEnter);
    EXPECT_EQ(NumberEntry(2, 2, kSpringPrompt, 1), 1.5);
    EXPECT_EQ(NumberEntry(2, 4, "Masse              m <  kg > ", 1), 1);

    // The 4 is dropped with its line, so the next call finds no input.
    device.QueueText("3 4\r");
    EXPECT_EQ(NumberEntry(2, 2, kSpringPrompt, 1), 3);
    EXPECT_THROW(NumberEntry(2, 4, "m", 1), InputExhausted);
}

TEST_F(NumberEntryTest, EscapeClearsWhatWasTyped) {
    device.QueueText("123");
    device.QueueKey(kKeyEsc);
    // After Esc the line is empty, so Enter gives the default, not 123.
    device.QueueKey(kKeyEnter);
    EXPECT_EQ(NumberEntry(1, 1, kSpringPrompt, 0.1), 0.1);
}

}  // namespace
