// The measured data as a CSV file for a spreadsheet: the parameters, the
// rows of the current sweep and the points of the resonance curve with the
// settled amplitude beside each. The layout is described in
// docs/data-export.md.
#pragma once

#include <string>

// UTF-8 with a byte order mark, ";" between fields, decimal comma, lines
// ended by CR LF: what a German spreadsheet opens by double-click.
std::string MeasuredDataCsv();

// A number as such a spreadsheet reads it: the shortest text that reads back
// as exactly the same double, with "," for the decimal point and "E" before
// an exponent. Infinite and undefined values give an empty field.
std::string SpreadsheetNumber(double value);
