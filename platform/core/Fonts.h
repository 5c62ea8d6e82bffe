// The VGA console fonts (8x8, 8x14, 8x16) as code page 437 glyph tables,
// generated at build time from Debian's console fonts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Rows of one glyph, one byte per row, bit 7 the leftmost pixel.
// charHeight is 8, 14 or 16.
const uint8_t* GlyphRows(int charHeight, uint8_t cp437Code);

// UTF-8 text to code page 437 bytes; characters without a code page 437
// glyph become '?'. Bytes that are not valid UTF-8 are taken as code page
// 437 codes themselves.
std::string Cp437FromUtf8(std::string_view utf8);
// Code page 437 bytes to UTF-8.
std::string Utf8FromCp437(std::string_view cp437);
// Number of characters (code points) of a UTF-8 text.
int TextLength(std::string_view utf8);
