// Reading a CSV file as a spreadsheet in an English locale reads it: ","
// between fields, a field in double quotes may hold a ",", "." as the
// decimal point. A field with a "," among its digits is no number there.
#pragma once

#include <optional>
#include <string>

#include "support/GermanCsv.h"

// Same record as the German reader: the byte order mark, CR LF, the rows.
bool ReadEnglishCsv(const std::string& path, GermanCsv& csv);

// The value of "-12.5", "3", "1E-07"; empty for anything else ("0,5", "").
std::optional<double> EnglishNumber(const std::string& field);
