// The menus and the information text in every language: the same menus and
// items as the German ones (the commands are numbered by them), each menu's
// hot keys unique, and every menu on its screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "app/MenuCommands.h"
#include "app/TitleScreen.h"
#include "texts/Texts.h"

namespace {

using Menu = std::vector<std::string>;  // the title, then the items

std::vector<Menu> Menus(bool shortSet, Language language) {
    std::vector<Menu> menus(1);
    for (const std::string& item : ReadMenuSet(shortSet, language)) {
        if (!item.empty()) {
            menus.back().push_back(item);
        } else if (!menus.back().empty()) {
            menus.emplace_back();
        }
    }
    if (menus.back().empty()) menus.pop_back();
    return menus;
}

int Cells(const std::string& text) {
    int cells = 0;
    for (char c : text) cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '_';
    return cells;
}

int Widest(const Menu& menu) {
    int widest = 0;
    for (size_t i = 1; i < menu.size(); ++i) widest = std::max(widest, Cells(menu[i]));
    return widest;
}

// Character cells of the screens that show the long and the short titles,
// and what a box's frame takes of them.
constexpr int kWideCells = 80;
constexpr int kNarrowCells = 40;
constexpr int kFrameCells = 2;

const char* Name(Language language) { return language == Language::German ? "German" : "English"; }

TEST(MenuTexts, EveryLanguageHasTheGermanMenusAndUniqueHotKeys) {
    for (bool shortSet : {false, true}) {
        const std::vector<Menu> german = Menus(shortSet, Language::German);
        ASSERT_EQ(german.size(), 5u);
        for (Language language : kLanguages) {
            SCOPED_TRACE(std::string(Name(language)) +
                         (shortSet ? ", short titles" : ", long titles"));
            const std::vector<Menu> menus = Menus(shortSet, language);
            ASSERT_EQ(menus.size(), german.size());
            int barCells = 0, germanBarCells = 0;
            for (size_t m = 0; m < menus.size(); ++m) {
                ASSERT_EQ(menus[m].size(), german[m].size()) << "menu " << menus[m][0];
                barCells += Cells(menus[m][0]);
                germanBarCells += Cells(german[m][0]);
                // The separators stand where the German ones do.
                for (size_t i = 1; i < menus[m].size(); ++i)
                    EXPECT_EQ(menus[m][i].find_first_not_of('-') == std::string::npos,
                              german[m][i].find_first_not_of('-') == std::string::npos)
                        << menus[m][i];
                // A drop-down box is moved left as far as it needs to stay on
                // the screen: it has to fit the screen's width, frame included.
                EXPECT_LE(Widest(menus[m]) + kFrameCells, shortSet ? kNarrowCells : kWideCells)
                    << "menu " << menus[m][0];
                std::set<char> keys;
                for (size_t i = 1; i < menus[m].size(); ++i) {
                    const std::string& item = menus[m][i];
                    const size_t mark = item.find('_');
                    if (mark == std::string::npos) continue;
                    ASSERT_LT(mark + 1, item.size()) << item;
                    const char key =
                        static_cast<char>(std::tolower(static_cast<unsigned char>(item[mark + 1])));
                    EXPECT_TRUE(keys.insert(key).second)
                        << "hot key '" << key << "' twice in " << menus[m][0] << ", at " << item;
                }
            }
            EXPECT_LE(barCells, germanBarCells) << "the menu bar";
        }
    }
}

// The information text's lines fill the window's width in German; no
// English line is wider, and there are no more of them.
TEST(MenuTexts, InformationTextFitsItsWindow) {
    SetLanguage(Language::German);
    std::vector<std::string> german, english;
    ReadInfoText(german);
    int widest = 0;
    for (const std::string& line : german) widest = std::max(widest, Cells(line));
    SetLanguage(Language::English);
    ReadInfoText(english);
    SetLanguage(Language::German);
    ASSERT_FALSE(english.empty());
    EXPECT_LE(english.size(), german.size());
    for (const std::string& line : english) EXPECT_LE(Cells(line), widest) << "\"" << line << "\"";
}

}  // namespace
