// The digits and the decimal exponent of a number in the C library's
// scientific notation, the common start of the program's number texts.
#pragma once

#include <string>

// value = d.ddd * 10^exponent: the significant digits without the point and
// without trailing zeros (at least one digit stays), and the exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Splits a text of the form "d[.ddd]e±xx", as "%.*e" writes a finite,
// non-negative value.
Decimal SplitScientific(const char* text);
