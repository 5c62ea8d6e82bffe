// Values the model cannot work with are refused where they are typed, so
// that neither the eigenfrequency nor the difference scheme ever divides by
// zero or takes the root of a negative number.
#include "entry/ValueChecks.h"

#include <cmath>

#include "texts/Texts.h"

namespace {

bool OppositeSigns(double a, double b) { return (a > 0 && b < 0) || (a < 0 && b > 0); }

}  // namespace

bool TimeStepStaysFinite(double baseStep, double timeFactor) {
    return std::isfinite(baseStep * timeFactor);
}

std::optional<TextId> RuleRefusal(ValueRule rule, double value, double otherValue) {
    if (std::isnan(value)) return TextId::NotANumber;
    if (std::isinf(value)) return TextId::TooLarge;
    switch (rule) {
        case ValueRule::AnyFinite:
            return std::nullopt;
        case ValueRule::Mass:
            if (value == 0) return TextId::MassZero;
            if (OppositeSigns(value, otherValue)) return TextId::MassSign;
            return std::nullopt;
        case ValueRule::SpringConstant:
            if (OppositeSigns(value, otherValue)) return TextId::SpringSign;
            return std::nullopt;
        case ValueRule::ExciterFrequency:
            if (std::fabs(value) >= kLargestExciterFrequency) return TextId::TooLarge;
            return std::nullopt;
        case ValueRule::TimeStep:
            if (!(value > 0)) return TextId::TimeStepNotPositive;
            if (value < kSmallestTimeStep) return TextId::TimeStepTooSmall;
            if (!TimeStepStaysFinite(value, otherValue)) return TextId::TooLarge;
            return std::nullopt;
    }
    return std::nullopt;
}

std::string RefusalMessage(ValueRule rule, double value, double otherValue) {
    const std::optional<TextId> refusal = RuleRefusal(rule, value, otherValue);
    return refusal ? TextString(*refusal) : "";
}

std::optional<TextId> ModelRefusal(const OscillatorParams& base, ParameterField field,
                                   double value) {
    if (field == nullptr) return std::nullopt;
    OscillatorParams candidate = base;
    candidate.*field = value;
    if (field == &OscillatorParams::dt_base) candidate.dt = value * candidate.timeFactor;
    if (MotionStaysFinite(candidate)) return std::nullopt;
    // Only the mass divides: there a number near 0 is the one too far out.
    if (field == &OscillatorParams::m && std::fabs(value) < 1) return TextId::TooSmall;
    return TextId::TooLarge;
}
