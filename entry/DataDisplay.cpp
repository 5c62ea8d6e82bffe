// The current data: a message box with one line per value, or on the
// four-colour screen (whose box would be too narrow) a text window.
#include <cmath>
#include <string>

#include "display/Display.h"
#include "display/Popup.h"
#include "entry/StartupEntry.h"
#include "graphs/GraphFrame.h"
#include "graphs/LessonModel.h"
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
bool ShowsHub() {
    return gModel.params.coupling == CouplingKind::Suspension ||
           gModel.params.coupling == CouplingKind::Acceleration;
}

}  // namespace

std::string DataBoxText() {
    const double f0 = Eigenfrequency(gModel.params);
    std::string text;
    text += TextString(TextId::DataD) + Rounded(gModel.params.D) + " N/m |";
    text += TextString(TextId::DataM) + Rounded(gModel.params.m) + " kg  |";
    text += TextString(TextId::EigenLine) + Rounded(f0) + " Hz |";
    text += TextString(TextId::EigenSubscript) + "|";
    text += TextString(TextId::DataFErr) + Rounded(gModel.params.f_err) + " Hz |";
    text += TextString(TextId::ExciterSubscript) + "|";
    if (ShowsHub()) {
        text += TextString(TextId::DataA) + Rounded(gModel.params.A) + " cm |";
    } else {
        text += TextString(TextId::DataF0) + Rounded(gModel.params.F0) + " N |";
    }
    text += TextString(TextId::DataK) + Rounded(gModel.params.k) + " kg/s |";
    text += TextString(TextId::DataV0) + Rounded(gModel.params.v0) + " m/s |";
    text += TextString(TextId::DataX0) + Rounded(gModel.params.x0) + " m |";
    text += TextString(TextId::DataDt) + Rounded(gModel.params.dt) + "  s |";
    return text;
}

namespace {

void WriteLine(int row, const std::string& text) {
    SetTextCursor(row, kColumn);
    PrintText(text);
    PrintNewline();
}

void ShowDataWindow() {
    const double f0 = Eigenfrequency(gModel.params);
    ApplyColourScheme(4);
    OpenWindow(kDataWindow, 1, sy(20), static_cast<int>(InfoWindowWidth), sy(170));
    ClearWindow(kDataWindow);
    SelectCgaPalette(2);
    ApplyColourScheme(2);
    ClearWindow(kDataWindow);

    WriteLine(2, TextString(TextId::DataD) + StandardNumberText(gModel.params.D) + " N/m ");
    WriteLine(4, TextString(TextId::DataM) + StandardNumberText(gModel.params.m) + " kg  ");
    WriteLine(6, TextString(TextId::EigenLine));
    WriteLine(7, TextString(TextId::EigenSubscript));
    SetTextCursor(6, kEigenfrequencyColumn);
    PrintText(FormatNumber(f0, "#.###") + " Hz");
    PrintNewline();
    WriteLine(9, TextString(TextId::DataFErr) + StandardNumberText(gModel.params.f_err) + " Hz ");
    WriteLine(10, TextString(TextId::ExciterSubscript));
    if (ShowsHub()) {
        WriteLine(12, TextString(TextId::DataA) + StandardNumberText(gModel.params.A) + " cm ");
    } else {
        WriteLine(12, TextString(TextId::DataF0) + StandardNumberText(gModel.params.F0) + " N ");
    }
    WriteLine(14, TextString(TextId::DataK) + StandardNumberText(gModel.params.k) + " kg/s ");
    WriteLine(16, TextString(TextId::DataV0) + StandardNumberText(gModel.params.v0) + " m/s ");
    WriteLine(18, TextString(TextId::DataX0) + StandardNumberText(gModel.params.x0) + " m ");
    WriteLine(20, TextString(TextId::DataDt) + StandardNumberText(gModel.params.dt) + "  s ");

    Pause(kPauseTicks);
    // The sweep goes on after the display: a key that came with the menu
    // poll after the prompt waits for the sweep's next poll.
    const std::string key = ContinuePrompt(kPromptRow);
    if (!key.empty()) KeepKeyPending(key);
    SelectCgaPalette(1);
    CloseWindow(kDataWindow);
    DrawGraphFrame();
}

}  // namespace

void ShowData() {
    // Both forms show the eigenfrequency of the current D and m, and keep it.
    gModel.eigenfrequency = Eigenfrequency(gModel.params);
    if (gDisplay.displayKind == FourColour) {
        ShowDataWindow();
    } else {
        ShowAlert(DataBoxText());
    }
}
