// The description's lines, from the program's texts.
#include "platform/widgets/Description.h"

#include "numbers/NumberText.h"
#include "platform/core/Core.h"
#include "platform/core/Fonts.h"
#include "platform/widgets/ModalDrawing.h"
#include "texts/Texts.h"

namespace {

// Turns texts made for the screen into lines to be read aloud and hands each to Describe. The
// public functions clean their pieces with SpokenText, directly or through JoinSpoken, and mostly
// set them into a translated pattern with FillText. Nothing is kept between calls.
constexpr std::string_view kListSeparator = ", ";

// Whether `text` begins with a lower-case letter (the German ones included).
bool StartsLowerCase(std::string_view text) {
    // The text is UTF-8, where the German letters take two bytes, so they are compared as prefixes
    // and not as single characters.
    if (text.empty()) return false;
    if (text[0] >= 'a' && text[0] <= 'z') return true;
    return text.starts_with("\u00e4") || text.starts_with("\u00f6") ||
           text.starts_with("\u00fc") || text.starts_with("\u00df");
}

// A word broken across two lines of a text ("Vor-" / "gänge") is read as one
// word when the lines are joined with a blank.
bool EndsInBrokenWord(std::string_view text) {
    // A hyphen after a blank is a dash and one after an apostrophe is quoted; neither marks a
    // broken word.
    return text.size() >= 2 && text.back() == '-' && text[text.size() - 2] != ' ' &&
           text[text.size() - 2] != '\'';
}

// Parts that are empty once cleaned are skipped before a separator is added, so none is doubled or
// left at an end. Only a blank separator mends words: "Vor-" and "gänge" give "Vorgänge", while
// "E-" and "Mail" stay apart because of the capital. In a comma list a final hyphen is kept.
std::string JoinSpoken(const std::vector<std::string>& parts, std::string_view separator) {
    std::string line;
    for (const std::string& part : parts) {
        const std::string spoken = SpokenText(part);
        if (spoken.empty()) continue;
        if (separator == " " && EndsInBrokenWord(line) && StartsLowerCase(spoken)) {
            line.pop_back();
        } else if (!line.empty()) {
            line += separator;
        }
        line += spoken;
    }
    return line;
}

}  // namespace

// Goes over the pattern once and does not search inserted values, so a value that itself contains
// "{1}" appears unchanged.
std::string FillText(TextId id, const std::vector<std::string>& values) {
    const std::string_view text = Text(id);
    std::string filled;
    for (size_t i = 0; i < text.size(); ++i) {
        // "{2}" takes values[1]; a marker without a value disappears, and a brace not forming a
        // marker is copied. Markers have a single digit, so nine values are the limit.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '1' &&
            text[i + 1] <= '9') {
            const auto n = static_cast<size_t>(text[i + 1] - '1');
            if (n < values.size()) filled += values[n];
            i += 2;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string SpokenText(std::string_view utf8) {
    std::string spoken;
    // A blank is only remembered and written before the next kept character, if there is text
    // already. That merges runs and trims both ends: " _File  │ Open " becomes "File Open".
    bool blank = false;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '_') continue;
        if (utf8.substr(i, 3) == "\u2502") {  // the menus' title bar
            // The bar is three bytes in UTF-8; the loop's own step passes the third.
            i += 2;
            blank = true;
            continue;
        }
        if (c == ' ' || c == '\t') {
            blank = true;
            continue;
        }
        if (blank && !spoken.empty()) spoken += ' ';
        blank = false;
        spoken += c;
    }
    return spoken;
}

void DescribeChoiceList(std::string_view text) {
    std::vector<std::string> entries = SplitSegments(text);
    const std::string title = SpokenText(entries.front());
    entries.erase(entries.begin());
    Describe(FillText(TextId::DescribeList, {title, JoinSpoken(entries, kListSeparator)}));
}

void DescribeHighlight(std::string_view utf8) {
    Describe(FillText(TextId::DescribeHighlight, {SpokenText(utf8)}));
}

void DescribeMenu(std::string_view title, const std::vector<std::string>& items) {
    Describe(FillText(TextId::DescribeMenu, {SpokenText(title), JoinSpoken(items, kListSeparator)}));
}

void DescribeAlert(std::string_view message, std::string_view buttons) {
    // Message lines are joined with a blank, which lets JoinSpoken mend words broken at a line
    // end; the buttons are read as a list.
    std::string lines = JoinSpoken(SplitSegments(message), " ");
    Describe(FillText(TextId::DescribeAlert,
                      {lines, JoinSpoken(SplitSegments(buttons), kListSeparator)}));
}

void DescribePrompt(std::string_view prompt, std::string_view defaultText) {
    Describe(FillText(TextId::DescribePrompt, {SpokenText(prompt), std::string(defaultText)}));
}

void DescribeEntered(std::string_view typed, std::string_view defaultText) {
    // Typed text is in code page 437 and must become UTF-8 before it is cleaned. Input of nothing
    // but blanks or underscores cleans to an empty text and is described as the default.
    const std::string spoken = SpokenText(Utf8FromCp437(typed));
    if (spoken.empty()) {
        Describe(FillText(TextId::DescribeDefaultTaken, {std::string(defaultText)}));
    } else {
        Describe(FillText(TextId::DescribeTyped, {spoken}));
    }
}

void DescribeTexts(const std::vector<std::string>& texts) { Describe(JoinSpoken(texts, " ")); }

void DescribeSweepStart(std::string_view kindName) {
    Describe(FillText(TextId::DescribeSweep, {SpokenText(kindName)}));
}

void DescribeResonancePoint(std::string_view exciterReadout, double amplitude) {
    Describe(FillText(TextId::DescribeResonancePoint,
                      {SpokenText(exciterReadout), FormatNumber(amplitude, "#.###")}));
}
