/*
 * Checks the data display in its two shapes: the text of the box that ShowData puts up on the
 * 640-pixel VGA screen, and the text window it opens on the four-colour 320-pixel screen. Tests
 * set single fields in the fixture's records and then look at the text, the pixels or the window
 * state. A call without a queued key ends in InputExhausted at the point where it waits, which
 * leaves the display standing for inspection. A call with a key runs to its end and must give the
 * screen back.
 */
#include <string>

#include "EntryFixture.h"
#include "display/Display.h"
#include "entry/StartupEntry.h"
#include "graphs/GraphFrame.h"
#include "graphs/LessonRecords.h"
#include "platform/headless/HeadlessDevice.h"

namespace {

using DataDisplayTest = EntryFixture;

// The adjacent literals form one string in which "|" ends a row. The rows holding only "°" or
// "err" are subscripts: 24 blanks put the "°" one cell after the f of the row above.
TEST_F(DataDisplayTest, BoxLinesForTheStartValues) {
    records.model.params.dt = 0.1;
    EXPECT_EQ(DataBoxText(records.model.params),
              "Rückstellkonstante D = 1 N/m |"
              "Masse              m = 1 kg  |"
              "Frequenz d. Eigenschw. f  = 0.159 Hz |"
              "                        °|"
              "Erregerfrequenz f =   0.12 Hz |"
              "                 err|"
              "Erregeramplitude A  = 10 cm |"
              "Dämpfungskonst. k  = 0.1 kg/s |"
              "Anfangsgeschw. v0 = 0 m/s |"
              "Anfangsort x0 = 0 m |"
              "Zeitschritt dt = 0.1  s |");
}

// Four different amplitudes show which field was read. Acceleration prints A = 1 and not a0 = 3,
// Current prints F0 = 2 and not I0 = 4.
TEST_F(DataDisplayTest, BoxShowsTheAmplitudeOfTheCoupling) {
    records.model.params.A = 1;
    records.model.params.F0 = 2;
    records.model.params.a0 = 3;
    records.model.params.I0 = 4;
    const struct {
        CouplingKind coupling;
        const char* line;
    } cases[] = {
        {CouplingKind::Suspension, "|Erregeramplitude A  = 1 cm |"},
        {CouplingKind::Acceleration, "|Erregeramplitude A  = 1 cm |"},
        {CouplingKind::Force, "|Kraftamplitude F0  = 2 N |"},
        {CouplingKind::Current, "|Kraftamplitude F0  = 2 N |"},
    };
    for (const auto& c : cases) {
        records.model.params.coupling = c.coupling;
        EXPECT_NE(DataBoxText(records.model.params).find(c.line), std::string::npos) << c.line;
    }
}

TEST_F(DataDisplayTest, BoxRoundsToThousandthsHalvesUpward) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {
        {-0.0004, "0"}, {0.0005, "0.001"}, {0.159235, "0.159"}, {-0.0005, "0"},
        {-0.0006, "-0.001"}, {12.3456, "12.346"}, {1e13, "1.0E+013"}, {-2.5, "-2.5"},
        // Beyond about 1.8e305 a thousandth of the value overflows; such a
        // value has no thousandths to round and is shown as it is.
        {1e306, "1.0E+306"}, {1.7976931348623157e308, "1.79769313486232E+308"},
        {-1.7976931348623157e308, "-1.79769313486232E+308"},
    };
    for (const auto& c : cases) {
        // x0 only carries the value. The "|" and " m |" around the number keep "0" from matching
        // inside "0.001".
        records.model.params.x0 = c.value;
        EXPECT_NE(DataBoxText(records.model.params)
                      .find("|Anfangsort x0 = " + std::string(c.shown) + " m |"),
                  std::string::npos)
            << c.value;
    }
}

TEST_F(DataDisplayTest, BoxFormWaitsForItsButtonAndRestoresTheScreen) {
    DrawGraphFrame(records);
    const auto before = ScreenPixels();
    EXPECT_THROW(ShowData(records), InputExhausted);
    EXPECT_TRUE(device.WaitingModal());
    EXPECT_NE(ScreenPixels(), before);

    // Drawing the frame again covers the box left by the interrupted call, so the second call
    // starts from the same picture.
    DrawGraphFrame(records);
    device.QueueKey(kKeyEnter);
    ShowData(records);
    EXPECT_EQ(ScreenPixels(), before);
}

using DataWindowTest = EntryFixture;

TEST_F(DataWindowTest, FourColourScreenShowsTheValuesInAWindow) {
    UseScreen(kCga320);
    // The window shows this value unrounded, while the box would round it to 0.
    records.model.params.x0 = -0.0004;
    records.model.params.coupling = CouplingKind::Current;
    records.model.params.F0 = 2.5;
    records.model.params.dt = 0.2;
    const double ticksBefore = device.VirtualTicks();
    // No key for the continue prompt: the window stays as it was written.
    EXPECT_THROW(ShowData(records), InputExhausted);
    EXPECT_GE(device.VirtualTicks() - ticksBefore, 10);
    EXPECT_EQ(CurrentWindow(), 3);
    EXPECT_EQ(WorkAreaOriginY(), 21);
    EXPECT_EQ(Shown().cgaPalette, 0);

    // HoldsCellText compares in the current colours, so the scheme of the window's text has to be
    // chosen first.
    ApplyColourScheme(records.display, ColourRole::Frame);
    const struct {
        int row;
        const char* text;
    } lines[] = {
        {2, "Rückstellkonstante D = 1 N/m "},
        {4, "Masse              m = 1 kg  "},
        {6, "Frequenz d. Eigenschw. f  = 0.159 Hz"},
        {7, "                        °"},
        {9, "Erregerfrequenz f =   0.12 Hz "},
        {10, "                 err"},
        {12, "Kraftamplitude F0  = 2.5 N "},
        {14, "Dämpfungskonst. k  = 0.1 kg/s "},
        {16, "Anfangsgeschw. v0 = 0 m/s "},
        {18, "Anfangsort x0 = -0.0004 m "},
        {20, "Zeitschritt dt = 0.2  s "},
    };
    for (const auto& line : lines) EXPECT_TRUE(HoldsCellText(line.row, 2, line.text));
}

TEST_F(DataWindowTest, TheContinuePromptClosesTheWindowAndRedrawsTheFrame) {
    UseScreen(kCga320);
    DrawGraphFrame(records);
    const auto frame = ScreenPixels();
    device.QueueText(" ");
    ShowData(records);
    // The palette is not part of the pixel values, so the comparison of the frame below would not
    // notice a palette left at 0.
    EXPECT_EQ(Shown().cgaPalette, 1);
    EXPECT_NE(CurrentWindow(), 3);
    EXPECT_EQ(ScreenPixels(), frame);
}

}  // namespace
