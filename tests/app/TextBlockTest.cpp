// The built-in text block: its reader, the two menu sets and the information
// text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MenuCommands.h"
#include "app/TextBlock.h"
#include "app/TitleScreen.h"

namespace {

using Items = std::vector<std::string>;

TEST(TextBlockReader, ItemsQuotesAndLineEnds) {
    const struct {
        const char* block;
        Items items;
    } cases[] = {
        {"a,b", {"a", "b"}},
        {"  a , b ", {"  a ", " b "}},  // blanks belong to the items
        {"a,b,", {"a", "b", ""}},       // a comma at the line end
        {",a", {"", "a"}},              // a leading comma
        {"a,,b", {"a", "", "b"}},
        {"\" x, y \",z", {" x, y ", "z"}},
        {"\" x\",", {" x", ""}},
        {"\"say \"hi\" now\"", {"say \"hi\" now"}},  // only a quote before a comma or the end closes
        {"\"a\"b,c\"", {"a\"b,c"}},                  // a quote before a letter does not close
        {"\"open, to the end", {"open, to the end"}},
        {"a\nb,\nc", {"a", "b", "", "c"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},  // an empty line is one empty item
        {"*,\nende", {"*", "", "ende"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadTextBlockItems(c.block), c.items) << "block: " << c.block;
}

// Title, items, then one empty text per menu; a second empty text at the end.
Items Menu(std::string title, Items items) {
    Items list{std::move(title)};
    list.insert(list.end(), items.begin(), items.end());
    list.emplace_back();
    return list;
}

Items MenuSet(const std::string& desk, const std::string& data, const std::string& graph,
              const std::string& service, const std::string& frequency, const std::string& dataSeparator,
              const Items& frequencyItems) {
    Items all;
    auto add = [&all](const Items& menu) { all.insert(all.end(), menu.begin(), menu.end()); };
    add(Menu(desk, {"  _Quit", "-------------", "  _Start", "  _Info ", "  _Autor"}));
    add(Menu(data, {"  _Zeigen", "  _Kopplungsart", dataSeparator, "  _Federhärte D", "  _Masse m",
                    "  _Dämpfung k", "  _Erreger-Frequenz ferr", "  Erreger-_Amplitude (Hub)",
                    "  K_raft-Amplitude", "  _Strom-Amplitude", "  Anfangs_ort", "  Anfangs_geschwindigkeit"}));
    add(Menu(graph, {"  _P-F-v-t", "  _x-F-v-t", "  P-_F-v-t/x-v-t", "  P_hasendiagramm", "  _Resonanzkurve"}));
    add(Menu(service, {"  _Zeitbereich: linke Maust.", "  _Achse 2: linke Maust.", "  _Normal",
                       "  _Screenclear", "  _Hardcopy", "  Zei_tschritt"}));
    add(Menu(frequency, frequencyItems));
    all.emplace_back();
    return all;
}

TEST(MenuSets, LongSetItemByItem) {
    const Items expected =
        MenuSet("DESK │", "DATEN │", "GRAFIK │", "SERVICE │", "FREQUENZ │", std::string(25, '-'),
                {"  Erhöhung Err.freq.: linke Maustaste", "  Erniedrigung Err.freq. : rechte Maustaste"});
    EXPECT_EQ(ReadMenuSet(false), expected);
}

TEST(MenuSets, ShortSetItemByItem) {
    const Items expected = MenuSet("DSK│", "DAT│", "GRF│", "SRV│", "FRQ│", std::string(26, '-'),
                                   {"  Err.freq. ↑: linke Maustaste", "  Err.freq. ↓: rechte Maustaste"});
    const Items set = ReadMenuSet(true);
    EXPECT_EQ(set, expected);
    EXPECT_LE(set.size(), 81u);
}

TEST(InfoText, NineteenLinesWithTheirLeadingBlanks) {
    const Items expected{
        "",
        " Das Programm veranschaulicht die Vor-",
        " gänge bei einer erzwungenen Schwin-",
        " gung.",
        "",
        " Als Erregungsmechanismus ist 'Kraft-'",
        " 'Aufhängungs-', 'Beschleunigungs-'",
        " oder 'Strom-Kopplung' zwischen Erre-",
        " ger und Schwinger wählbar.",
        " Ziel ist es, den Verlauf der Reso-",
        " nanzkurve durch Energie-Austauschvor-",
        " gänge zu verstehen.",
        "",
        " Dazu kann die pro Zeiteinheit ausge-",
        " tauschte Energie (= Leistung P = F.v)",
        " dargestellt werden. Sie ist positiv,",
        " wenn der Schwinger Energie aufnimmt,",
        " negativ, wenn der Schwinger Energie",
        " an den Erreger zurückgibt.",
    };
    std::vector<std::string> lines{"left over"};
    ReadInfoText(lines);
    EXPECT_EQ(lines, expected);
    ReadInfoText(lines);  // reading again gives the same list, not a longer one
    EXPECT_EQ(lines.size(), 19u);
}

}  // namespace
