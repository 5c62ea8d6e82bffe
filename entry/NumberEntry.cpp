// Typing a number behind a prompt with a default.
//
// The typed line is read as a whole and forgotten after reading: a comma is
// taken as the decimal point (German keyboards offer it first), and whatever
// follows the number on the line never reaches the next entry. A line that
// has no number at its start ("abc", "x3", "nan") is no value at all: it
// reads as NaN, which the value checks refuse, rather than as a silent 0.
#include "entry/NumberEntry.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "numbers/NumberText.h"
#include "platform/Platform.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Value of c as a digit of the base, or -1.
int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A whole number in base 2, 8 or 16. Digits are gathered exactly while they
// fit in 64 bits; a longer run goes on in doubles, so it only loses digits
// far behind the point (and a run of thousands of digits becomes inf).
double ReadWholeNumber(std::string_view digits, int base, size_t& end) {
    uint64_t exact = 0;
    double approximate = 0;
    bool tooBig = false;
    end = 0;
    for (char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0) break;
        ++end;
        const auto b = static_cast<uint64_t>(base);
        if (!tooBig && exact > (std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(digit)) / b) {
            tooBig = true;
            approximate = static_cast<double>(exact);
        }
        if (tooBig) {
            approximate = approximate * base + digit;
        } else {
            exact = exact * b + static_cast<uint64_t>(digit);
        }
    }
    return tooBig ? approximate : static_cast<double>(exact);
}

// The base of a prefix at the start of text and the prefix length, or base 0.
struct Prefix {
    int base = 0;
    size_t length = 0;
};

Prefix ReadPrefix(std::string_view text) {
    if (text.empty()) return {};
    if (text[0] == '$') return {16, 1};
    if (text[0] == '%') return {2, 1};
    if (text[0] != '&' || text.size() < 2) return {};
    switch (Upper(text[1])) {
        case 'H': return {16, 2};
        case 'X': return {2, 2};
        case 'O':
        case 'Q': return {8, 2};
        default: return {};
    }
}

// Exponents beyond this only say "overflow" or "underflow".
constexpr long kExponentLimit = 100000;

// A decimal number: [sign] digits [point digits] [exponent letter [sign] digits].
// `end` is set to the length of what was read (0 when there is no number).
double ReadDecimal(std::string_view text, size_t& end) {
    size_t i = 0;
    end = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The mantissa digits without the point, and where the point stood.
    std::string mantissa;
    long pointShift = 0;  // number of mantissa digits behind the point
    size_t digitCount = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        mantissa += text[i];
        ++digitCount;
    }
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            mantissa += text[i];
            ++pointShift;
            ++digitCount;
        }
    }
    if (digitCount == 0) return 0;
    end = i;

    long exponent = 0;
    if (i < text.size() && (Upper(text[i]) == 'E' || Upper(text[i]) == 'D')) {
        size_t j = i + 1;
        bool exponentNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponentNegative = text[j] == '-';
            ++j;
        }
        // An exponent letter without digits leaves the mantissa as it is.
        const size_t firstExponentDigit = j;
        for (; j < text.size() && IsDigit(text[j]); ++j) {
            if (exponent < kExponentLimit) exponent = exponent * 10 + (text[j] - '0');
        }
        if (exponentNegative) exponent = -exponent;
        if (j > firstExponentDigit) end = j;
    }

    // Drop leading zeros so the size of the number is easy to judge below.
    const size_t firstSignificant = mantissa.find_first_not_of('0');
    if (firstSignificant == std::string::npos) return negative ? -0.0 : 0.0;
    mantissa.erase(0, firstSignificant);

    const long scale = exponent - pointShift;
    std::string normalised = mantissa + "e" + std::to_string(scale);
    double value = 0;
#if defined(__cpp_lib_to_chars)
    const auto result =
        std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
    const bool outOfRange = result.ec == std::errc::result_out_of_range;
#else
    // A C++ library without floating-point from_chars (the browser build's):
    // strtod on the same text, out of range where from_chars would be (no
    // double at all, neither infinity nor zero for a number that is not 0).
    errno = 0;
    const double parsed = std::strtod(normalised.c_str(), nullptr);
    const bool outOfRange = errno == ERANGE && (std::isinf(parsed) || parsed == 0.0);
    if (!outOfRange) value = parsed;
#endif
    if (outOfRange) {
        // The decimal place of the first digit tells overflow from underflow.
        const long magnitude = static_cast<long>(mantissa.size()) + scale;
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

// Characters, not bytes: the prompts are UTF-8 and each character takes
// one text cell.
size_t TextLength(std::string_view utf8) {
    size_t count = 0;
    for (char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

namespace {

// The number at the start of text as the entry field reads it, and in `end`
// where the reading stopped (0: no number at all).
double ReadNumberPrefix(std::string_view text, size_t& end) {
    end = 0;
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return 0;
    text.remove_prefix(start);
    const Prefix prefix = ReadPrefix(text);
    size_t length = 0;
    const double value = prefix.base != 0
                             ? ReadWholeNumber(text.substr(prefix.length), prefix.base, length)
                             : ReadDecimal(text, length);
    if (length > 0) end = start + (prefix.base != 0 ? prefix.length : 0) + length;
    return value;
}

}  // namespace

double ParseNumber(std::string_view text) {
    size_t end = 0;
    return ReadNumberPrefix(text, end);
}

std::optional<double> ParseWholeNumber(std::string_view text) {
    size_t end = 0;
    const double value = ReadNumberPrefix(text, end);
    if (end == 0 || text.find_first_not_of(' ', end) != std::string_view::npos) return std::nullopt;
    return value;
}

std::size_t EntryFieldCells(const std::string& prompt, double defaultValue) {
    return TextLength(prompt) + 4 + StandardNumberText(defaultValue).size();
}

double NumberEntry(int column, int row, const std::string& prompt, double defaultValue) {
    EntryField field;
    return ReadNumberField(column, row, prompt, defaultValue, field);
}

double ReadNumberField(int column, int row, const std::string& prompt, double defaultValue,
                       EntryField& field) {
    const std::string defaultText = StandardNumberText(defaultValue);
    SetTextCursor(row, column);
    PrintText(prompt + "    " + defaultText);
    const size_t promptCells = TextLength(prompt);
    SetTextCursor(row, column + static_cast<int>(promptCells));
    // The default stands four cells behind the prompt.
    DescribePrompt(prompt, defaultText);
    const std::string typed = InputLine(4, static_cast<int>(defaultText.size()));
    DescribeEntered(typed, defaultText);
    // The line input works in code page 437: one byte per cell.
    const size_t shownCells = EntryFieldCells(prompt, defaultValue);
    const size_t typedCells = promptCells + typed.size();
    field.cells = shownCells > typedCells ? shownCells : typedCells;
    if (typed.empty()) return defaultValue;
    size_t end = 0;
    const double value = ReadNumberPrefix(typed, end);
    return end == 0 ? std::numeric_limits<double>::quiet_NaN() : value;
}
