#include "support/EnglishCsv.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

// One line's fields; quotes around a field are taken off, "" inside them
// stands for one quote.
std::vector<std::string> SplitLine(const std::string& line) {
    std::vector<std::string> fields;
    if (line.empty()) return fields;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

}  // namespace

bool ReadEnglishCsv(const std::string& path, GermanCsv& csv) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    csv = GermanCsv{};
    const std::string bom = "\xEF\xBB\xBF";
    if (text.compare(0, bom.size(), bom) == 0) {
        csv.byteOrderMark = true;
        text.erase(0, bom.size());
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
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
        csv.rows.push_back(SplitLine(line));
        start = end + 1;
    }
    return true;
}

std::optional<double> EnglishNumber(const std::string& field) {
    static const std::regex number("-?[0-9]+(\\.[0-9]+)?(E[+-]?[0-9]+)?");
    if (!std::regex_match(field, number)) return std::nullopt;
    return std::strtod(field.c_str(), nullptr);
}
