// The page's side of a lesson's settings: the parameters of its address, a
// notice on the page for values that were not taken, and the address of the
// current settings for the page's Link and language buttons.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Every name=value pair of the page's address, in order, decoded.
std::vector<std::pair<std::string, std::string>> WebUrlParameters();
// Shows the lines beside the picture (nothing for no lines).
void WebShowSettingsNotice(const std::vector<std::string>& lines);
// The function that writes the current settings as an address's query; the
// page's buttons call it through Module.resonanzSettingsQuery().
void SetWebSettingsQuerySource(std::string (*source)());
