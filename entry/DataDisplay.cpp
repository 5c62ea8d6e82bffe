// The current data: a message box with one line per value, or on the
// four-colour screen (whose box would be too narrow) a text window.
#include <cmath>
#include <string>

#include "display/Display.h"
#include "display/Popup.h"
#include "entry/StartupEntry.h"
#include "graphs/GraphFrame.h"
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
// A text of the current language, to be joined with numbers and units.
std::string T(TextId id) { return std::string(Text(id)); }

bool ShowsHub() {
    return gParams.coupling == CouplingKind::Suspension ||
           gParams.coupling == CouplingKind::Acceleration;
}

}  // namespace

std::string DataBoxText() {
    const double f0 = Eigenfrequency();
    std::string text;
    text += T(TextId::DataD) + Rounded(gParams.D) + " N/m |";
    text += T(TextId::DataM) + Rounded(gParams.m) + " kg  |";
    text += T(TextId::EigenLine) + Rounded(f0) + " Hz |";
    text += T(TextId::EigenSubscript) + "|";
    text += T(TextId::DataFErr) + Rounded(gParams.f_err) + " Hz |";
    text += T(TextId::ExciterSubscript) + "|";
    if (ShowsHub()) {
        text += T(TextId::DataA) + Rounded(gParams.A) + " cm |";
    } else {
        text += T(TextId::DataF0) + Rounded(gParams.F0) + " N |";
    }
    text += T(TextId::DataK) + Rounded(gParams.k) + " kg/s |";
    text += T(TextId::DataV0) + Rounded(gParams.v0) + " m/s |";
    text += T(TextId::DataX0) + Rounded(gParams.x0) + " m |";
    text += T(TextId::DataDt) + Rounded(gParams.dt) + "  s |";
    return text;
}

namespace {

void WriteLine(int row, const std::string& text) {
    SetTextCursor(row, kColumn);
    PrintText(text);
    PrintNewline();
}

void ShowDataWindow() {
    const double f0 = Eigenfrequency();
    ApplyColourScheme(4);
    OpenWindow(kDataWindow, 1, sy(20), static_cast<int>(InfoWindowWidth), sy(170));
    ClearWindow(kDataWindow);
    SelectCgaPalette(2);
    ApplyColourScheme(2);
    ClearWindow(kDataWindow);

    WriteLine(2, T(TextId::DataD) + StandardNumberText(gParams.D) + " N/m ");
    WriteLine(4, T(TextId::DataM) + StandardNumberText(gParams.m) + " kg  ");
    WriteLine(6, T(TextId::EigenLine));
    WriteLine(7, T(TextId::EigenSubscript));
    SetTextCursor(6, kEigenfrequencyColumn);
    PrintText(FormatNumber(f0, "#.###") + " Hz");
    PrintNewline();
    WriteLine(9, T(TextId::DataFErr) + StandardNumberText(gParams.f_err) + " Hz ");
    WriteLine(10, T(TextId::ExciterSubscript));
    if (ShowsHub()) {
        WriteLine(12, T(TextId::DataA) + StandardNumberText(gParams.A) + " cm ");
    } else {
        WriteLine(12, T(TextId::DataF0) + StandardNumberText(gParams.F0) + " N ");
    }
    WriteLine(14, T(TextId::DataK) + StandardNumberText(gParams.k) + " kg/s ");
    WriteLine(16, T(TextId::DataV0) + StandardNumberText(gParams.v0) + " m/s ");
    WriteLine(18, T(TextId::DataX0) + StandardNumberText(gParams.x0) + " m ");
    WriteLine(20, T(TextId::DataDt) + StandardNumberText(gParams.dt) + "  s ");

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
    gEigenfrequency = Eigenfrequency();
    if (gDisplay.displayKind == FourColour) {
        ShowDataWindow();
    } else {
        ShowAlert(DataBoxText());
    }
}
