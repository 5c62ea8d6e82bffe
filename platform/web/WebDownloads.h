// Saving from the page, outside the program's own course (the window's
// Ctrl+S and F12): the measured data as messdaten-001.csv, ... and the screen
// as bildschirm-001.png, ... (data-001.csv and screen-001.png with English
// screens) offered as downloads, counted from 1 each time
// the page is opened. The page title names the file for a few seconds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void OfferMeasuredData();
void OfferScreenPicture();

// Chromium lets a page hand the user about ten downloads a second and drops
// the others without a word; so downloads go out at most one per
// kDownloadSpacing milliseconds. Whether the next may go out now.
inline constexpr double kDownloadSpacing = 150;
bool DownloadTurnNow();

// Offers `bytes` as <stem>-NNN.<extension>, NNN one past `count`, which
// counts on, and names it in the page title once it is handed to the
// browser (after waiting for its turn, see DownloadTurnNow); when the file could not be
// made (`made` false) the title says so and the number stays free; returns
// `made`.
bool OfferNumberedDownload(const std::string& what, const std::string& stem, int& count,
                           const std::string& extension, const std::vector<uint8_t>& bytes,
                           bool made, const std::string& mimeType);
