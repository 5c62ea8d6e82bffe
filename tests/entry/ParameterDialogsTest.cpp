/*
 * Plays the parameter dialogs and the coupling menu with queued keys and checks what they store,
 * what they derive from it and what they leave on the screen. Keys are queued before the call and
 * used up in order, and a refused value needs one more Enter for its message box. When the queue
 * runs dry the dialog throws InputExhausted with its window still open, so a test that goes on
 * afterwards closes it through the popup records it shares with the dialog. One table drives the
 * tests common to the dialogs with a fixed default.
 */
#include "entry/ParameterDialogs.h"

#include <cmath>

#include "EntryFixture.h"
#include "display/Popup.h"
#include "graphs/GraphFrame.h"
#include "graphs/LessonRecords.h"
#include "graphs/Readouts.h"
#include "platform/headless/HeadlessDevice.h"

namespace {

using ParameterDialogTest = EntryFixture;

// Ties a dialog to its prompt, its default and the parameter it writes. The member pointer lets
// one loop read and set a different field for each row.
struct DialogRow {
    Parameter which;
    const char* prompt;
    double defaultValue;
    double OscillatorParams::*field;
};

// The dialogs that offer a fixed default.
const DialogRow kFixedDefaultDialogs[] = {
    {Parameter::D, "Rückstellkonstante D < N/m > ", 1, &OscillatorParams::D},
    {Parameter::m, "Masse m <  kg > ", 1, &OscillatorParams::m},
    {Parameter::k, "Dämpfungsk. k < kg/s > ", 0.1, &OscillatorParams::k},
    {Parameter::f_err, "Erregerfrequenz f =    <Hz>", 0.12, &OscillatorParams::f_err},
    {Parameter::A, "Erregeramplitude A  < cm >", 10, &OscillatorParams::A},
    {Parameter::F0, "Kraft-Amplitude F0  < N >", 10, &OscillatorParams::F0},
    {Parameter::I0, "Strom-Amplitude I  < A >", 10, &OscillatorParams::I0},
    {Parameter::x0, "Anfangsort x0 < m >", 0, &OscillatorParams::x0},
    {Parameter::v0, "Anfangsgeschw. v0 < m/s >", 0, &OscillatorParams::v0},
};

// The entry window while its line input waits: the prompt, then the cursor
// on the first of the four blanks, then the default.
::testing::AssertionResult ShowsEntry(EntryFixture& f, const std::string& prompt, const std::string& shown) {
    // Counts characters, not bytes, since "ü" takes two bytes but one cell. The prompt for D has
    // 29 characters, so the cursor stands in column 30 and the default begins in column 34.
    const int cursorColumn = 1 + CellCount(prompt);
    auto result = f.HoldsCellText(1, 1, prompt);
    if (!result) return result;
    // The check begins one cell after the cursor, because the cursor's own cell need not look
    // blank while the input waits. Three of the four blanks remain to be compared.
    return f.HoldsCellText(1, cursorColumn + 1, "   " + shown);
}

// std::to_string would write 0.12 as "0.120000", so the fractional defaults are spelled out. All
// others are cut to whole numbers, which means a new fractional default in the table needs its own
// line here.
std::string DefaultText(double value) {
    if (value == 0.12) return "0.12";
    if (value == 0.1) return "0.1";
    return std::to_string(static_cast<int>(value));
}

TEST_F(ParameterDialogTest, EachDialogShowsItsPromptAndDefaultInTheEntryWindow) {
    for (const DialogRow& row : kFixedDefaultDialogs) {
        SCOPED_TRACE(row.prompt);
        // Nothing typed yet: the dialog stops in its line input.
        EXPECT_THROW(ParameterDialog(popup, records, row.which), InputExhausted);
        EXPECT_EQ(CurrentWindow(), 2);
        EXPECT_TRUE(ShowsEntry(*this, row.prompt, DefaultText(row.defaultValue)));
        // The exception leaves the entry window open. It must be closed before the next row opens
        // its own.
        ClosePopupWindow(records.display, popup);
    }
}

TEST_F(ParameterDialogTest, EnterStoresTheFixedDefaultAndRestartsTheMotion) {
    for (const DialogRow& row : kFixedDefaultDialogs) {
        SCOPED_TRACE(row.prompt);
        ResetOscillatorRecords(records.model);
        // 7.5 is no row's default, so the check below fails if Enter merely keeps the current
        // value.
        records.model.params.*row.field = 7.5;
        // 99 marks the old motion. A restart sets t to one time step, not to 0, and x to the start
        // position, which in the row for x0 is the value just stored.
        records.model.motion.t = 99;
        records.model.motion.x = 99;
        device.QueueKey(kKeyEnter);
        ParameterDialog(popup, records, row.which);
        EXPECT_EQ(records.model.params.*row.field, row.defaultValue);
        EXPECT_EQ(records.model.motion.t, records.model.params.dt);
        EXPECT_EQ(records.model.motion.x, records.model.params.x0);
    }
}

TEST_F(ParameterDialogTest, TypedValuesAreStored) {
    for (const DialogRow& row : kFixedDefaultDialogs) {
        SCOPED_TRACE(row.prompt);
        ResetOscillatorRecords(records.model);
        // A copy taken before the dialog tells a stray write to another parameter from the
        // intended one.
        OscillatorParams expected = records.model.params;
        device.QueueText("2,5\r");
        ParameterDialog(popup, records, row.which);
        EXPECT_EQ(records.model.params.*row.field, 2.5);
        // Only the own field changes.
        expected.*row.field = 2.5;
        // In the rows for D, m, A and F0 the copy already holds the 2.5 for that field, so the
        // same comparisons serve every row.
        EXPECT_EQ(records.model.params.D, expected.D);
        EXPECT_EQ(records.model.params.m, expected.m);
        EXPECT_EQ(records.model.params.A, expected.A);
        EXPECT_EQ(records.model.params.F0, expected.F0);
        EXPECT_EQ(records.model.params.coupling, expected.coupling);
    }
}

TEST_F(ParameterDialogTest, ScreenIsRestoredAfterTheDialog) {
    DrawGraphFrame(records);
    const auto before = ScreenPixels();
    device.QueueText("0.5\r");
    ParameterDialog(popup, records, Parameter::k);
    EXPECT_EQ(ScreenPixels(), before);
    // The pixels alone would not show that text output still goes to the entry window, so the
    // current window is checked too.
    EXPECT_EQ(CurrentWindow(), 0);
}

// D and m are the two values the eigenfrequency depends on, so these dialogs also have to renew
// the readouts. With D = 4 and m = 1 the result is sqrt(4) / 6.28 = 0.318, with D = 1 and m = 4 it
// is sqrt(0.25) / 6.28 = 0.0796, shown as 0.08.
TEST_F(ParameterDialogTest, SpringAndMassShowTheNewEigenfrequencyOnTheRestoredScreen) {
    const struct {
        Parameter which;
        const char* typed;
        double D, m;
    } cases[] = {{Parameter::D, "4\r", 4, 1}, {Parameter::m, "4\r", 1, 4}};
    for (const auto& c : cases) {
        ResetOscillatorRecords(records.model);
        // The eigenfrequency and the readout texts are derived from the parameters. They are
        // worked out again after the reset, so that the picture taken as "before" shows the start
        // values in both passes.
        records.model.eigenfrequency = Eigenfrequency(records.model.params);
        UpdateFrequencyReadouts(records.model.readouts, records.model.params.f_err,
                                records.model.eigenfrequency);
        DrawGraphFrame(records);
        DrawReadouts(records);
        const auto before = ScreenPixels();
        records.model.motion.t = 99;

        device.QueueText(c.typed);
        ParameterDialog(popup, records, c.which);
        EXPECT_EQ(records.model.params.D, c.D);
        EXPECT_EQ(records.model.params.m, c.m);
        EXPECT_DOUBLE_EQ(records.model.eigenfrequency, std::sqrt(c.D / c.m) / 6.28);
        // Compared exactly, so the expected value is computed with this grouping: first -D / m,
        // then times the square of dt. Another grouping could differ in the last bit.
        EXPECT_EQ(records.model.motion.posCoeff,
                  (-c.D / c.m) * (records.model.params.dt * records.model.params.dt));
        EXPECT_EQ(records.model.motion.t, records.model.params.dt);
        EXPECT_EQ(records.model.readouts.eigen,
                  c.which == Parameter::D ? "f = 0.318 Hz" : "f = 0.08 Hz");

        // The readouts were drawn after the entry window had gone: drawing
        // them again now changes nothing, and they differ from the old ones.
        const auto after = ScreenPixels();
        EXPECT_NE(after, before);
        DrawReadouts(records);
        EXPECT_EQ(ScreenPixels(), after);
    }
}

TEST_F(ParameterDialogTest, SpringAndMassOfDifferentSignAreRefused) {
    records.model.params.m = -1;
    // 2 against m = -1: box, answered with Enter; then -2.
    device.QueueText("2\r");
    // This Enter closes the message box and is not an answer to the prompt, which comes up again
    // afterwards and reads the -2.
    device.QueueKey(kKeyEnter);
    device.QueueText("-2\r");
    ParameterDialog(popup, records, Parameter::D);
    EXPECT_EQ(records.model.params.D, -2);
    EXPECT_DOUBLE_EQ(records.model.eigenfrequency, std::sqrt(2.0) / 6.28);

    records.model.params.D = -1;
    records.model.params.m = -1;
    // The default 1 is refused too while D is negative; 0 never passes.
    device.QueueKey(kKeyEnter);
    device.QueueKey(kKeyEnter);
    device.QueueText("0\r");
    device.QueueKey(kKeyEnter);
    device.QueueText("-4\r");
    ParameterDialog(popup, records, Parameter::m);
    EXPECT_EQ(records.model.params.m, -4);

    // A spring constant of 0 is allowed.
    device.QueueText("0\r");
    // With D = 0 the quotient D / m is 0 and so is the eigenfrequency, even though m is still -4.
    // A mass of 0 would have to be divided by.
    ParameterDialog(popup, records, Parameter::D);
    EXPECT_EQ(records.model.params.D, 0);
    EXPECT_EQ(records.model.eigenfrequency, 0);
}

// No key is left for the message box, so the dialog stops inside it. That m is still 3 at this
// point shows that a value is stored only after it has passed the check.
TEST_F(ParameterDialogTest, ARefusedValueLeavesTheParameterAsItWas) {
    records.model.params.m = 3;
    device.QueueText("0\r");
    EXPECT_THROW(ParameterDialog(popup, records, Parameter::m), InputExhausted);
    EXPECT_TRUE(device.WaitingModal());
    EXPECT_EQ(records.model.params.m, 3);
}

// Unlike the dialogs in the table, this one offers the value in force, so Enter changes nothing. A
// negative amplitude is accepted.
TEST_F(ParameterDialogTest, AccelerationAmplitudeOffersTheCurrentValue) {
    records.model.params.a0 = 3.5;
    EXPECT_THROW(ParameterDialog(popup, records, Parameter::a0), InputExhausted);
    EXPECT_TRUE(ShowsEntry(*this, "Beschl.-Amplitude a0 < cm/s²>", "3.5"));
    ClosePopupWindow(records.display, popup);

    device.QueueKey(kKeyEnter);
    ParameterDialog(popup, records, Parameter::a0);
    EXPECT_EQ(records.model.params.a0, 3.5);
    device.QueueText("-1e-3\r");
    ParameterDialog(popup, records, Parameter::a0);
    EXPECT_EQ(records.model.params.a0, -0.001);
}

TEST_F(ParameterDialogTest, TimeStepDialog) {
    records.model.params.timeFactor = 2;
    records.model.params.dt_base = 0.05;
    EXPECT_THROW(ParameterDialog(popup, records, Parameter::dt), InputExhausted);
    EXPECT_TRUE(ShowsEntry(*this, "Zeitschritt dt < s >", "0.05"));
    ClosePopupWindow(records.display, popup);

    device.QueueKey(kKeyEnter);
    ParameterDialog(popup, records, Parameter::dt);
    EXPECT_EQ(records.model.params.dt_base, 0.05);
    EXPECT_EQ(records.model.params.dt, 0.1);
    EXPECT_EQ(records.model.sweep.columnStep, 0.5);
    EXPECT_EQ(records.model.motion.t, 0.1);

    // 0 and below are refused, so are a step too small for a sweep to end
    // in time and one that the time factor 2 takes beyond every number.
    device.QueueText("0\r");
    device.QueueKey(kKeyEnter);
    device.QueueText("-0,1\r");
    device.QueueKey(kKeyEnter);
    device.QueueText("1e-12\r");
    device.QueueKey(kKeyEnter);
    // 1e308 still fits in a double, but twice that is beyond the limit of about 1.8e308. The check
    // therefore has to look at the product and not only at the typed number.
    device.QueueText("1e308\r");
    device.QueueKey(kKeyEnter);
    device.QueueText("0,2\r");
    ParameterDialog(popup, records, Parameter::dt);
    EXPECT_EQ(records.model.params.dt_base, 0.2);
    EXPECT_EQ(records.model.params.dt, 0.4);
    EXPECT_EQ(records.model.sweep.columnStep, 2);
}

// Uses no fixture, because SetTimeStep works on the model records alone and needs no screen. The
// motion starts again at the scaled step 0.2, while the column step 1 belongs to the base step
// 0.1.
TEST(SetTimeStep, SetsBaseStepColumnStepAndModelStep) {
    LessonRecords records;
    ResetOscillatorRecords(records.model);
    records.model.params.timeFactor = 2;
    records.model.motion.t = 99;
    SetTimeStep(records.model, 0.1);
    EXPECT_EQ(records.model.params.dt_base, 0.1);
    EXPECT_EQ(records.model.sweep.columnStep, 1);
    EXPECT_EQ(records.model.params.dt, 0.2);
    EXPECT_EQ(records.model.motion.t, 0.2);
}

using ChooseCouplingTest = EntryFixture;

TEST_F(ChooseCouplingTest, EachItemSetsTheCouplingAndAsksForItsAmplitude) {
    const struct {
        const char* hotKey;
        CouplingKind coupling;
        double OscillatorParams::*amplitude;
        double afterEnter;
    } cases[] = {
        {"k", CouplingKind::Force, &OscillatorParams::F0, 10},
        {"a", CouplingKind::Suspension, &OscillatorParams::A, 10},
        {"b", CouplingKind::Acceleration, &OscillatorParams::a0, 7},  // a0 offers its value
        {"S", CouplingKind::Current, &OscillatorParams::I0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hotKey);
        ResetOscillatorRecords(records.model);
        // The coupling in force before the choice is always a different one from the item chosen,
        // so a menu that sets nothing fails the test.
        records.model.params.coupling = CouplingKind::Current;
        if (c.coupling == CouplingKind::Current)
            records.model.params.coupling = CouplingKind::Force;
        records.model.params.a0 = 7;
        // The hot key is used up by the menu, and the Enter after it answers the amplitude dialog
        // that follows.
        device.QueueText(c.hotKey);
        device.QueueKey(kKeyEnter);
        ChooseCoupling(popup, records);
        EXPECT_EQ(records.model.params.coupling, c.coupling);
        EXPECT_EQ(records.model.params.*c.amplitude, c.afterEnter);

        // The second round picks the coupling that is already set. The amplitude is asked for all
        // the same.
        device.QueueText(c.hotKey);
        device.QueueText("2.5\r");
        ChooseCoupling(popup, records);
        EXPECT_EQ(records.model.params.*c.amplitude, 2.5);
    }
}

TEST_F(ChooseCouplingTest, NothingChosenChangesNothing) {
    DrawGraphFrame(records);
    const auto before = ScreenPixels();
    records.model.params.coupling = CouplingKind::Acceleration;
    // If an amplitude dialog came up and took its default, F0, A or I0 would turn into 10.
    records.model.params.F0 = 1;
    records.model.params.A = 2;
    records.model.params.a0 = 3;
    records.model.params.I0 = 4;
    // Esc leaves the menu, and so does Enter as long as no item has been picked.
    for (const std::string& key : {kKeyEsc, kKeyEnter}) {
        device.QueueKey(key);
        ChooseCoupling(popup, records);
        EXPECT_EQ(records.model.params.coupling, CouplingKind::Acceleration);
        EXPECT_EQ(records.model.params.F0, 1);
        EXPECT_EQ(records.model.params.A, 2);
        EXPECT_EQ(records.model.params.a0, 3);
        EXPECT_EQ(records.model.params.I0, 4);
        EXPECT_EQ(ScreenPixels(), before);
    }
}

// The acceleration coupling drives with m*A*omega^2 of values set before,
// which its own dialog (a0, only shown) cannot change: a drive that is no
// number any more is refused at the choice, and the coupling stays.
TEST_F(ChooseCouplingTest, AccelerationWhoseDriveIsNoNumberIsRefused) {
    DrawGraphFrame(records);
    const auto before = ScreenPixels();
    records.model.params.coupling = CouplingKind::Suspension;
    // The square of 1e160 alone would be 1e320, past the largest double of about 1.8e308. With
    // 1e50 further down, the square stays near 1e100 to 1e102 and the drive is a number.
    records.model.params.f_err = 1e160;  // omega^2 overflows
    records.model.params.a0 = 3;
    // Enter answers the box; without it, Enter would take a0 and the
    // coupling would change.
    device.QueueText("b");
    device.QueueKey(kKeyEnter);
    ChooseCoupling(popup, records);
    EXPECT_EQ(records.model.params.coupling, CouplingKind::Suspension);
    EXPECT_EQ(records.model.params.a0, 3);
    EXPECT_EQ(ScreenPixels(), before);

    records.model.params.f_err = 1e50;  // a number also squared
    device.QueueText("b");
    device.QueueKey(kKeyEnter);  // a0 as offered
    ChooseCoupling(popup, records);
    EXPECT_EQ(records.model.params.coupling, CouplingKind::Acceleration);
}

}  // namespace
