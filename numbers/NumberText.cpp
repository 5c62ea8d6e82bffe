// Number texts: the standard decimal text and the "#.###" picture form.
//
// Both start from the C library's exact decimal conversion of the binary
// value, so 0.1 + 0.2 reads "0.3" and not a long tail of binary noise.
// Values that are not finite cannot come from a checked entry, but a text
// must never fail: they read "inf", "-inf" and "nan".
#include "numbers/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "numbers/DecimalDigits.h"

namespace {

constexpr int kSignificantDigits = 15;
// Fixed-point form for magnitudes in [kFixedLow, kFixedHigh).
constexpr int kFixedLowExponent = -6;
constexpr int kFixedHighExponent = 12;

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "nan";
    return value < 0 ? "-inf" : "inf";
}

// The value rounded to 15 significant digits: its digits without trailing
// zeros and the decimal exponent of the first one (value = d.ddd * 10^exp).
Decimal ToDecimal(double magnitude) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
    return SplitScientific(buffer);
}

std::string FixedForm(const Decimal& d) {
    std::string text;
    const int integerDigits = d.exponent + 1;
    if (integerDigits <= 0) {
        text = "0.";
        text.append(static_cast<size_t>(-integerDigits), '0');
        text += d.digits;
        return text;
    }
    const auto wholeCount = static_cast<size_t>(integerDigits);
    if (d.digits.size() <= wholeCount) {
        text = d.digits;
        text.append(wholeCount - d.digits.size(), '0');
        return text;
    }
    text = d.digits.substr(0, wholeCount);
    text += '.';
    text += d.digits.substr(wholeCount);
    return text;
}

std::string ExponentForm(const Decimal& d) {
    std::string text(1, d.digits[0]);
    text += '.';
    text += d.digits.size() > 1 ? d.digits.substr(1) : "0";
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%03d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    text += exponent;
    return text;
}

}  // namespace

std::string StandardNumberText(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // -0 has no sign to show.
    if (value == 0) return "0";
    // The form is chosen by the rounded value, so 999999999999.9999 (which
    // rounds to 10^12) is written as an exponent like 10^12 itself.
    const Decimal d = ToDecimal(std::fabs(value));
    std::string text = value < 0 ? "-" : "";
    if (d.exponent >= kFixedLowExponent && d.exponent < kFixedHighExponent) {
        text += FixedForm(d);
    } else {
        text += ExponentForm(d);
    }
    return text;
}

namespace {

std::string FixedDecimals(double value, int decimals) {
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.resize(static_cast<size_t>(length));
    return text;
}

struct Picture {
    int integerPlaces = 0;
    int decimals = 0;
};

Picture ReadPicture(std::string_view format) {
    Picture picture;
    bool afterPoint = false;
    for (char c : format) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c == '#') {
            (afterPoint ? picture.decimals : picture.integerPlaces) += 1;
        }
    }
    return picture;
}

// printf rounds the exact binary value, and an exact half (0.0625 to three
// decimals) to the even digit; the picture form rounds halves away from
// zero. An exact half at `decimals` places has at most decimals + 1 binary
// fraction digits, so only such values need the second look.
double AwayFromExactHalf(double value, int decimals) {
    // From 2^53 on a double has no fraction digits at all.
    if (std::fabs(value) >= 0x1p53) return value;
    const double scaled = std::ldexp(value, decimals + 1);
    if (scaled != std::trunc(scaled)) return value;
    if (FixedDecimals(value, decimals + 1).back() != '5') return value;
    return std::nextafter(value, value < 0 ? -INFINITY : INFINITY);
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const Picture picture = ReadPicture(format);
    const double rounded = AwayFromExactHalf(value, picture.decimals);
    // Large values need every integer digit: %f writes them all.
    std::string text = FixedDecimals(rounded, picture.decimals);
    // A negative value that rounds to zero is shown as zero, without sign.
    if (text[0] == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
    // A picture with more integer places than digits is filled from the left
    // with blanks; "#.###" always shows the digit before the point.
    const size_t point = text.find('.');
    const size_t integerWidth = point == std::string::npos ? text.size() : point;
    if (integerWidth < static_cast<size_t>(picture.integerPlaces)) {
        text.insert(0, static_cast<size_t>(picture.integerPlaces) - integerWidth, ' ');
    }
    return text;
}
