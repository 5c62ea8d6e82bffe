// The shortest text of a double that reads back as exactly the same double,
// in fixed or scientific notation, whichever is shorter (fixed on a tie):
// what std::to_chars writes without a format. For C++ libraries that lack
// the floating-point to_chars (the browser build's).
#pragma once

#include <string>

std::string ShortestDoubleText(double value);
