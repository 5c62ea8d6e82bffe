// Reading a CSV file the way a German spreadsheet opens it by double-click:
// UTF-8 announced by a byte order mark, ";" between fields, "," as the
// decimal point. A field with a "." among its digits would be taken for a
// thousands separator there, so such a field is no number here either.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct GermanCsv {
    bool byteOrderMark = false;
    bool allLinesEndInCrLf = true;
    std::vector<std::vector<std::string>> rows;  // blank lines are empty rows

    // The first row whose first field is `title`, or -1.
    int FindRow(const std::string& title) const;
};

// What a spreadsheet's locale reads a CSV file with: the character between
// fields, the decimal mark, and whether a field may stand in double quotes
// ("" inside them for one quote). The German files quote nothing, so there
// a quote is just a character of its field.
struct CsvDialect {
    char separator;
    char decimalMark;
    bool quotedFields;
};
inline constexpr CsvDialect kGermanCsvDialect{';', ',', false};
inline constexpr CsvDialect kEnglishCsvDialect{',', '.', true};

// The byte order mark, CR LF and the rows of a file; false if it cannot be
// read.
bool ReadCsv(const std::string& path, const CsvDialect& dialect, GermanCsv& csv);

// The value a spreadsheet reads from a field: an optional "-", digits, an
// optional decimal mark with digits, an optional exponent "E+07"; nothing
// else. Empty when the field is no such number.
std::optional<double> CsvNumber(const std::string& field, const CsvDialect& dialect);

// False if the file cannot be read.
bool ReadGermanCsv(const std::string& path, GermanCsv& csv);

// The value of "-12,5", "3", "1E-07"; empty for anything else ("0.5", "").
std::optional<double> GermanNumber(const std::string& field);
