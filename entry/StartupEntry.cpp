// The start-up entry screen: every parameter asked for once, in a box on the
// left of the screen, before the first sweep.
#include "entry/StartupEntry.h"

#include <algorithm>
#include <utility>

#include "display/Display.h"
#include "display/Popup.h"
#include "entry/NumberEntry.h"
#include "entry/ParameterDialogs.h"
#include "entry/ValueChecks.h"
#include "model/Oscillator.h"
#include "numbers/NumberText.h"
#include "platform/Platform.h"
#include "texts/Texts.h"

StartValues gStartValues;

namespace {

constexpr int kColumn = 2;
constexpr int kEigenfrequencyColumn = 30;
// The box is drawn in plain pixels: on wide screens it covers the left half.
constexpr int kBoxRight = 319;
constexpr int kCellWidth = 8;

// Subscripts stand on the row below their symbol.
constexpr int kRaiseHintRow = 22;
constexpr int kLowerHintRow = 23;

// The prompt's row, as on a 25-row screen. Where the rows are not scaled up
// (every screen but VGA's) it would fall on the first mouse line and write
// over it ("Frequenzerhöhung mit linker Weiter ?e"); there it takes the empty
// row above the mouse lines.
constexpr int kPromptRow = 22;
constexpr int kPromptRowAboveHints = 21;

int PromptRow() {
    const int row = ScaledTextRow(kPromptRow);
    if (row >= kRaiseHintRow && row <= kLowerHintRow) return kPromptRowAboveHints;
    return kPromptRow;
}

// Colour scheme 2 writes white on the background it keeps, which on
// two-colour screens is the white of the title screen: every prompt, default
// and typed character would vanish. There the box is black on white, as the
// title screen is.
void SelectEntryColours() {
    ApplyColourScheme(2);
    if (gDisplay.displayKind == TwoColour) SetColours(0, 1);
}

void WriteAt(int row, int column, std::string_view text) {
    SetTextCursor(row, column);
    PrintText(text);
}

// The values without the screen: the same order of stores and the same
// closing steps as the screen, without drawing or waiting.
void TakeStartValues(const StartValues& start) {
    gParams.D = start.D;
    gParams.m = start.m;
    gEigenfrequency = Eigenfrequency();
    gParams.f_err = start.f_err;
    gParams.A = start.A;
    gParams.k = start.k;
    gParams.v0 = start.v0;
    gParams.x0 = start.x0;
    SetTimeStep(start.dt.value_or(gParams.dt));
}

// The box's right edge: the left half, or wider where a default does not
// fit in it (a start value such as 1.0E+200 behind the longest prompt), so
// that every default stands inside the box with one blank cell before its
// edge; never beyond the screen.
int BoxRight(const StartValues& start, double timeStep) {
    const std::pair<TextId, double> fields[] = {
        {TextId::StartPromptD, start.D},     {TextId::StartPromptM, start.m},
        {TextId::StartPromptFErr, start.f_err}, {TextId::StartPromptA, start.A},
        {TextId::StartPromptK, start.k},     {TextId::StartPromptV0, start.v0},
        {TextId::StartPromptX0, start.x0},   {TextId::StartPromptDt, timeStep},
    };
    std::size_t lastColumn = 0;
    for (const auto& [prompt, value] : fields)
        lastColumn = std::max(lastColumn, kColumn - 1 + EntryFieldCells(TextString(prompt), value));
    const int right = std::max(kBoxRight, static_cast<int>(lastColumn + 1) * kCellWidth - 1);
    return std::min(right, ScreenPixelWidth() - 1);
}

}  // namespace

void StartupEntryScreen() {
    const StartValues& start = gStartValues;
    // The spring constant's check compares with the start mass.
    gParams.m = start.m;
    gParams.F0 = start.F0;
    gParams.a0 = start.a0;
    gParams.I0 = start.I0;
    if (start.skipScreen) {
        TakeStartValues(start);
        ResetMotion();
        return;
    }
    SelectEntryColours();
    SetFillPattern(0);
    ClearWindow(0);
    const int boxRight = BoxRight(start, start.dt.value_or(gParams.dt));
    FillBox(1, 1, boxRight, gDisplay.WorkAreaHeight);
    DrawBox(1, 1, boxRight, gDisplay.WorkAreaHeight);

    // D is checked against the start mass, as the D dialog checks it against
    // the current one, and m against the D typed just before it: so Enter on
    // an empty line always gives an acceptable value.
    gParams.D = CheckedNumberEntry(kColumn, 2, TextString(TextId::StartPromptD), start.D,
                                   ValueRule::SpringConstant, gParams.m, &OscillatorParams::D);
    gParams.m = CheckedNumberEntry(kColumn, 4, TextString(TextId::StartPromptM), start.m,
                                   ValueRule::Mass, gParams.D, &OscillatorParams::m);

    WriteAt(6, kColumn, Text(TextId::EigenLine));
    WriteAt(7, kColumn, Text(TextId::EigenSubscript));
    gEigenfrequency = Eigenfrequency();
    SetTextCursor(6, kEigenfrequencyColumn);
    PrintText(FormatNumber(gEigenfrequency, "#.###") + " Hz");
    DescribeTexts({TextString(TextId::EigenLine), FormatNumber(gEigenfrequency, "#.###") + " Hz"});

    WriteAt(10, kColumn, Text(TextId::ExciterSubscript));
    gParams.f_err = CheckedNumberEntry(kColumn, 9, TextString(TextId::StartPromptFErr), start.f_err,
                                       ValueRule::ExciterFrequency, 0, &OscillatorParams::f_err);
    // The coupling is always suspension here, so its amplitude is A.
    gParams.A = CheckedNumberEntry(kColumn, 12, TextString(TextId::StartPromptA), start.A,
                                   ValueRule::AnyFinite, 0, &OscillatorParams::A);
    gParams.k = CheckedNumberEntry(kColumn, 14, TextString(TextId::StartPromptK), start.k,
                                   ValueRule::AnyFinite, 0, &OscillatorParams::k);
    gParams.v0 = CheckedNumberEntry(kColumn, 16, TextString(TextId::StartPromptV0), start.v0,
                                    ValueRule::AnyFinite, 0, &OscillatorParams::v0);
    gParams.x0 = CheckedNumberEntry(kColumn, 18, TextString(TextId::StartPromptX0), start.x0,
                                    ValueRule::AnyFinite, 0, &OscillatorParams::x0);
    gParams.dt = CheckedNumberEntry(kColumn, 20, TextString(TextId::StartPromptDt),
                                    start.dt.value_or(gParams.dt), ValueRule::TimeStep,
                                    gParams.timeFactor, &OscillatorParams::dt_base);
    WriteAt(kRaiseHintRow, kColumn, Text(TextId::RaiseHint));
    WriteAt(kLowerHintRow, kColumn, Text(TextId::LowerHint));
    DescribeTexts({TextString(TextId::RaiseHint)});
    DescribeTexts({TextString(TextId::LowerHint)});

    SetTimeStep(gParams.dt);
    ResetMotion();
    ContinuePrompt(PromptRow());
    ClearWindow(0);
}
