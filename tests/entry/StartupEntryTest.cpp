/*
 * Fills in the start-up form with queued answers and checks the stored parameters, the values
 * derived from them and the text on the screen. The form asks its prompts in a fixed order, so the
 * order of the queued lines decides which parameter gets which value, and each refusal uses up one
 * extra Enter. With no key left for the continue prompt the form throws InputExhausted and stays
 * readable. With a key it returns and leaves a cleared screen.
 */
#include "entry/StartupEntry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "EntryFixture.h"
#include "display/Display.h"
#include "graphs/LessonRecords.h"
#include "platform/headless/HeadlessDevice.h"

namespace {

using StartupEntryTest = EntryFixture;

// The prompts come in the order D, m, f_err, A, k, v0, x0, dt. The continue prompt at the end is
// not counted.
constexpr int kPrompts = 8;

void QueueEnters(HeadlessDevice& device, int count) {
    for (int i = 0; i < count; ++i) device.QueueKey(kKeyEnter);
}

TEST_F(StartupEntryTest, EnterEverywhereGivesTheStartValues) {
    // 5 is the default of none of these parameters, so a prompt that left its field alone would be
    // noticed.
    records.model.params.D = records.model.params.m = records.model.params.f_err =
        records.model.params.A = records.model.params.k = records.model.params.v0 =
            records.model.params.x0 = 5;
    QueueEnters(device, kPrompts);
    // No key for the continue prompt: the screen stays as the form left it.
    EXPECT_THROW(StartupEntryScreen(StartValues{}, records), InputExhausted);

    EXPECT_EQ(records.model.params.D, 1);
    EXPECT_EQ(records.model.params.m, 1);
    EXPECT_EQ(records.model.params.f_err, 0.12);
    EXPECT_EQ(records.model.params.A, 10);
    EXPECT_EQ(records.model.params.k, 0.1);
    EXPECT_EQ(records.model.params.v0, 0);
    EXPECT_EQ(records.model.params.x0, 0);
    EXPECT_EQ(records.model.params.dt_base, 0.1);
    EXPECT_EQ(records.model.params.dt, 0.1);
    EXPECT_EQ(records.model.sweep.columnStep, 1);
    // The form has no prompt for these three amplitudes, and they are expected to be 0 after it.
    EXPECT_EQ(records.model.params.F0, 0);
    EXPECT_EQ(records.model.params.a0, 0);
    EXPECT_EQ(records.model.params.I0, 0);
    EXPECT_DOUBLE_EQ(records.model.eigenfrequency, 1 / 6.28);
    EXPECT_EQ(records.model.motion.t, 0.1);

    ApplyColourScheme(records.display, ColourRole::Frame);
    const struct {
        int row;
        const char* text;
    } lines[] = {
        {2, "Rückstellkonstante D < N/m >     1"},
        {4, "Masse              m <  kg >     1"},
        {6, "Frequenz d. Eigenschw. f  = 0.159 Hz"},
        {7, "                        °"},
        {9, "Erregerfrequenz f =    <Hz>    0.12"},
        {10, "                 err"},
        {12, "Erregeramplitude A < cm >     10"},
        {14, "Dämpfungskonst. k < kg/s >     0.1"},
        {16, "Anfangsgeschw. v0 < m/s >    0"},
        {18, "Anfangsort x0 < m >    0"},
        {20, "Zeitschritt dt < s >    0.1"},
        {22, "Frequenzerhöhung mit linker Maustaste"},
        {23, "Frequenzabnahme mit rechter Maustaste"},
    };
    for (const auto& line : lines) EXPECT_TRUE(HoldsCellText(line.row, 2, line.text));

    // The frame of the form: plain pixels 1 to 319, whatever the width.
    const int frame = ForegroundColour();
    EXPECT_EQ(Pixel(1, 100), frame);
    EXPECT_EQ(Pixel(319, 100), frame);
    EXPECT_EQ(Pixel(160, 1), frame);
    EXPECT_EQ(Pixel(160, records.display.WorkAreaHeight), frame);
    // Column 320 lies well inside the 640-pixel screen, so this catches a border stretched to the
    // full width.
    EXPECT_NE(Pixel(320, 100), frame);
    EXPECT_NE(Pixel(160, records.display.WorkAreaHeight + 1), frame);
}

TEST_F(StartupEntryTest, EigenfrequencyLineFollowsTheTypedValues) {
    // The line keeps three decimals: sqrt(1 / 4) / 6.28 = 0.0796 appears as 0.080, where the
    // readout drops the last zero. In the third case sqrt(1e4 / 1e-2) = 1000, and 1000 / 6.28
    // gives 159.236. An empty line for m takes the default 1.
    const struct {
        const char* D;
        const char* m;
        const char* shown;
    } cases[] = {{"4\r", "\r", "0.318 Hz"}, {"1\r", "4\r", "0.080 Hz"}, {"1e4\r", "1e-2\r", "159.236 Hz"}};
    for (const auto& c : cases) {
        device.QueueText(c.D);
        device.QueueText(c.m);
        QueueEnters(device, kPrompts - 2);
        EXPECT_THROW(StartupEntryScreen(StartValues{}, records), InputExhausted);
        ApplyColourScheme(records.display, ColourRole::Frame);
        // The row starts in column 2 and has 28 characters before the number, which puts the
        // number in column 30.
        EXPECT_TRUE(HoldsCellText(6, 30, c.shown)) << c.shown;
    }
}

TEST_F(StartupEntryTest, TypedValuesAndRefusals) {
    // D must have the sign of the start mass 1: -2 is refused, 3 taken.
    device.QueueText("-2\r");
    device.QueueKey(kKeyEnter);
    device.QueueText("3\r");
    // m must have the sign of the D just typed and must not be 0.
    device.QueueText("-1\r");
    // The box for -1 is closed here. The 0 that follows is refused in turn, and 0,5 is taken with
    // the comma as decimal point.
    device.QueueKey(kKeyEnter);
    device.QueueText("0\r");
    device.QueueKey(kKeyEnter);
    device.QueueText("0,5\r");
    device.QueueText("0.3\r");
    device.QueueText("5\r");
    device.QueueText("-0.05\r");  // negative damping is allowed
    device.QueueText("1.5\r");
    device.QueueText("-2\r");
    // Time steps of 0 and one that would make the sweep endless are
    // refused, then 0.05 taken.
    device.QueueText("0\r");
    device.QueueKey(kKeyEnter);
    device.QueueText("1e-12\r");
    device.QueueKey(kKeyEnter);
    device.QueueText("0.05\r");
    device.QueueText(" ");  // the continue prompt
    StartupEntryScreen(StartValues{}, records);

    EXPECT_EQ(records.model.params.D, 3);
    EXPECT_EQ(records.model.params.m, 0.5);
    EXPECT_EQ(records.model.params.f_err, 0.3);
    EXPECT_EQ(records.model.params.A, 5);
    EXPECT_EQ(records.model.params.k, -0.05);
    EXPECT_EQ(records.model.params.v0, 1.5);
    EXPECT_EQ(records.model.params.x0, -2);
    EXPECT_EQ(records.model.params.dt_base, 0.05);
    // The column step is ten times the base step, 0.05 giving 0.5.
    EXPECT_EQ(records.model.sweep.columnStep, 0.5);
    // D / m is 3 / 0.5 = 6.
    EXPECT_DOUBLE_EQ(records.model.eigenfrequency, std::sqrt(6.0) / 6.28);
    EXPECT_EQ(records.model.motion.x, -2);
}

TEST_F(StartupEntryTest, EnterAfterEveryRefusalGoesOn) {
    // A negative D is refused against the start mass, so the defaults that
    // Enter gives afterwards are always acceptable.
    device.QueueText("-1\r");
    device.QueueKey(kKeyEnter);  // the message box
    device.QueueKey(kKeyEnter);  // D: default 1
    device.QueueKey(kKeyEnter);  // m: default 1
    // The six prompts left after D and m. Had the negative D been stored, the default mass 1 would
    // be refused at each Enter and these keys would be used up there.
    for (int i = 0; i < 6; ++i) device.QueueKey(kKeyEnter);
    device.QueueText(" ");
    StartupEntryScreen(StartValues{}, records);
    EXPECT_EQ(records.model.params.D, 1);
    EXPECT_EQ(records.model.params.m, 1);
}

TEST_F(StartupEntryTest, TheContinuePromptEndsTheFormAndClearsTheScreen) {
    QueueEnters(device, kPrompts);
    device.QueueText("x");
    StartupEntryScreen(StartValues{}, records);
    const auto& pixels = Shown().pixels;
    // Every pixel equals the first one, so neither text nor border of the form is left, whatever
    // the background colour is.
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [&](uint8_t p) { return p == pixels[0]; }));
}

}  // namespace
