// Values the model cannot work with are refused where they are typed, so
// that neither the eigenfrequency nor the difference scheme ever divides by
// zero or takes the root of a negative number.
#include "entry/ValueChecks.h"

#include <cmath>

#include "display/Popup.h"
#include "entry/NumberEntry.h"
#include "platform/Platform.h"

namespace {

// Alert texts: lines separated by "|", short enough for the narrow screen.
constexpr const char* kTooLarge = "Die Zahl ist zu groß.|Bitte einen kleineren Wert|eingeben.";
constexpr const char* kNotANumber = "Das ist keine Zahl.|Bitte eine Zahl eingeben.";
constexpr const char* kMassZero = "Masse m = 0 ist nicht möglich.|Bitte einen Wert ungleich 0|eingeben.";
constexpr const char* kMassSign =
    "m und D mit verschiedenem|Vorzeichen geben keine|Eigenschwingung.|"
    "Bitte m mit dem Vorzeichen|von D eingeben.";
constexpr const char* kSpringSign =
    "D und m mit verschiedenem|Vorzeichen geben keine|Eigenschwingung.|"
    "Bitte D mit dem Vorzeichen|von m oder 0 eingeben.";
constexpr const char* kTimeStep =
    "Ein Zeitschritt dt <= 0|ist nicht möglich.|Bitte einen Wert größer 0|eingeben.";
constexpr const char* kTimeStepTooSmall =
    "Ein Zeitschritt dt < 0.001|macht den Durchlauf zu lang.|Bitte einen Wert ab 0.001|eingeben.";

bool OppositeSigns(double a, double b) { return (a > 0 && b < 0) || (a < 0 && b > 0); }

// Blanks over what the entry left on its row; text output stops at the
// window's edge, as the line input does.
void BlankField(int column, int row, std::size_t cells) {
    SetTextCursor(row, column);
    PrintText(std::string(cells, ' '));
}

}  // namespace

bool TimeStepStaysFinite(double baseStep, double timeFactor) {
    return std::isfinite(baseStep * timeFactor);
}

std::string RefusalMessage(ValueRule rule, double value, double otherValue) {
    if (std::isnan(value)) return kNotANumber;
    if (std::isinf(value)) return kTooLarge;
    switch (rule) {
        case ValueRule::AnyFinite: return "";
        case ValueRule::Mass:
            if (value == 0) return kMassZero;
            return OppositeSigns(value, otherValue) ? kMassSign : "";
        case ValueRule::SpringConstant: return OppositeSigns(value, otherValue) ? kSpringSign : "";
        case ValueRule::TimeStep:
            if (!(value > 0)) return kTimeStep;
            if (value < kSmallestTimeStep) return kTimeStepTooSmall;
            return TimeStepStaysFinite(value, otherValue) ? "" : kTooLarge;
    }
    return "";
}

double CheckedNumberEntry(int column, int row, const std::string& prompt, double defaultValue,
                          ValueRule rule, double otherValue) {
    for (;;) {
        EntryField field;
        const double value = ReadNumberField(column, row, prompt, defaultValue, field);
        const std::string message = RefusalMessage(rule, value, otherValue);
        if (message.empty()) return value;
        // The box may leave another window and other colours behind.
        const int window = CurrentWindow();
        const int foreground = ForegroundColour();
        const int background = BackgroundColour();
        AlertBox(1, message, 1, "OK");
        if (CurrentWindow() != window) SelectWindow(window);
        SetColours(foreground, background);
        BlankField(column, row, field.cells);
    }
}
