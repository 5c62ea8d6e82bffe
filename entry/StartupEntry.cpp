// The start-up entry screen: every parameter asked for once, in a box on the
// left of the screen, before the first sweep.
#include "entry/StartupEntry.h"

#include "display/Display.h"
#include "display/Popup.h"
#include "entry/ParameterDialogs.h"
#include "entry/ValueChecks.h"
#include "model/Oscillator.h"
#include "numbers/NumberText.h"
#include "platform/Platform.h"
#include "texts/Texts.h"

namespace {

constexpr int kColumn = 2;
constexpr int kEigenfrequencyColumn = 30;
// The box is drawn in plain pixels: on wide screens it covers the left half.
constexpr int kBoxRight = 319;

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

std::string Prompt(TextId id) { return std::string(Text(id)); }

void WriteAt(int row, int column, std::string_view text) {
    SetTextCursor(row, column);
    PrintText(text);
}

}  // namespace

void StartupEntryScreen() {
    SelectEntryColours();
    SetFillPattern(0);
    ClearWindow(0);
    FillBox(1, 1, kBoxRight, gDisplay.WorkAreaHeight);
    DrawBox(1, 1, kBoxRight, gDisplay.WorkAreaHeight);

    // D is checked against the start mass, as the D dialog checks it against
    // the current one, and m against the D typed just before it: so Enter on
    // an empty line always gives an acceptable value.
    gParams.D = CheckedNumberEntry(kColumn, 2, Prompt(TextId::StartPromptD), 1,
                                   ValueRule::SpringConstant, gParams.m);
    gParams.m = CheckedNumberEntry(kColumn, 4, Prompt(TextId::StartPromptM), 1, ValueRule::Mass,
                                   gParams.D);

    WriteAt(6, kColumn, Text(TextId::EigenLine));
    WriteAt(7, kColumn, Text(TextId::EigenSubscript));
    gEigenfrequency = Eigenfrequency();
    SetTextCursor(6, kEigenfrequencyColumn);
    PrintText(FormatNumber(gEigenfrequency, "#.###") + " Hz");

    WriteAt(10, kColumn, Text(TextId::ExciterSubscript));
    gParams.f_err =
        CheckedNumberEntry(kColumn, 9, Prompt(TextId::StartPromptFErr), 0.12, ValueRule::AnyFinite);
    // The coupling is always suspension here, so its amplitude is A.
    gParams.A =
        CheckedNumberEntry(kColumn, 12, Prompt(TextId::StartPromptA), 10, ValueRule::AnyFinite);
    gParams.k =
        CheckedNumberEntry(kColumn, 14, Prompt(TextId::StartPromptK), 0.1, ValueRule::AnyFinite);
    gParams.v0 =
        CheckedNumberEntry(kColumn, 16, Prompt(TextId::StartPromptV0), 0, ValueRule::AnyFinite);
    gParams.x0 =
        CheckedNumberEntry(kColumn, 18, Prompt(TextId::StartPromptX0), 0, ValueRule::AnyFinite);
    gParams.dt = CheckedNumberEntry(kColumn, 20, Prompt(TextId::StartPromptDt), gParams.dt,
                                    ValueRule::TimeStep, gParams.timeFactor);
    WriteAt(kRaiseHintRow, kColumn, Text(TextId::RaiseHint));
    WriteAt(kLowerHintRow, kColumn, Text(TextId::LowerHint));

    SetTimeStep(gParams.dt);
    ResetMotion();
    ContinuePrompt(PromptRow());
    ClearWindow(0);
}
