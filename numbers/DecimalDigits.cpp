/*
 * Cuts scientific notation into bare digits and an exponent.
 */
#include "numbers/DecimalDigits.h"

#include <cstdlib>

Decimal SplitScientific(const char* text) {
    Decimal d;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p != '.') d.digits += *p;
    }
    // atoi takes the sign too: "5.50e+07" gives exponent 7 and, once trimmed, digits "55".
    d.exponent = std::atoi(p + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}
