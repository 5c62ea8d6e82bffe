// Typing a number behind a prompt with a default.
#pragma once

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
