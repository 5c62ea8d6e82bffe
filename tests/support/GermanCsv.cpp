/*
 * Loads a whole CSV file into rows of text fields, noting on the way whether it has a byte order
 * mark and CR LF ends. ReadCsv cuts the text into lines and SplitLine cuts each line by the
 * dialect. Fields stay text; CsvNumber converts one only when asked, by the same dialect.
 */
#include "support/GermanCsv.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

// One line's fields, split at the dialect's separator; where the dialect
// quotes, quotes around a field are taken off and "" inside them stands for
// one quote.
std::vector<std::string> SplitLine(const std::string& line, const CsvDialect& dialect) {
    std::vector<std::string> fields;
    // A blank line gives a row with no fields, not one empty field, so FindRow must test for empty
    // before it looks at field 0.
    if (line.empty()) return fields;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Must come before the closing-quote test: in "a""b" the second quote has a quote
            // after it, so one is kept and both are skipped, giving a"b.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && dialect.quotedFields) {
            quoted = true;
        } else if (c == dialect.separator) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no separator after it; "a;b;" thus gives three fields, the last one
    // empty.
    fields.push_back(field);
    return fields;
}

}  // namespace

int GermanCsv::FindRow(const std::string& title) const {
    for (size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].empty() && rows[i][0] == title) return static_cast<int>(i);
    return -1;
}

bool ReadCsv(const std::string& path, const CsvDialect& dialect, GermanCsv& csv) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // Clears what an earlier read left, but only once the file has opened; on failure the caller's
    // record stays as it was.
    csv = GermanCsv{};
    const std::string bom = "\xEF\xBB\xBF";
    if (text.compare(0, bom.size(), bom) == 0) {
        csv.byteOrderMark = true;
        text.erase(0, bom.size());
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a line feed counts as not ending in CR LF, even if it ends in a CR.
        if (end == std::string::npos) {
            csv.allLinesEndInCrLf = false;
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        } else {
            csv.allLinesEndInCrLf = false;
        }
        csv.rows.push_back(SplitLine(line, dialect));
        // After a final line feed this equals the text's size, so no extra blank row is added.
        start = end + 1;
    }
    return true;
}

std::optional<double> CsvNumber(const std::string& field, const CsvDialect& dialect) {
    static const std::regex withComma("-?[0-9]+(,[0-9]+)?(E[+-]?[0-9]+)?");
    static const std::regex withPoint("-?[0-9]+(\\.[0-9]+)?(E[+-]?[0-9]+)?");
    // The whole field must match, so "3 " and "1e5" with a small e are refused; strtod alone would
    // accept both.
    if (!std::regex_match(field, dialect.decimalMark == ',' ? withComma : withPoint))
        return std::nullopt;
    std::string c = field;
    for (char& ch : c)
        if (ch == dialect.decimalMark) ch = '.';
    return std::strtod(c.c_str(), nullptr);
}

bool ReadGermanCsv(const std::string& path, GermanCsv& csv) {
    return ReadCsv(path, kGermanCsvDialect, csv);
}

std::optional<double> GermanNumber(const std::string& field) {
    return CsvNumber(field, kGermanCsvDialect);
}
