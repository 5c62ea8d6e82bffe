// Conversions between the program's UTF-8 texts and code page 437.
#include <array>
#include <cstdint>

#include "platform/core/Cp437Table.h"
#include "platform/core/Fonts.h"

namespace {

// Decodes the character at text[at]; returns its length in bytes, or 0 when
// the bytes there are not valid UTF-8 (overlong forms and surrogates
// included).
size_t DecodeUtf8(std::string_view text, size_t at, char32_t& out) {
    const auto byte = [&](size_t i) { return uint8_t(text[at + i]); };
    const uint8_t lead = byte(0);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    size_t length;
    char32_t c;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        c = c << 6 | (byte(i) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    out = c;
    return length;
}

// Code page 437 code of a character above ASCII, or '?'.
char CodeOf(char32_t c) {
    for (int code = 0x80; code < 256; ++code)
        if (kCp437ToUnicode[code] == c) return char(code);
    for (int code = 0x01; code < 0x20; ++code)
        if (kCp437ToUnicode[code] == c) return char(code);
    if (c == kCp437ToUnicode[0x7F]) return char(0x7F);
    return '?';
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

// ASCII passes through unchanged (control bytes such as "\r" stay controls).
std::string Cp437FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        char32_t c = 0;
        size_t length = DecodeUtf8(utf8, at, c);
        if (length == 0) {  // not UTF-8: the byte is a code page 437 code
            out += utf8[at];
            ++at;
            continue;
        }
        out += c < 0x80 ? char(c) : CodeOf(c);
        at += length;
    }
    return out;
}

// Bytes below 80h are ASCII (control bytes stay controls); the others become
// the characters their glyphs show.
std::string Utf8FromCp437(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size() * 2);
    for (char ch : cp437) {
        uint8_t code = uint8_t(ch);
        AppendUtf8(out, code < 0x80 ? char32_t(code) : kCp437ToUnicode[code]);
    }
    return out;
}

// Counted as the conversion counts them: a byte that is not UTF-8 is one
// character.
int TextLength(std::string_view utf8) {
    int count = 0;
    for (size_t at = 0; at < utf8.size(); ++count) {
        char32_t c = 0;
        size_t length = DecodeUtf8(utf8, at, c);
        at += length == 0 ? 1 : length;
    }
    return count;
}
