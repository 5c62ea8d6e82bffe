// The page's side of a lesson's settings: the parameters of its address, a
// notice on the page for values that were not taken, and the address of the
// current settings for the page's Link and language buttons.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Every name=value pair of the page's address, in order, decoded; a name or
// value may hold any character (a NUL, control characters).
std::vector<std::pair<std::string, std::string>> WebUrlParameters();
// What the user wrote in the address, as the notice shows it: a control
// character as the address writes it (%00, %1B), and cut with an ellipsis
// after kShownSettingLength characters, so that a value of a megabyte
// leaves the notice readable.
inline constexpr size_t kShownSettingLength = 60;
std::string WebShownSettingText(const std::string& written);
// Shows the lines beside the picture (nothing for no lines).
void WebShowSettingsNotice(const std::vector<std::string>& lines);
// The function that writes the current settings as an address's query; the
// page's buttons call it through Module.resonanzSettingsQuery().
void SetWebSettingsQuerySource(std::string (*source)());
