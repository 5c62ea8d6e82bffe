// Reading the built-in text block: the menus' texts, the title screen's
// and the information text, one item after the other.
#include "app/TextBlock.h"

namespace {

// Reads one item from `line` at `pos`; leaves `pos` on the separating comma
// or at the line end.
std::string ReadItem(std::string_view line, size_t& pos) {
    if (pos < line.size() && line[pos] == '"') {
        for (size_t j = pos + 1; j < line.size(); ++j) {
            if (line[j] == '"' && (j + 1 == line.size() || line[j + 1] == ',')) {
                std::string item(line.substr(pos + 1, j - pos - 1));
                pos = j + 1;
                return item;
            }
        }
        std::string item(line.substr(pos + 1));
        pos = line.size();
        return item;
    }
    const size_t comma = line.find(',', pos);
    const size_t end = comma == std::string_view::npos ? line.size() : comma;
    std::string item(line.substr(pos, end - pos));
    pos = end;
    return item;
}

void AppendLineItems(std::string_view line, std::vector<std::string>& items) {
    size_t pos = 0;
    for (;;) {
        items.push_back(ReadItem(line, pos));
        if (pos >= line.size()) return;
        ++pos;  // the comma
        if (pos == line.size()) {
            items.emplace_back();
            return;
        }
    }
}

}  // namespace

std::vector<std::string> ReadTextBlockItems(std::string_view block) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start < block.size()) {
        size_t end = block.find('\n', start);
        if (end == std::string_view::npos) end = block.size();
        std::string_view line = block.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        AppendLineItems(line, items);
        start = end + 1;
    }
    return items;
}
