// Quoting what a user wrote in a message on a terminal.
#pragma once

#include <string>
#include <string_view>

// `text` with every control character (below 0x20, and DEL) written as
// \xNN: a NUL would vanish, an ESC, CR or BEL would move the cursor, clear
// the line or ring, instead of showing what was given.
std::string VisibleText(std::string_view text);
