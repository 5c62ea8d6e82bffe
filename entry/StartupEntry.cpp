// The start-up entry screen: every parameter asked for once, in a box on the
// left of the screen, before the first sweep.
#include "entry/StartupEntry.h"

#include <algorithm>
#include <utility>

#include "display/Display.h"
#include "display/Popup.h"
#include "entry/NumberEntry.h"
#include "entry/ParameterDialogs.h"
#include "graphs/ExciterFrequency.h"
#include "graphs/LessonRecords.h"
#include "model/Oscillator.h"
#include "numbers/NumberText.h"
#include "platform/Platform.h"
#include "texts/Texts.h"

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

int PromptRow(const DisplayProfile& d) {
    const int row = ScaledTextRow(d, kPromptRow);
    if (row >= kRaiseHintRow && row <= kLowerHintRow) return kPromptRowAboveHints;
    return kPromptRow;
}

// Colour scheme 2 writes white on the background it keeps, which on
// two-colour screens is the white of the title screen: every prompt, default
// and typed character would vanish. There the box is black on white, as the
// title screen is.
void SelectEntryColours(const DisplayProfile& d) {
    ApplyColourScheme(d, ColourRole::Frame);
    if (d.displayKind == DisplayKind::TwoColour) SetColours(0, 1);
}

void WriteAt(int row, int column, std::string_view text) {
    SetTextCursor(row, column);
    PrintText(text);
}

// What the screen offers for `which`.
double Offered(const OscillatorParams& p, const StartValues& start, Parameter which) {
    const std::optional<double>& given = start.given[ParameterIndex(which)];
    if (given) return *given;
    return which == Parameter::dt ? p.dt : StartValue(which);
}

double Ask(const OscillatorParams& p, const StartValues& start, Parameter which) {
    const ParameterRow& row = RowOf(which);
    return CheckedNumberEntry(kColumn, row.startRow, TextString(*row.startPrompt),
                              Offered(p, start, which), which, p);
}

void Take(OscillatorParams& p, Parameter which, double value) {
    p.*RowOf(which).field = value;
}

// The values without the screen: the same order of stores and the same
// closing steps as the screen, without drawing or waiting.
void TakeStartValues(const StartValues& start, LessonRecords& records) {
    ModelRecords& model = records.model;
    Take(model.params, Parameter::D, Offered(model.params, start, Parameter::D));
    Take(model.params, Parameter::m, Offered(model.params, start, Parameter::m));
    model.eigenfrequency = Eigenfrequency(model.params);
    SetExciterFrequency(records, Offered(model.params, start, Parameter::f_err),
                        ReadoutOnScreen::No);
    for (const Parameter which : {Parameter::A, Parameter::k, Parameter::v0, Parameter::x0})
        Take(model.params, which, Offered(model.params, start, which));
    SetTimeStep(model, Offered(model.params, start, Parameter::dt));
}

// The box's right edge: the left half, or wider where a default does not
// fit in it (a start value such as 1.0E+200 behind the longest prompt), so
// that every default stands inside the box with one blank cell before its
// edge; never beyond the screen.
int BoxRight(const OscillatorParams& p, const StartValues& start) {
    std::size_t lastColumn = 0;
    for (const ParameterRow& row : ParameterTable()) {
        if (!row.startPrompt) continue;
        lastColumn = std::max(lastColumn, kColumn - 1 +
                                              EntryFieldCells(TextString(*row.startPrompt),
                                                              Offered(p, start, row.which)));
    }
    const int right = std::max(kBoxRight, static_cast<int>(lastColumn + 1) * kCellWidth - 1);
    return std::min(right, ScreenPixelWidth() - 1);
}

}  // namespace

void StartupEntryScreen(const StartValues& start, LessonRecords& records) {
    ModelRecords& model = records.model;
    const DisplayProfile& display = records.display;
    // The spring constant's check compares with the start mass.
    for (const Parameter which : {Parameter::m, Parameter::F0, Parameter::a0, Parameter::I0})
        Take(model.params, which, Offered(model.params, start, which));
    if (start.skipScreen) {
        TakeStartValues(start, records);
        ResetMotion(model.params, model.motion);
        return;
    }
    SelectEntryColours(display);
    SetFillPattern(0);
    ClearWindow(0);
    const int boxRight = BoxRight(model.params, start);
    FillBox(1, 1, boxRight, display.WorkAreaHeight);
    DrawBox(1, 1, boxRight, display.WorkAreaHeight);

    // D is checked against the start mass, as the D dialog checks it against
    // the current one, and m against the D typed just before it: so Enter on
    // an empty line always gives an acceptable value.
    Take(model.params, Parameter::D, Ask(model.params, start, Parameter::D));
    Take(model.params, Parameter::m, Ask(model.params, start, Parameter::m));

    WriteAt(6, kColumn, Text(TextId::EigenLine));
    WriteAt(7, kColumn, Text(TextId::EigenSubscript));
    model.eigenfrequency = Eigenfrequency(model.params);
    const std::string eigenfrequency = FormatNumber(model.eigenfrequency, "#.###") + " Hz";
    SetTextCursor(6, kEigenfrequencyColumn);
    PrintText(eigenfrequency);
    DescribeTexts({TextString(TextId::EigenLine), eigenfrequency});

    WriteAt(10, kColumn, Text(TextId::ExciterSubscript));
    SetExciterFrequency(records, Ask(model.params, start, Parameter::f_err), ReadoutOnScreen::No);
    // The coupling is always suspension here, so its amplitude is A.
    for (const Parameter which : {Parameter::A, Parameter::k, Parameter::v0, Parameter::x0})
        Take(model.params, which, Ask(model.params, start, which));
    // Taken as the model's step first, then set as the base step below.
    model.params.dt = Ask(model.params, start, Parameter::dt);
    WriteAt(kRaiseHintRow, kColumn, Text(TextId::RaiseHint));
    WriteAt(kLowerHintRow, kColumn, Text(TextId::LowerHint));
    DescribeTexts({TextString(TextId::RaiseHint)});
    DescribeTexts({TextString(TextId::LowerHint)});

    SetTimeStep(model, model.params.dt);
    ResetMotion(model.params, model.motion);
    ContinuePrompt(display, PromptRow(display));
    ClearWindow(0);
}
