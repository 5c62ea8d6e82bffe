// The page's side of a lesson's settings (see WebSettings.h).
#include "platform/web/WebSettings.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

namespace {

std::string (*gQuerySource)() = nullptr;

// clang-format off
// The address's pairs one string at a time, by index: the name (`which` 0) or
// the value (`which` 1) of pair `index` as UTF-8 in a malloc'ed buffer, its length in
// *length. A decoded value may hold any character, a NUL too, so both go
// over with their lengths and no separator is put between them.
EM_JS(int, resonanz_url_pair_count, (), {
    return Array.from(new URLSearchParams(location.search)).length;
});

EM_JS(char*, resonanz_url_pair_text, (int index, int which, int* length), {
    const pair = Array.from(new URLSearchParams(location.search))[index];
    const text = pair ? pair[which] : "";
    const size = lengthBytesUTF8(text);
    const buffer = _malloc(size + 1);
    if (!buffer) return 0;
    stringToUTF8(text, buffer, size + 1);
    HEAP32[length >> 2] = size;
    return buffer;
});

EM_JS(void, resonanz_show_settings_notice, (const char* text), {
    const notice = document.getElementById("settings-notice");
    if (!notice) return;
    notice.textContent = "";
    // Read, it can go, and the help has its room again.
    const close = document.createElement("button");
    const texts = window.resonanzPageTexts;
    close.type = "button";
    close.id = "settings-notice-close";
    close.textContent = "\u00D7";
    close.title = texts ? texts.texts[texts.language].closeNotice : "OK";
    close.setAttribute("aria-label", close.title);
    close.addEventListener("click", () => {
        notice.hidden = true;
        document.getElementById("screen").focus({ preventScroll: true });
    });
    notice.appendChild(close);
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

namespace {

std::string UrlPairText(int index, int which) {
    int length = 0;
    char* bytes = resonanz_url_pair_text(index, which, &length);
    if (bytes == nullptr) return {};
    std::string text(bytes, static_cast<size_t>(length));
    std::free(bytes);
    return text;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> WebUrlParameters() {
    std::vector<std::pair<std::string, std::string>> pairs;
    const int count = resonanz_url_pair_count();
    for (int i = 0; i < count; ++i) pairs.emplace_back(UrlPairText(i, 0), UrlPairText(i, 1));
    return pairs;
}

std::string WebShownSettingText(const std::string& written) {
    std::string shown;
    size_t characters = 0;
    for (size_t i = 0; i < written.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(written[i]);
        // A character begins at every byte but a UTF-8 continuation byte.
        if ((c & 0xC0) != 0x80 && characters++ == kShownSettingLength) {
            shown += "\xE2\x80\xA6";  // …
            break;
        }
        if (c < 0x20 || c == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            shown += '%';
            shown += kHex[c >> 4];
            shown += kHex[c & 0xF];
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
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
