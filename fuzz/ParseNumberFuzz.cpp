// Whatever a student types into an entry field is read as a number: the
// reading never crashes, never yields NaN (no input spells it), and the
// simple algebra of the written form holds for every input.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "entry/NumberEntry.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

bool StartsWithDigitOrPoint(std::string_view text) {
    if (text.empty()) return false;
    const char c = text[0];
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

bool SameValue(double a, double b) {
    return a == b || (std::isinf(a) && std::isinf(b) && std::signbit(a) == std::signbit(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The line input holds at most 255 characters; longer texts still must
    // not break the reader, so they are read as well.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = ParseNumber(text);
    Require(!std::isnan(value));

    // Leading blanks are skipped.
    Require(SameValue(ParseNumber(" " + std::string(text)), value));

    // A minus sign in front of an unsigned decimal number negates it, a plus
    // sign changes nothing.
    if (StartsWithDigitOrPoint(text)) {
        Require(value >= 0);
        Require(SameValue(ParseNumber("-" + std::string(text)), -value));
        Require(SameValue(ParseNumber("+" + std::string(text)), value));
    }

    // Hexadecimal, binary and octal numbers are whole and never negative.
    if (!text.empty() && (text[0] == '$' || text[0] == '%' || text[0] == '&')) {
        Require(value >= 0);
        if (std::isfinite(value)) Require(value == std::floor(value));
    }
    return 0;
}
