// A menu bar for the display layer's tests: four menus like the program's,
// the third with enough items to click the fourth. Its texts are the tests'
// own; only the bar's presence and geometry matter here.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> TestMenuTexts(bool shortSet) {
    if (shortSet)
        return {" D ",     "  _Info", "",        " M ", "  _Masse", "",          " G ", "  _Eins",
                "  _Zwei", "  _Drei", "  _Vier", "",    " S ",      "  _Normal", "",    ""};
    return {" DESK ",    "  _Info",   "",        " DATEN ", "  _Masse m", "",
            " GRAFIK ",  "  _Eins",   "  _Zwei", "  _Drei", "  _Vier",    "",
            " SERVICE ", "  _Normal", "",        ""};
}
