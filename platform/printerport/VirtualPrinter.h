// A dot-matrix printer on paper, in software: interprets the ESC/P byte
// stream of a printout as an 8-pin or 24-pin printer puts it on paper, at
// 360 dots per inch, and writes the page as a PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Renders the bytes into a PNG page as the printer model `pins` prints them
// (as PrintOnPage); false if the file could not be written.
bool RenderPrintout(const std::vector<uint8_t>& bytes, const std::string& pngPath, int pins = 0);
