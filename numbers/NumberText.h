// Number texts as the program shows them.
#pragma once

#include <string>
#include <string_view>

// The standard number text: "-" only for negatives, no leading blank, "." as
// decimal point, at most 15 significant digits with trailing zeros dropped,
// "0." before fractions ("0.12"); magnitudes below 0.000001 or from 10^12 on
// in exponent form: first digit, ".", further digits (at least one), "E",
// sign, three exponent digits ("1.0E-007"). Zero is "0".
std::string StandardNumberText(double value);

// A picture format of '#' digits with one optional '.', e.g. "#.###": rounded
// to the decimals shown; integer digits beyond the picture are all shown
// ("12.346" for 12.3456 in "#.###").
std::string FormatNumber(double value, std::string_view format);
