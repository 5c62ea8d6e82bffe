// The page's side of a lesson's settings (see WebSettings.h).
#include "platform/web/WebSettings.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

namespace {

std::string (*gQuerySource)() = nullptr;

// clang-format off
// The pairs as "name\x1Fvalue\x1E..." (two separators no address holds
// decoded, since they are control characters the page never puts there).
EM_JS(char*, resonanz_url_pairs, (), {
    const unit = String.fromCharCode(31), record = String.fromCharCode(30);
    let text = "";
    new URLSearchParams(location.search).forEach(function (value, name) {
        text += name + unit + value + record;
    });
    const size = lengthBytesUTF8(text) + 1;
    const buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
});

EM_JS(void, resonanz_show_settings_notice, (const char* text), {
    const notice = document.getElementById("settings-notice");
    if (!notice) return;
    notice.textContent = "";
    for (const line of UTF8ToString(text).split(String.fromCharCode(10))) {
        const p = document.createElement("p");
        p.textContent = line;
        notice.appendChild(p);
    }
    notice.hidden = false;
});

EM_JS(void, resonanz_install_settings_query, (), {
    Module.resonanzSettingsQuery = () => {
        const pointer = _resonanz_settings_query();
        if (!pointer) return null;
        const text = UTF8ToString(pointer);
        _free(pointer);
        return text;
    };
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE char* resonanz_settings_query() {
    if (gQuerySource == nullptr) return nullptr;
    const std::string text = gQuerySource();
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

std::vector<std::pair<std::string, std::string>> WebUrlParameters() {
    char* raw = resonanz_url_pairs();
    std::vector<std::pair<std::string, std::string>> pairs;
    if (raw == nullptr) return pairs;
    const std::string text = raw;
    std::free(raw);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\x1E', start);
        const std::string pair = text.substr(start, end - start);
        const size_t split = pair.find('\x1F');
        pairs.emplace_back(pair.substr(0, split), pair.substr(split + 1));
        start = end + 1;
    }
    return pairs;
}

void WebShowSettingsNotice(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    resonanz_show_settings_notice(text.c_str());
}

void SetWebSettingsQuerySource(std::string (*source)()) {
    gQuerySource = source;
    resonanz_install_settings_query();
}
