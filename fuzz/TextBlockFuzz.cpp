// The menu and information texts are read from a block of comma-separated
// items; a block of any shape must split without crashing, and no item may
// reach across a line end or hold more than the block.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/TextBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view block(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> items = ReadTextBlockItems(block);
    size_t characters = 0;
    for (const std::string& item : items) {
        if (item.find('\n') != std::string::npos) std::abort();
        characters += item.size();
    }
    if (characters > size) std::abort();
    // Every line gives at least one item, and a line of n characters at most
    // n + 1 items (one per comma, one more at its end).
    size_t lineEnds = 0;
    for (char c : block) lineEnds += c == '\n' ? 1 : 0;
    const size_t lines = lineEnds + ((size > 0 && block.back() != '\n') ? 1 : 0);
    if (items.size() < lines || items.size() > size + lines) std::abort();
    return 0;
}
