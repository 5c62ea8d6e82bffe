// Typing a number behind a prompt with a default.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Reads a number as the entry field does: leading blanks skipped, optional
// sign, digits with "." or "," as decimal point, exponent E/e/D/d; "$" / "&H"
// hexadecimal, "%" / "&X" binary, "&O" / "&Q" octal whole numbers; reading
// stops at the first character that does not fit; no number gives 0.
double ParseNumber(std::string_view text);
// The same reading for a text that must be one number and nothing else (a
// value given before the start): empty when it holds no number or more than
// one, such as "abc", "2x" or "1e".
std::optional<double> ParseWholeNumber(std::string_view text);

// Writes prompt, four blanks and the default at (column, row) of the current
// window, reads a line behind the prompt; empty gives the default, a line
// with no number at its start NaN (what follows a number is ignored: "3x"
// gives 3).
double NumberEntry(int column, int row, const std::string& prompt, double defaultValue);

// The text cells the prompt, its four blanks and the default take.
std::size_t EntryFieldCells(const std::string& prompt, double defaultValue);

// What an entry left on its row, for blanking it before asking again.
struct EntryField {
    std::size_t cells = 0;  // text cells from the entry column on: prompt, default or typed text
};

// NumberEntry that also reports the cells its field covers.
double ReadNumberField(int column, int row, const std::string& prompt, double defaultValue,
                       EntryField& field);
