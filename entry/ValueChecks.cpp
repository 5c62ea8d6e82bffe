// Values the model cannot work with are refused where they are typed, so
// that neither the eigenfrequency nor the difference scheme ever divides by
// zero or takes the root of a negative number.
#include "entry/ValueChecks.h"

#include <cmath>

#include "display/Popup.h"
#include "entry/NumberEntry.h"
#include "graphs/LessonModel.h"
#include "platform/Platform.h"
#include "texts/Texts.h"

namespace {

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
    if (std::isnan(value)) return TextString(TextId::NotANumber);
    if (std::isinf(value)) return TextString(TextId::TooLarge);
    switch (rule) {
        case ValueRule::AnyFinite: return "";
        case ValueRule::Mass:
            if (value == 0) return TextString(TextId::MassZero);
            return OppositeSigns(value, otherValue) ? TextString(TextId::MassSign) : "";
        case ValueRule::SpringConstant:
            return OppositeSigns(value, otherValue) ? TextString(TextId::SpringSign) : "";
        case ValueRule::ExciterFrequency:
            return std::fabs(value) >= kLargestExciterFrequency ? TextString(TextId::TooLarge) : "";
        case ValueRule::TimeStep:
            if (!(value > 0)) return TextString(TextId::TimeStepNotPositive);
            if (value < kSmallestTimeStep) return TextString(TextId::TimeStepTooSmall);
            return TimeStepStaysFinite(value, otherValue) ? "" : TextString(TextId::TooLarge);
    }
    return "";
}

std::string ModelRefusal(ParameterField field, double value) {
    if (field == nullptr) return "";
    OscillatorParams candidate = gModel.params;
    candidate.*field = value;
    if (field == &OscillatorParams::dt_base) candidate.dt = value * candidate.timeFactor;
    if (MotionStaysFinite(candidate)) return "";
    // Only the mass divides: there a number near 0 is the one too far out.
    if (field == &OscillatorParams::m && std::fabs(value) < 1) return TextString(TextId::TooSmall);
    return TextString(TextId::TooLarge);
}

double CheckedNumberEntry(int column, int row, const std::string& prompt, double defaultValue,
                          ValueRule rule, double otherValue, ParameterField target) {
    for (;;) {
        EntryField field;
        const double value = ReadNumberField(column, row, prompt, defaultValue, field);
        std::string message = RefusalMessage(rule, value, otherValue);
        if (message.empty()) message = ModelRefusal(target, value);
        if (message.empty()) return value;
        // The box may leave another window and other colours behind.
        const int window = CurrentWindow();
        const int foreground = ForegroundColour();
        const int background = BackgroundColour();
        AlertBox(1, message, 1, Text(TextId::OkButton));
        if (CurrentWindow() != window) SelectWindow(window);
        SetColours(foreground, background);
        BlankField(column, row, field.cells);
    }
}
