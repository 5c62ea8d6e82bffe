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

// False if the file cannot be read.
bool ReadGermanCsv(const std::string& path, GermanCsv& csv);

// The value a German spreadsheet reads from a field: an optional "-",
// digits, an optional "," with digits, an optional exponent "E+07"; nothing
// else. Empty when the field is no such number.
std::optional<double> GermanNumber(const std::string& field);
