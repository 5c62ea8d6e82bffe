// The measured data as a CSV file for a spreadsheet: the parameters, the
// rows of the current sweep and the points of the resonance curve with the
// settled amplitude beside each. The layout is described in
// docs/data-export.md.
#pragma once

#include <optional>
#include <string>

#include "model/ModelRecords.h"

// The number format of the file. German: ";" between fields and a decimal
// comma, what a German spreadsheet opens by double-click. International: ","
// between fields and a decimal point. Both are UTF-8 with a byte order mark
// and lines ended by CR LF.
enum class CsvFormat { German, International };

// The format chosen at start (the lesson keeps the choice); without a choice
// the language's: German for German, the international format for every
// other language.
CsvFormat CurrentCsvFormat(std::optional<CsvFormat> chosen);

// The lesson's parameters and measured data as the file, in the chosen
// format, or the language's without a choice.
std::string MeasuredDataCsv(const ModelRecords& model, std::optional<CsvFormat> chosen);

// A number as such a spreadsheet reads it: the shortest text that reads back
// as exactly the same double, with "," for the decimal point and "E" before
// an exponent. Infinite and undefined values give an empty field.
std::string SpreadsheetNumber(double value);
std::string SpreadsheetNumber(double value, CsvFormat format);

// An exciter frequency: on the 0.001 Hz grid the program steps on, the grid
// value (0.16, not the 0.16000000000000011 that steps of 0.001 add up to);
// off the grid, as typed, the number itself.
double FrequencyOnGrid(double hertz);
