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
    return gParams.coupling == CouplingKind::Suspension ||
           gParams.coupling == CouplingKind::Acceleration;
}

}  // namespace

std::string DataBoxText() {
    const double f0 = Eigenfrequency();
    std::string text;
    text += "Rückstellkonstante D = " + Rounded(gParams.D) + " N/m |";
    text += "Masse              m = " + Rounded(gParams.m) + " kg  |";
    text += "Frequenz d. Eigenschw. f  = " + Rounded(f0) + " Hz |";
    text += "                        °|";
    text += "Erregerfrequenz f =   " + Rounded(gParams.f_err) + " Hz |";
    text += "                 err|";
    if (ShowsHub()) {
        text += "Erregeramplitude A  = " + Rounded(gParams.A) + " cm |";
    } else {
        text += "Kraftamplitude F0  = " + Rounded(gParams.F0) + " N |";
    }
    text += "Dämpfungskonst. k  = " + Rounded(gParams.k) + " kg/s |";
    text += "Anfangsgeschw. v0 = " + Rounded(gParams.v0) + " m/s |";
    text += "Anfangsort x0 = " + Rounded(gParams.x0) + " m |";
    text += "Zeitschritt dt = " + Rounded(gParams.dt) + "  s |";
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

    WriteLine(2, "Rückstellkonstante D = " + StandardNumberText(gParams.D) + " N/m ");
    WriteLine(4, "Masse              m = " + StandardNumberText(gParams.m) + " kg  ");
    WriteLine(6, "Frequenz d. Eigenschw. f  = ");
    WriteLine(7, "                        °");
    SetTextCursor(6, kEigenfrequencyColumn);
    PrintText(FormatNumber(f0, "#.###") + " Hz");
    PrintNewline();
    WriteLine(9, "Erregerfrequenz f =   " + StandardNumberText(gParams.f_err) + " Hz ");
    WriteLine(10, "                 err");
    if (ShowsHub()) {
        WriteLine(12, "Erregeramplitude A  = " + StandardNumberText(gParams.A) + " cm ");
    } else {
        WriteLine(12, "Kraftamplitude F0  = " + StandardNumberText(gParams.F0) + " N ");
    }
    WriteLine(14, "Dämpfungskonst. k  = " + StandardNumberText(gParams.k) + " kg/s ");
    WriteLine(16, "Anfangsgeschw. v0 = " + StandardNumberText(gParams.v0) + " m/s ");
    WriteLine(18, "Anfangsort x0 = " + StandardNumberText(gParams.x0) + " m ");
    WriteLine(20, "Zeitschritt dt = " + StandardNumberText(gParams.dt) + "  s ");

    Pause(kPauseTicks);
    ContinuePrompt(kPromptRow);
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
