// Every item of every menu chosen once in one run, on the VGA screen and on
// the 320x200 screen, ending with Quit: each command has to leave the
// program able to go on, and a few leave a fact on the screen or the
// printer to check.
#include <ostream>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/MenuCommands.h"
#include "platform/Platform.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"
#include "support/ScreenPlaces.h"
#include "support/ScreenText.h"

namespace {

constexpr int kDesk = 1;
constexpr int kData = 2;
constexpr int kGraph = 3;
constexpr int kService = 4;

struct Caption {
    const char* text;
    int fg, bg;
};

// What differs between the two screens of the walk.
struct WalkScreen {
    const char* name;
    const char* start;
    int mode;
    bool shortMenus;
    int width;
    int charHeight;
    int modalInk, modalPaper;
    const char* closeDataView;    // the box takes Enter, the data window a key
    const char* couplingKeys[2];  // one list entry per opening, by hot key
    Caption infoLine;             // a line of the information window
    Caption dataLine;             // shown by DATEN Zeigen after the dialogs
    Caption phaseCaptions[2];
    Caption resonanceCaptions[2];
    int plotX, plotY;                            // a click inside the plot
    int axisX, axisY;                            // a click in the lower panel
    int cornerX1, cornerY1, cornerX2, cornerY2;  // the hardcopy region
    int imageColumns;  // n of the bit images: the margin, the region, one blank column
};
// Names the case in test listings and failure messages.
void PrintTo(const WalkScreen& c, std::ostream* os) {
    *os << c.name << " (" << c.width << " pixels wide)";
}

// Script lines that choose items of one menu.
class WalkScript {
public:
    explicit WalkScript(const WalkScreen& screen)
        : screen_(screen), menus_(ReadMenuSet(screen.shortMenus)) {
        s_ = StartWithDefaults(screen.start) + "idle\n";
    }

    // Opens `menu` with F1 from the sweep's prompt and types the item's hot key.
    WalkScript& HotKey(int menu, const std::string& key) {
        s_ += ContinueAndOpenMenu(menu) + "key " + key + "\nidle\n";
        return *this;
    }
    // Opens `menu` with F1 and clicks on `item`.
    WalkScript& Click(int menu, int item) {
        s_ += ContinueAndOpenMenu(menu) +
              ClickOn(MenuItemOnScreen(screen_.mode, menus_, menu, item)) + "idle\n";
        return *this;
    }
    WalkScript& Lines(const std::string& lines) {
        s_ += lines;
        return *this;
    }
    WalkScript& Snapshot(const std::string& file) {
        s_ += "snapshot " + file + "\n";
        return *this;
    }
    const std::string& Text() const { return s_; }

private:
    const WalkScreen& screen_;
    std::vector<std::string> menus_;
    std::string s_;
};

std::string Shot(const WalkScreen& w, const char* what) {
    return std::string("walk_") + w.name + "_" + what + ".png";
}

std::string BuildWalk(const WalkScreen& w) {
    WalkScript script(w);
    // DESK: Start, Info, Autor, and the separator, which does nothing.
    script.HotKey(kDesk, "s")
        .HotKey(kDesk, "i")
        .Snapshot(Shot(w, "info"))
        .Lines("key Space\nidle\n")
        .HotKey(kDesk, "a")
        .Snapshot(Shot(w, "author"))
        .Lines("key Enter\nidle\n")
        .Click(kDesk, 2);
    // DATEN: the coupling list twice, the separator, every parameter dialog
    // (the damping with a value, the others with Enter), then Zeigen.
    for (const char* key : w.couplingKeys)
        script.HotKey(kData, "k").Lines(std::string("key ") + key + "\nidle\nkey Enter\nidle\n");
    script.Click(kData, 3);
    for (const char* key : {"f", "m", "e", "a", "r", "s", "o", "g"})
        script.HotKey(kData, key).Lines("key Enter\nidle\n");
    script.HotKey(kData, "d").Lines("type 0.2\nidle\nkey Enter\nidle\n");
    script.HotKey(kData, "z")
        .Snapshot(Shot(w, "data"))
        .Lines(std::string(w.closeDataView) + "idle\n");
    // GRAFIK 1 to 5.
    script.HotKey(kGraph, "p").HotKey(kGraph, "x").HotKey(kGraph, "f");
    script.HotKey(kGraph, "h").Snapshot(Shot(w, "phase"));
    script.HotKey(kGraph, "r").Snapshot(Shot(w, "resonance"));
    // SERVICE: time window and zero line by a click, Normal, Screenclear,
    // the hardcopy of a region on an 8-pin printer at 8x60, the time step.
    const auto at = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
    script.HotKey(kService, "z").Lines("click " + at(w.plotX, w.plotY) + "\nidle\n");
    script.HotKey(kService, "a").Lines("click " + at(w.axisX, w.axisY) + "\nidle\n");
    script.HotKey(kService, "n").HotKey(kService, "s");
    script.HotKey(kService, "h")
        .Lines("key 8\nidle\nkey Down\nidle\nkey Down\nidle\nkey Enter\nidle\n")  // 8x60
        .Snapshot(Shot(w, "region_hint"))
        .Lines("key Enter\nidle\n")
        .Lines("move " + at(w.cornerX1, w.cornerY1) + "\npress left\nticks 2\n")
        .Lines("move " + at(w.cornerX2, w.cornerY2) + "\nticks 2\n")
        .Lines("press left+right\nticks 2\nrelease left+right\nidle\n")
        .Lines(std::string("printer walk_") + w.name + ".prn\n");
    script.HotKey(kService, "t").Lines("key Enter\nidle\n");
    // FREQUENZ (left of DESK): both items, by arrows and Enter; nothing happens.
    script.Lines(ContinueAndOpenMenu(kDesk) + "key Left\nidle\nkey Enter\nidle\n");
    script.Lines(ContinueAndOpenMenu(kDesk) + "key Left\nidle\nkey Down\nidle\nkey Enter\nidle\n");
    // Quit ends the program after the running sweep and its prompt.
    script.HotKey(kDesk, "q").Lines("key Space\nidle\n");
    return script.Text();
}

class CommandWalk : public ::testing::TestWithParam<WalkScreen> {};

TEST_P(CommandWalk, EveryMenuItemOnceThenQuit) {
    const WalkScreen& w = GetParam();
    const ReplayResult r = RunReplay(std::string("walk_") + w.name, BuildWalk(w));
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.stderrText.find("program ended at line"), std::string::npos)
        << "Quit must be the last thing the script needs: " << r.stderrText;

    const auto load = [&](const char* what) {
        IndexedPng png;
        EXPECT_TRUE(ReadIndexedPng(OutputPath(Shot(w, what)), png)) << what;
        EXPECT_EQ(png.width, w.width) << what;
        return png;
    };
    const IndexedPng info = load("info");
    EXPECT_TRUE(
        ShowsTextSomewhere(info, w.charHeight, w.infoLine.text, w.infoLine.fg, w.infoLine.bg));
    const IndexedPng author = load("author");
    EXPECT_TRUE(
        ShowsTextSomewhere(author, w.charHeight, "Resonanz-Projekt", w.modalInk, w.modalPaper));

    const IndexedPng data = load("data");
    EXPECT_TRUE(
        ShowsTextSomewhere(data, w.charHeight, w.dataLine.text, w.dataLine.fg, w.dataLine.bg));

    const IndexedPng phase = load("phase");
    for (const Caption& c : w.phaseCaptions)
        EXPECT_TRUE(ShowsTextSomewhere(phase, w.charHeight, c.text, c.fg, c.bg));
    const IndexedPng resonance = load("resonance");
    for (const Caption& c : w.resonanceCaptions)
        EXPECT_TRUE(ShowsTextSomewhere(resonance, w.charHeight, c.text, c.fg, c.bg));

    const IndexedPng hint = load("region_hint");
    EXPECT_TRUE(
        ShowsTextSomewhere(hint, w.charHeight, "Bildausschnitt: ", w.modalInk, w.modalPaper));

    // The printout starts with a carriage return and the 24/216-inch line
    // feed, and sends its lines as 8-pin bit images at 60 dots per inch,
    // the region centred on the 8-inch line of 479 columns.
    const std::string bytes = ReadText(OutputPath(std::string("walk_") + w.name + ".prn"));
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x0D\x1B\x4A\x18", 4));
    const std::string image = std::string("\x1B*\0", 3) + static_cast<char>(w.imageColumns % 256) +
                              static_cast<char>(w.imageColumns / 256);
    EXPECT_NE(bytes.find(image), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    BothScreenWidths, CommandWalk,
    ::testing::Values(WalkScreen{"vga",
                                 kVgaColourStart,
                                 kModeVga,
                                 false,
                                 640,
                                 16,
                                 0,
                                 15,
                                 "key Enter\n",
                                 {"k", "a"},
                                 {" Das Programm veranschaulicht die Vor-", 15, 5},
                                 {"Dämpfungskonst. k  = 0.2 kg/s ", 0, 15},
                                 {{"Auslenkung x", 15, 3}, {"Geschwindigkeit v", 1, 3}},
                                 {{"Amplitude A ", 15, 3}, {"Err.frequenz ferr", 15, 3}},
                                 316,
                                 200,
                                 320,
                                 400,
                                 100,
                                 100,
                                 300,
                                 300,
                                 341},
                      WalkScreen{"cga320",
                                 kCga320Start,
                                 kModeCga320,
                                 true,
                                 320,
                                 8,
                                 0,
                                 3,
                                 "key Space\n",
                                 {"b", "s"},
                                 {" Das Programm veranschaulicht die Vor-", 0, 2},
                                 {"Dämpfungskonst. k  = 0.2 kg/s ", 0, 2},
                                 {{"Ausl.x", 0, 2}, {"Geschw.v", 3, 2}},
                                 // The eigenfrequency marker at column 241 crosses the first
                                 // caption here; the second is the short one.
                                 {{"Amplitude", 0, 2}, {"Err.freq.", 0, 2}},
                                 158,
                                 100,
                                 160,
                                 170,
                                 50,
                                 50,
                                 150,
                                 150,
                                 291}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
