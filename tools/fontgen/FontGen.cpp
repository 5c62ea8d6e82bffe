// fontgen: turns the VGA console fonts into code page 437 glyph tables.
//
//   fontgen OUTPUT.cpp FONT.psf.gz...
//
// Reads PSF1 and PSF2 fonts (gzip-compressed) with their Unicode tables and
// writes, for every font height found (8, 14, 16), a table of 256 glyphs in
// code page 437 order, plus GlyphRows(). Each code takes the glyph whose
// Unicode table lists that code's character; where the font lacks it, a few
// codes have a look-alike character to try, and then the same character is
// taken from one of the other fonts, scaled to this height (the 8x16 font has
// no card suits, the 8x8 and 8x14 fonts no infinity sign). A code that no font
// has stops the build with a message naming the code and the character: a
// silently wrong glyph on screen would be worse.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../platform/core/Cp437Table.h"

namespace {

struct Font {
    std::string file;
    int height = 0;
    int glyphCount = 0;
    int bytesPerRow = 1;
    std::vector<uint8_t> glyphData;             // glyphCount * height * bytesPerRow
    std::map<char32_t, int> glyphOfCharacter;   // from the Unicode table
};

// Characters to try when a font has no glyph for a code's own character.
struct LookAlike {
    int code;
    char32_t character;
};
constexpr LookAlike kLookAlikes[] = {
    {0x10, 0x25B6},  // right-pointing triangle
    {0x11, 0x25C0},  // left-pointing triangle
    {0xE1, 0x03B2},  // Greek beta for the sharp s
    {0xE6, 0x03BC},  // Greek mu for the micro sign
    {0xEA, 0x2126},  // ohm sign
    {0xED, 0x03D5},  // phi symbol
    {0xEE, 0x2208},  // element of
    {0xFF, 0x0020},  // plain blank for the non-breaking space
};

std::vector<uint8_t> ReadGzipFile(const std::string& path) {
    gzFile in = gzopen(path.c_str(), "rb");
    if (in == nullptr) throw std::runtime_error("cannot open " + path);
    std::vector<uint8_t> data;
    std::array<uint8_t, 16384> buffer{};
    for (;;) {
        int n = gzread(in, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (n < 0) {
            gzclose(in);
            throw std::runtime_error("cannot decompress " + path);
        }
        if (n == 0) break;
        data.insert(data.end(), buffer.begin(), buffer.begin() + n);
    }
    gzclose(in);
    return data;
}

uint32_t ReadLe32(const std::vector<uint8_t>& d, size_t at) {
    return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 |
           uint32_t(d[at + 3]) << 24;
}

void Require(bool ok, const std::string& file, const char* what) {
    if (!ok) throw std::runtime_error(file + ": " + what);
}

// PSF1: 2 magic bytes 36h 04h, mode, bytes per glyph (= height, 8 wide).
// Mode bit 0: 512 glyphs; bits 1 and 2: a Unicode table follows the glyphs,
// per glyph 16-bit values ended by FFFFh, FFFEh starting character sequences.
void ParsePsf1(Font& font, const std::vector<uint8_t>& d) {
    Require(d.size() >= 4, font.file, "truncated PSF1 header");
    int mode = d[2];
    font.height = d[3];
    font.glyphCount = (mode & 0x01) ? 512 : 256;
    font.bytesPerRow = 1;
    size_t glyphBytes = size_t(font.glyphCount) * size_t(font.height);
    Require(d.size() >= 4 + glyphBytes, font.file, "truncated PSF1 glyphs");
    font.glyphData.assign(d.begin() + 4, d.begin() + 4 + long(glyphBytes));
    Require((mode & 0x06) != 0, font.file, "PSF1 font without a Unicode table");
    size_t at = 4 + glyphBytes;
    for (int glyph = 0; glyph < font.glyphCount; ++glyph) {
        bool inSequence = false;
        for (;;) {
            Require(at + 2 <= d.size(), font.file, "truncated PSF1 Unicode table");
            unsigned value = d[at] | unsigned(d[at + 1]) << 8;
            at += 2;
            if (value == 0xFFFF) break;
            if (value == 0xFFFE) {
                inSequence = true;
                continue;
            }
            if (!inSequence) font.glyphOfCharacter.emplace(char32_t(value), glyph);
        }
    }
}

// Decodes one UTF-8 character of the PSF2 table; returns false at a byte
// that does not start a valid character (it is then skipped).
bool DecodeUtf8(const std::vector<uint8_t>& d, size_t& at, size_t end, char32_t& out) {
    uint8_t lead = d[at];
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2
              : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || at + size_t(extra) >= end) {
        ++at;
        return false;
    }
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        uint8_t b = d[at + size_t(i)];
        if ((b & 0xC0) != 0x80) {
            ++at;
            return false;
        }
        c = c << 6 | (b & 0x3F);
    }
    at += size_t(extra) + 1;
    out = c;
    return true;
}

// PSF2: magic 72h B5h 4Ah 86h, then little-endian version, header size,
// flags (bit 0: Unicode table), glyph count, bytes per glyph, height, width.
// The Unicode table lists per glyph UTF-8 characters ended by FFh, FEh
// starting character sequences.
void ParsePsf2(Font& font, const std::vector<uint8_t>& d) {
    Require(d.size() >= 32, font.file, "truncated PSF2 header");
    uint32_t headerSize = ReadLe32(d, 8);
    uint32_t flags = ReadLe32(d, 12);
    uint32_t count = ReadLe32(d, 16);
    uint32_t bytesPerGlyph = ReadLe32(d, 20);
    uint32_t height = ReadLe32(d, 24);
    uint32_t width = ReadLe32(d, 28);
    Require(count > 0 && count <= 65536 && height > 0 && height <= 64 && width > 0 && width <= 64,
            font.file, "implausible PSF2 header");
    font.height = int(height);
    font.glyphCount = int(count);
    font.bytesPerRow = int((width + 7) / 8);
    Require(bytesPerGlyph == height * uint32_t(font.bytesPerRow), font.file,
            "PSF2 glyph size does not match its width and height");
    if (width > 8) std::fprintf(stderr, "fontgen: %s is %u pixels wide; only the left 8 are used\n",
                                font.file.c_str(), width);
    size_t glyphBytes = size_t(count) * bytesPerGlyph;
    Require(d.size() >= headerSize + glyphBytes, font.file, "truncated PSF2 glyphs");
    font.glyphData.assign(d.begin() + headerSize, d.begin() + long(headerSize + glyphBytes));
    Require((flags & 1) != 0, font.file, "PSF2 font without a Unicode table");
    size_t at = headerSize + glyphBytes;
    for (int glyph = 0; glyph < font.glyphCount && at < d.size(); ++glyph) {
        bool inSequence = false;
        while (at < d.size() && d[at] != 0xFF) {
            if (d[at] == 0xFE) {
                inSequence = true;
                ++at;
                continue;
            }
            char32_t c = 0;
            if (DecodeUtf8(d, at, d.size(), c) && !inSequence) font.glyphOfCharacter.emplace(c, glyph);
        }
        ++at;  // the FFh ending this glyph's entry
    }
}

Font ReadFont(const std::string& path) {
    Font font;
    font.file = path;
    std::vector<uint8_t> d = ReadGzipFile(path);
    if (d.size() >= 2 && d[0] == 0x36 && d[1] == 0x04) {
        ParsePsf1(font, d);
    } else if (d.size() >= 4 && d[0] == 0x72 && d[1] == 0xB5 && d[2] == 0x4A && d[3] == 0x86) {
        ParsePsf2(font, d);
    } else {
        throw std::runtime_error(path + ": not a PSF1 or PSF2 font");
    }
    return font;
}

// The glyph of a code in one font, or -1: its own character first, then a
// look-alike.
int FindGlyph(const Font& font, int code) {
    auto it = font.glyphOfCharacter.find(kCp437ToUnicode[code]);
    if (it != font.glyphOfCharacter.end()) return it->second;
    for (const LookAlike& alt : kLookAlikes) {
        if (alt.code != code) continue;
        auto a = font.glyphOfCharacter.find(alt.character);
        if (a != font.glyphOfCharacter.end()) return a->second;
    }
    return -1;
}

// One glyph's rows brought to another height: each target row is the OR of
// the source rows it covers, so that thin strokes survive a reduction.
void ScaleGlyph(const Font& from, int glyph, int height, uint8_t* out) {
    size_t base = size_t(glyph) * size_t(from.height) * size_t(from.bytesPerRow);
    for (int t = 0; t < height; ++t) {
        int first = t * from.height / height;
        int last = std::max(first, (t + 1) * from.height / height - 1);
        uint8_t row = 0;
        for (int r = first; r <= last; ++r) row |= from.glyphData[base + size_t(r) * size_t(from.bytesPerRow)];
        out[t] = row;
    }
}

// The 256 glyphs of fonts[which] in code page 437 order, one byte per row.
// The fonts differ in their coverage of code page 437; a code that this font
// lacks is taken from the font of the nearest height that has it, scaled.
std::vector<uint8_t> Cp437Glyphs(const std::vector<Font>& fonts, size_t which) {
    const Font& font = fonts[which];
    std::vector<uint8_t> rows(size_t(256) * size_t(font.height), 0);
    std::string borrowed;
    bool complete = true;
    for (int code = 1; code < 256; ++code) {  // code 0 stays blank
        uint8_t* out = rows.data() + size_t(code) * size_t(font.height);
        int glyph = FindGlyph(font, code);
        if (glyph >= 0) {
            ScaleGlyph(font, glyph, font.height, out);
            continue;
        }
        const Font* donor = nullptr;
        int donorGlyph = -1;
        for (const Font& other : fonts) {
            int g = FindGlyph(other, code);
            if (g < 0 || &other == &font) continue;
            if (donor == nullptr ||
                std::abs(other.height - font.height) < std::abs(donor->height - font.height)) {
                donor = &other;
                donorGlyph = g;
            }
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, " %02Xh", code);
        if (donor == nullptr) {
            std::fprintf(stderr, "fontgen: no font has a glyph for code page 437 code %02Xh (U+%04X)\n",
                         code, unsigned(kCp437ToUnicode[code]));
            complete = false;
            continue;
        }
        ScaleGlyph(*donor, donorGlyph, font.height, out);
        borrowed += hex;
    }
    if (!complete) throw std::runtime_error("code page 437 is not complete in " + font.file);
    if (!borrowed.empty())
        std::fprintf(stderr, "fontgen: %s: taken from another font and scaled:%s\n", font.file.c_str(),
                     borrowed.c_str());
    return rows;
}

void WriteTable(std::ostream& out, int height, const std::vector<uint8_t>& rows) {
    out << "static const uint8_t kGlyphs" << height << "[256 * " << height << "] = {\n";
    char hex[8];
    for (int code = 0; code < 256; ++code) {
        out << "   ";
        for (int r = 0; r < height; ++r) {
            std::snprintf(hex, sizeof hex, " 0x%02X,", rows[size_t(code * height + r)]);
            out << hex;
        }
        std::snprintf(hex, sizeof hex, "%02X", code);
        out << "  // " << hex << "h\n";
    }
    out << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: fontgen OUTPUT.cpp FONT.psf.gz...\n");
        return 2;
    }
    try {
        std::vector<Font> fonts;
        for (int i = 2; i < argc; ++i) {
            fonts.push_back(ReadFont(argv[i]));
            const Font& font = fonts.back();
            if (font.height != 8 && font.height != 14 && font.height != 16)
                throw std::runtime_error(font.file + ": height " + std::to_string(font.height) +
                                         " is not 8, 14 or 16");
        }
        std::map<int, std::vector<uint8_t>> tables;
        for (size_t i = 0; i < fonts.size(); ++i) tables[fonts[i].height] = Cp437Glyphs(fonts, i);
        for (int h : {8, 14, 16})
            if (!tables.count(h)) throw std::runtime_error("no font of height " + std::to_string(h));

        std::ostringstream out;
        out << "// Generated by fontgen from the VGA console fonts; do not edit.\n"
               "#include \"platform/core/Fonts.h\"\n\n"
               "namespace {\n\n";
        for (auto& [height, rows] : tables) WriteTable(out, height, rows);
        out << "}  // namespace\n\n"
               "const uint8_t* GlyphRows(int charHeight, uint8_t cp437Code) {\n"
               "    if (charHeight == 16) return kGlyphs16 + cp437Code * 16;\n"
               "    if (charHeight == 14) return kGlyphs14 + cp437Code * 14;\n"
               "    return kGlyphs8 + cp437Code * 8;\n"
               "}\n";
        std::ofstream file(argv[1], std::ios::binary);
        file << out.str();
        if (!file) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fontgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
