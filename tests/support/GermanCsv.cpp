#include "support/GermanCsv.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

int GermanCsv::FindRow(const std::string& title) const {
    for (size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].empty() && rows[i][0] == title) return static_cast<int>(i);
    return -1;
}

bool ReadGermanCsv(const std::string& path, GermanCsv& csv) {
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
        std::vector<std::string> fields;
        if (!line.empty()) {
            size_t from = 0;
            for (;;) {
                const size_t semicolon = line.find(';', from);
                fields.push_back(line.substr(from, semicolon - from));
                if (semicolon == std::string::npos) break;
                from = semicolon + 1;
            }
        }
        csv.rows.push_back(std::move(fields));
        start = end + 1;
    }
    return true;
}

std::optional<double> GermanNumber(const std::string& field) {
    static const std::regex number("-?[0-9]+(,[0-9]+)?(E[+-]?[0-9]+)?");
    if (!std::regex_match(field, number)) return std::nullopt;
    std::string c = field;
    for (char& ch : c)
        if (ch == ',') ch = '.';
    return std::strtod(c.c_str(), nullptr);
}
