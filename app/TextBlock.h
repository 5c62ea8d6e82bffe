// The built-in text block of a language, read as a list of items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The block's markers: "ende" ends each of the two menu sets (the long one,
// then the short one); "*" ends each menu within a set, and the information
// text after the sets.
inline constexpr std::string_view kSetEnd = "ende";
inline constexpr std::string_view kPartEnd = "*";

// Splits the block into items (commas separate; quoted items; a comma at the
// end of a line yields an empty item).
std::vector<std::string> ReadTextBlockItems(std::string_view block);
