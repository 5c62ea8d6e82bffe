#include "texts/Texts.h"

#include <cstddef>

std::span<const TextEntry> GermanTexts();
std::span<const TextEntry> EnglishTexts();

std::span<const TextEntry> TextTable(Language language) {
    switch (language) {
    case Language::English:
        return EnglishTexts();
    case Language::German:
        break;
    }
    return GermanTexts();
}

std::string_view TextIn(Language language, TextId id) {
    const std::span<const TextEntry> table = TextTable(language);
    const auto index = static_cast<std::size_t>(id);
    // The tables stand in id order; a table out of order is still read right.
    if (index < table.size() && table[index].id == id) return table[index].text;
    for (const TextEntry& entry : table)
        if (entry.id == id) return entry.text;
    // A text the table lacks (the table check fails on it) shows in German.
    return language == Language::German ? std::string_view{} : TextIn(Language::German, id);
}

std::string_view Text(TextId id) { return TextIn(CurrentLanguage(), id); }

std::string TextString(TextId id) { return std::string(Text(id)); }
