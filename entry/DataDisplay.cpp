// The current data: a message box with one line per value, or on the
// four-colour screen (whose box would be too narrow) a text window.
#include <cmath>
#include <string>

#include "display/Display.h"
#include "display/Popup.h"
#include "entry/ParameterTable.h"
#include "entry/StartupEntry.h"
#include "graphs/GraphFrame.h"
#include "graphs/LessonRecords.h"
#include "model/Oscillator.h"
#include "numbers/NumberText.h"
#include "platform/Platform.h"
#include "texts/Texts.h"

namespace {

constexpr int kDataWindow = 3;
constexpr int kColumn = 2;
constexpr int kEigenfrequencyColumn = 30;
constexpr int kPauseTicks = 10;
constexpr int kPromptRow = 22;

// The box shows every value rounded to thousandths, halves upward. From
// about 1.8e305 on, the thousandths of a value are no longer finite; such a
// value is a whole number anyway and is shown as it is.
std::string Rounded(double x) {
    const double thousandths = std::floor(x * 1000 + 0.5);
    return StandardNumberText(std::isfinite(thousandths) ? thousandths * 0.001 : x);
}

// Suspension and acceleration drive through the hub A; force and current
// coupling are shown with the force amplitude F0.
bool ShowsHub(const OscillatorParams& p) {
    return p.coupling == CouplingKind::Suspension || p.coupling == CouplingKind::Acceleration;
}

// The value a parameter's line shows: for dt the model's step, which the
// time factor stretches from the base step.
double Shown(const OscillatorParams& p, Parameter which) {
    if (which == Parameter::dt) return p.dt;
    return p.*RowOf(which).field;
}

std::string Label(Parameter which) {
    return TextString(*RowOf(which).dataLabel);
}

// The amplitude shown: A or F0.
Parameter ShownAmplitude(const OscillatorParams& p) {
    return ShowsHub(p) ? Parameter::A : Parameter::F0;
}

std::string BoxLine(const OscillatorParams& p, Parameter which) {
    return Label(which) + Rounded(Shown(p, which)) + RowOf(which).dataUnit + "|";
}

}  // namespace

std::string DataBoxText(const OscillatorParams& p) {
    const double f0 = Eigenfrequency(p);
    std::string text;
    text += BoxLine(p, Parameter::D);
    text += BoxLine(p, Parameter::m);
    text += TextString(TextId::EigenLine) + Rounded(f0) + " Hz |";
    text += TextString(TextId::EigenSubscript) + "|";
    text += BoxLine(p, Parameter::f_err);
    text += TextString(TextId::ExciterSubscript) + "|";
    for (const Parameter which :
         {ShownAmplitude(p), Parameter::k, Parameter::v0, Parameter::x0, Parameter::dt})
        text += BoxLine(p, which);
    return text;
}

namespace {

void WriteLine(int row, const std::string& text) {
    SetTextCursor(row, kColumn);
    PrintText(text);
    PrintNewline();
}

void ShowDataWindow(LessonRecords& records) {
    const DisplayProfile& display = records.display;
    const double f0 = Eigenfrequency(records.model.params);
    ApplyColourScheme(display, ColourRole::Desk);
    OpenWindow(kDataWindow, 1, sy(display, 20), static_cast<int>(display.InfoWindowWidth),
               sy(display, 170));
    ClearWindow(kDataWindow);
    SelectCgaPalette(display, 2);
    ApplyColourScheme(display, ColourRole::Frame);
    ClearWindow(kDataWindow);

    auto line = [&](int row, Parameter which) {
        WriteLine(row, Label(which) + StandardNumberText(Shown(records.model.params, which)) +
                           RowOf(which).dataUnit);
    };
    line(2, Parameter::D);
    line(4, Parameter::m);
    WriteLine(6, TextString(TextId::EigenLine));
    WriteLine(7, TextString(TextId::EigenSubscript));
    SetTextCursor(6, kEigenfrequencyColumn);
    PrintText(FormatNumber(f0, "#.###") + " Hz");
    PrintNewline();
    line(9, Parameter::f_err);
    WriteLine(10, TextString(TextId::ExciterSubscript));
    line(12, ShownAmplitude(records.model.params));
    line(14, Parameter::k);
    line(16, Parameter::v0);
    line(18, Parameter::x0);
    line(20, Parameter::dt);

    Pause(kPauseTicks);
    // The sweep goes on after the display: a key that came with the menu
    // poll after the prompt waits for the sweep's next poll.
    const std::string key = ContinuePrompt(display, kPromptRow);
    if (!key.empty()) KeepKeyPending(key);
    SelectCgaPalette(display, 1);
    CloseWindow(kDataWindow);
    DrawGraphFrame(records);
}

}  // namespace

void ShowData(LessonRecords& records) {
    // Both forms show the eigenfrequency of the current D and m, and keep it.
    records.model.eigenfrequency = Eigenfrequency(records.model.params);
    if (records.display.displayKind == DisplayKind::FourColour) {
        ShowDataWindow(records);
    } else {
        ShowAlert(DataBoxText(records.model.params));
    }
}
