// The screen texts: one table per language keyed by TextId. The program asks
// for the text in the language chosen at start; the checks walk the tables.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "texts/Language.h"
#include "texts/TextId.h"

struct TextEntry {
    TextId id;
    std::string_view text;  // UTF-8; drawn in code page 437
};

// The text of `id` in the current language.
std::string_view Text(TextId id);
// The same as a string, to be joined with numbers, units and other texts.
std::string TextString(TextId id);
std::string_view TextIn(Language language, TextId id);

// A language's whole table, for the checks.
std::span<const TextEntry> TextTable(Language language);

// Every language with a table.
inline constexpr Language kLanguages[] = {Language::German, Language::English};
