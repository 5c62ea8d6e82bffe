// The text tables: every id in every language, the lists' hot keys, and
// English texts that fit where the German ones stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "texts/Texts.h"

namespace {

const char* Name(Language language) { return language == Language::German ? "German" : "English"; }

std::vector<std::string_view> Segments(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t bar = text.find('|');
        parts.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos) return parts;
        text.remove_prefix(bar + 1);
    }
}

// Cells on the screen: one per character, whatever its UTF-8 length.
int Cells(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

int WidestSegment(std::string_view text) {
    int widest = 0;
    for (std::string_view part : Segments(text)) widest = std::max(widest, Cells(part));
    return widest;
}

TEST(TextTables, EveryIdOnceInEveryLanguageInIdOrder) {
    for (Language language : kLanguages) {
        SCOPED_TRACE(Name(language));
        const auto table = TextTable(language);
        EXPECT_EQ(static_cast<int>(table.size()), kTextCount);
        std::set<int> seen;
        for (size_t i = 0; i < table.size(); ++i) {
            const int id = static_cast<int>(table[i].id);
            EXPECT_EQ(id, static_cast<int>(i)) << "entry " << i << " stands out of order";
            EXPECT_TRUE(seen.insert(id).second) << "id " << id << " twice";
            EXPECT_FALSE(table[i].text.empty()) << "id " << id << " has an empty text";
        }
        for (int id = 0; id < kTextCount; ++id)
            EXPECT_TRUE(seen.count(id)) << "id " << id << " missing";
    }
}

TEST(TextTables, TextFollowsTheLanguageChosen) {
    SetLanguage(Language::English);
    EXPECT_EQ(Text(TextId::ContinuePrompt), TextIn(Language::English, TextId::ContinuePrompt));
    SetLanguage(Language::German);
    EXPECT_EQ(Text(TextId::ContinuePrompt), " Weiter ?");
    EXPECT_EQ(CurrentLanguage(), Language::German);
}

// The lists the program numbers its answers by: the same number of entries
// in every language, and the hot keys unique within each.
const TextId kLists[] = {TextId::AdapterList,  TextId::ColourList,     TextId::ResolutionList,
                         TextId::CouplingList, TextId::PrinterList,    TextId::PrinterModeList,
                         TextId::PrinterFailureButtons};

TEST(TextTables, ListsKeepTheirEntriesAndUniqueHotKeys) {
    for (TextId list : kLists) {
        const size_t germanEntries = Segments(TextIn(Language::German, list)).size();
        for (Language language : kLanguages) {
            SCOPED_TRACE(std::string(Name(language)) + " list " +
                         std::to_string(static_cast<int>(list)));
            const std::vector<std::string_view> entries = Segments(TextIn(language, list));
            EXPECT_EQ(entries.size(), germanEntries);
            std::set<char> keys;
            for (std::string_view entry : entries) {
                const size_t mark = entry.find('_');
                if (mark == std::string_view::npos) continue;
                ASSERT_LT(mark + 1, entry.size()) << entry;
                const char key =
                    static_cast<char>(std::tolower(static_cast<unsigned char>(entry[mark + 1])));
                EXPECT_TRUE(keys.insert(key).second)
                    << "hot key '" << key << "' twice, at " << entry;
            }
        }
    }
}

// Each English text stands where its German text stands: no line of it is
// wider. The menus and the information text are measured item by item by the
// app's tests, which read the text block.
TEST(TextTables, EnglishLinesNoWiderThanGerman) {
    // Wider where the screen has the room: the run's displacement caption
    // has 19 columns of its panel, the author lines 29 cells of their box,
    // the graph kinds stand in the window title; the subscript lines count
    // up to their symbol (checked below); the reports of a lesson's settings
    // go to stderr and are wrapped to their box by the settings' own code;
    // the data file's texts stand in a spreadsheet's cells; the description's
    // lines are never drawn.
    const std::set<TextId> kRoomToSpare = {
        TextId::RunDisplacementCaption, TextId::AuthorStreet,     TextId::KindPhaseDiagram,
        TextId::KindResonanceCurve,     TextId::ExciterSubscript, TextId::EigenSubscript,
        TextId::SettingUnknown,         TextId::SettingMissing,   TextId::SettingNotANumber,
        TextId::SettingAllowed,         TextId::SettingNotOnThisCard,
        TextId::SettingDefaultUsed,     TextId::SettingLabel,
        TextId::DescribeList,           TextId::DescribeHighlight, TextId::DescribeMenu,
        TextId::DescribeAlert,          TextId::DescribePrompt,    TextId::DescribeTyped,
        TextId::DescribeDefaultTaken,   TextId::DescribeSweep,     TextId::DescribeResonancePoint};
    for (int i = 0; i < kTextCount; ++i) {
        const auto id = static_cast<TextId>(i);
        if (id == TextId::TextBlock || kRoomToSpare.count(id)) continue;
        if (id >= TextId::DataFileTitle && id <= TextId::ScreenFileStem) continue;
        EXPECT_LE(WidestSegment(TextIn(Language::English, id)),
                  WidestSegment(TextIn(Language::German, id)))
            << "id " << i << ": \"" << TextIn(Language::English, id) << "\"";
    }
}

// English sets "?" and "!" close to their word ("Go on?"), where German
// keeps its blank before them (" Weiter ?").
TEST(TextTables, EnglishPunctuationStandsCloseToItsWord) {
    for (const TextEntry& entry : TextTable(Language::English)) {
        EXPECT_EQ(entry.text.find(" ?"), std::string_view::npos) << entry.text;
        EXPECT_EQ(entry.text.find(" !"), std::string_view::npos) << entry.text;
    }
    EXPECT_NE(TextIn(Language::German, TextId::ContinuePrompt).find(" ?"), std::string_view::npos);
}

// A subscript line counts its blanks up to the column after its symbol: the
// "f" before " =" in every line that carries it.
TEST(TextTables, SubscriptsStandUnderTheirSymbol) {
    const struct {
        TextId subscript;
        TextId line;
    } cases[] = {
        {TextId::ExciterSubscript, TextId::StartPromptFErr},
        {TextId::ExciterSubscript, TextId::PromptFErr},
        {TextId::ExciterSubscript, TextId::DataFErr},
        {TextId::EigenSubscript, TextId::EigenLine},
    };
    for (Language language : kLanguages) {
        for (const auto& c : cases) {
            const std::string_view line = TextIn(language, c.line);
            const std::string_view subscript = TextIn(language, c.subscript);
            const size_t symbol = line.rfind('f', line.find('='));
            ASSERT_NE(symbol, std::string_view::npos) << line;
            EXPECT_EQ(static_cast<size_t>(Cells(line.substr(0, symbol))) + 1,
                      subscript.find_first_not_of(' '))
                << Name(language) << ": \"" << line << "\" over \"" << subscript << "\"";
        }
    }
}

}  // namespace
