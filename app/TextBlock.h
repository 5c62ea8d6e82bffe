// The built-in text block of a language, read as a list of items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits the block into items (commas separate; quoted items; a comma at the
// end of a line yields an empty item).
std::vector<std::string> ReadTextBlockItems(std::string_view block);
