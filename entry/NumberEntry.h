// Typing a number behind a prompt with a default.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reads a number as the entry field does: leading blanks skipped, optional
// sign, digits with "." or "," as decimal point, exponent E/e/D/d; "$" / "&H"
// hexadecimal, "%" / "&X" binary, "&O" / "&Q" octal whole numbers; reading
// stops at the first character that does not fit; no number gives 0.
double ParseNumber(std::string_view text);

// Writes prompt, four blanks and the default at (column, row) of the current
// window, reads a line behind the prompt; empty gives the default.
double NumberEntry(int column, int row, const std::string& prompt, double defaultValue);

// What an entry left on its row, for blanking it before asking again.
struct EntryField {
    std::size_t cells = 0;  // text cells from the entry column on: prompt, default or typed text
};

// NumberEntry that also reports the cells its field covers.
double ReadNumberField(int column, int row, const std::string& prompt, double defaultValue,
                       EntryField& field);
