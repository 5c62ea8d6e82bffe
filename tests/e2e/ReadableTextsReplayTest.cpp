// Every text a user has to read, on every display path: one run per path
// from the display choice through the start-up screens, a sweep with the
// live frequency control, two dialogs, the GRAFIK menu and every graph kind.
// Each text is read back from the snapshots with the console font: it fails
// when it is missing, covered, cut, or drawn in its cell's own colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenSearch.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"

namespace {

// One of the display lists at start: the key that answers it and its
// entries, each with its hot key underlined (the first character here).
struct DisplayList {
    const char* answer;
    std::vector<const char*> entries;
};

const DisplayList kAdapterList{"", {"EGA", "VGA", "CGA"}};
const DisplayList kColourList{"", {"Color", "Mono"}};
const DisplayList kResolutionList{"", {"640x200", "320x200"}};

DisplayList Answer(const DisplayList& list, const char* key) { return DisplayList{key, list.entries}; }

struct DisplayPath {
    const char* name;
    const char* adapter;
    std::vector<DisplayList> lists;  // in the order they are shown
    int width, height;
    int charHeight;
    bool narrow;    // the 320-pixel screen
    int fieldRoom;  // characters the entry window shows behind the D prompt
};

const DisplayPath kPaths[] = {
    {"vga_colour", "ega-vga", {Answer(kAdapterList, "v"), Answer(kColourList, "c")}, 640, 480, 16, false, 9},
    {"vga_mono", "ega-vga", {Answer(kAdapterList, "v"), Answer(kColourList, "m")}, 640, 480, 16, false, 9},
    {"ega_colour", "ega-vga", {Answer(kAdapterList, "e"), Answer(kColourList, "c")}, 640, 350, 14, false, 9},
    {"ega_mono", "ega-vga", {Answer(kAdapterList, "e"), Answer(kColourList, "m")}, 640, 350, 14, false, 9},
    {"cga640_on_ega_vga", "ega-vga", {Answer(kAdapterList, "c"), Answer(kResolutionList, "6")},
     640, 200, 8, false, 9},
    {"cga320_mono_on_ega_vga", "ega-vga",
     {Answer(kAdapterList, "c"), Answer(kResolutionList, "3"), Answer(kColourList, "m")},
     320, 200, 8, true, 8},
    {"cga640", "cga", {Answer(kResolutionList, "6")}, 640, 200, 8, false, 9},
    {"cga320", "cga", {Answer(kResolutionList, "3")}, 320, 200, 8, true, 8},
    {"hercules", "hercules", {}, 720, 348, 8, false, 14},
};

// A text that has to be readable in a snapshot; `narrow` replaces it on the
// 320-pixel screen where that screen shows another text (nullptr: the same).
// Leading and trailing blanks are cells of the text's paper colour: a
// trailing one catches the tail of a longer text left behind ("0.13 Hzz").
struct Readable {
    const char* shot;
    const char* wide;
    const char* narrow = nullptr;
    int hotKey = -1;  // the underlined character, for menu items
};

const Readable kTexts[] = {
    {"title", "ERZWUNGENE"},
    {"title", "SCHWINGUNGEN"},
    {"title", "und Energieaustausch"},
    {"title", " Weiter ?"},
    // The start-up entry screen while a value is typed, and when it is done.
    {"entry_typing", "Rückstellkonstante D < N/m > 1.0"},
    {"entry_done", "Rückstellkonstante D < N/m > 1.0 1"},
    {"entry_done", "Masse              m <  kg >     1"},
    {"entry_done", "Frequenz d. Eigenschw. f  = 0.159 Hz"},
    {"entry_done", "                        °"},
    {"entry_done", "Erregerfrequenz f =    <Hz>    0.12"},
    {"entry_done", "                 err"},
    {"entry_done", "Erregeramplitude A < cm >     10"},
    {"entry_done", "Dämpfungskonst. k < kg/s >     0.1"},
    {"entry_done", "Anfangsgeschw. v0 < m/s >    0"},
    {"entry_done", "Anfangsort x0 < m >    0"},
    {"entry_done", "Zeitschritt dt < s >    0.1", "Zeitschritt dt < s >    0.2"},
    {"entry_done", "Frequenzerhöhung mit linker Maustaste"},
    {"entry_done", "Frequenzabnahme mit rechter Maustaste"},
    {"entry_done", " Weiter ?"},
    // x-F-v-t after the left button raised f err from 0.12 to 0.13 Hz.
    {"sweep_up", "f err = 0.13 Hz "},
    {"sweep_up", "f = 0.159 Hz"},
    {"sweep_up", "Auslenkung x"},
    {"sweep_up", "Geschw.v"},
    {"sweep_up", "Kraft F"},
    // The entry window with a typed value, and with a text longer than its
    // field: the field shows the text's end.
    {"dialog_m", "Masse m <  kg > 2.54321"},
    {"dialog_d", "Rückstellkonstante D < N/m > ", nullptr},  // followed by the typed text's end
    {"menu", "P-F-v-t", nullptr, 0},
    {"menu", "x-F-v-t", nullptr, 0},
    {"menu", "P-F-v-t/x-v-t", nullptr, 2},
    {"menu", "Phasendiagramm", nullptr, 1},
    {"menu", "Resonanzkurve", nullptr, 0},
    {"kind1", "Leistung P = F·v"},
    {"kind1", "Geschw.v"},
    {"kind1", "Kraft F"},
    {"kind3", "Leistung P = F·v"},
    {"kind3", "Auslenkung x"},
    {"kind3", "Geschw.v"},
    {"kind3", "Kraft F"},
    {"kind3", "Geschwindigkeit v"},
    {"kind4", "Leistung P = F·v"},
    {"kind4", "Auslenkung x", "Ausl.x"},
    {"kind4", "Geschwindigkeit v", "Geschw.v"},
    {"kind4_end", " Weiter ?"},
    {"kind4_end", "f = 0.159 Hz"},
    {"kind4_end", "f err = 0.13 Hz "},
    {"kind5", "Amplitude"},
    {"kind5", "Err.frequenz ferr", "Err.freq."},
    {"kind5", "Auslenkung x"},
    {"kind5", "f err = 0.01 Hz "},
    {"kind5", "f = 0.159 Hz"},
    // Twenty resonance points later, 0.002 Hz apart.
    {"kind5_runs", "f err = 0.05 Hz "},
    {"kind5_runs", "f = 0.159 Hz"},
    {"kind5_runs", " Weiter ?"},
};

// Longer than the entry window's field on every screen.
const std::string kLongAnswer = "12.34567890123456789";

std::string Shot(const DisplayPath& p, const std::string& shot) {
    return std::string("readable_") + p.name + "_" + shot + ".png";
}

std::string Snapshot(const DisplayPath& p, const std::string& shot) {
    return "snapshot " + Shot(p, shot) + "\n";
}

// F1, then right to the menu, then the item's hot key.
std::string MenuItem(int menu, char key) {
    std::string s = "key F1\nidle\n";
    for (int m = 1; m < menu; ++m) s += "key Right\nidle\n";
    return s + "key " + std::string(1, key) + "\n";
}

std::string ScriptFor(const DisplayPath& p) {
    std::string s = std::string("adapter ") + p.adapter + "\n";
    for (size_t i = 0; i < p.lists.size(); ++i)
        s += "idle\n" + Snapshot(p, "list" + std::to_string(i + 1)) + "key " + p.lists[i].answer + "\n";
    s += "idle\n" + Snapshot(p, "title") + "key Enter\n";
    // D typed, the other seven start values at their defaults.
    s += "idle\ntype 1.0\nidle\n" + Snapshot(p, "entry_typing") + "key Enter\n";
    for (int i = 0; i < 7; ++i) s += "idle\nkey Enter\n";
    s += "idle\n" + Snapshot(p, "entry_done") + "key Space\n";
    s += "idle\nkey Space\n";  // the information window
    // The first sweep ends at its prompt; in the next one the left button is
    // held for ten plot steps.
    s += "idle\nkey Space\npolls 2\n";
    s += "move " + std::to_string(p.width / 2) + " " + std::to_string(p.height / 2) + "\n";
    s += "press left\npolls 10\nrelease left\npolls 2\n" + Snapshot(p, "sweep_up");
    // The mass dialog, then the spring constant with a long answer; Esc and
    // Enter leave both values as they were.
    s += MenuItem(2, 'm') + "idle\ntype 2.54321\nidle\n" + Snapshot(p, "dialog_m") + "key Esc\nkey Enter\n";
    s += MenuItem(2, 'f') + "idle\ntype " + kLongAnswer + "\nidle\n" + Snapshot(p, "dialog_d") +
         "key Esc\nkey Enter\n";
    s += "polls 2\nkey F1\nidle\nkey Right\nidle\nkey Right\nidle\n" + Snapshot(p, "menu") + "key Esc\npolls 2\n";
    s += MenuItem(3, 'p') + "polls 2\n" + Snapshot(p, "kind1");
    s += MenuItem(3, 'f') + "polls 2\n" + Snapshot(p, "kind3");
    // The frame drawn by the command carries no readouts until the sweep
    // ends; the next sweep starts with them.
    s += MenuItem(3, 'h') + "polls 2\n" + Snapshot(p, "kind4") + "idle\nkey Space\nidle\n" +
         Snapshot(p, "kind4_end");
    s += "key Space\npolls 2\n" + MenuItem(3, 'r') + "polls 2\n" + Snapshot(p, "kind5");
    s += "idle\n";
    for (int i = 0; i < 20; ++i) s += "key Space\nidle\n";
    s += Snapshot(p, "kind5_runs");
    return s;
}

// The entry window's lower frame row (screen pixels): y sy(100), height sy(10).
int EntryWindowBottom(const DisplayPath& p) {
    return 100 * p.height / 200 + 10 * p.height / 200 - 1;
}

// The lists are shown in whatever mode is in force when they come up.
int CharHeight(const IndexedPng& png) {
    if (png.height >= 480) return 16;
    if (png.height >= 350) return 14;
    return 8;
}

// One display path; failures do not end the walk over the others.
void CheckPath(const DisplayPath& p) {
    const ReplayResult r = RunReplay(std::string("readable_") + p.name, ScriptFor(p));
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    TextCells exciter;
    for (const Readable& t : kTexts) {
        std::string text = p.narrow && t.narrow ? t.narrow : t.wide;
        if (std::string(t.shot) == "dialog_d")
            text += kLongAnswer.substr(kLongAnswer.size() - static_cast<size_t>(p.fieldRoom));
        IndexedPng png;
        ASSERT_TRUE(ReadIndexedPng(OutputPath(Shot(p, t.shot)), png)) << t.shot;
        ASSERT_EQ(png.width, p.width);
        const TextCells found = FindTextCells(png, text, p.charHeight, t.hotKey);
        EXPECT_TRUE(found.found) << "\"" << text << "\" cannot be read in " << t.shot;
        if (std::string(t.shot) == "sweep_up" && text.rfind("f err", 0) == 0) exciter = found;
    }
    for (size_t i = 0; i < p.lists.size(); ++i) {
        const std::string shot = "list" + std::to_string(i + 1);
        IndexedPng png;
        ASSERT_TRUE(ReadIndexedPng(OutputPath(Shot(p, shot)), png)) << shot;
        for (const char* entry : p.lists[i].entries)
            EXPECT_TRUE(FindTextCells(png, entry, CharHeight(png), 0).found)
                << "\"" << entry << "\" cannot be read in " << shot;
    }

    // In the phase diagram the prompt and the eigenfrequency stand apart, not
    // run together on one row ("Weiter ?f = 0.159 Hz").
    IndexedPng phaseEnd;
    ASSERT_TRUE(ReadIndexedPng(OutputPath(Shot(p, "kind4_end")), phaseEnd));
    const TextCells prompt = FindTextCells(phaseEnd, " Weiter ?", p.charHeight);
    const TextCells eigen = FindTextCells(phaseEnd, "f = 0.159 Hz", p.charHeight);
    if (prompt.found && eigen.found && prompt.top == eigen.top) {
        const int gap = eigen.x - (prompt.x + 9 * 8);
        EXPECT_TRUE(gap >= 16 || eigen.x + 12 * 8 <= prompt.x)
            << "the eigenfrequency follows the prompt " << gap << " pixels after it";
    }

    // The entry window cuts through the exciter readout: what the window
    // leaves of its cells shows no piece of a glyph.
    ASSERT_TRUE(exciter.found) << "no exciter readout to look for under the entry window";
    IndexedPng dialog;
    ASSERT_TRUE(ReadIndexedPng(OutputPath(Shot(p, "dialog_m")), dialog));
    const int cellBottom = exciter.top + p.charHeight - 1;
    int glyphPixels = 0;
    for (int y = EntryWindowBottom(p) + 1; y <= cellBottom; ++y)
        for (int x = exciter.x; x < exciter.x + 16 * 8; ++x) glyphPixels += dialog.At(x, y) != exciter.paper;
    EXPECT_EQ(glyphPixels, 0) << "pieces of the readout's glyphs under the entry window";
}

TEST(ReadableTexts, EveryTextOnEveryDisplayPath) {
    for (const DisplayPath& p : kPaths) {
        SCOPED_TRACE(p.name);
        CheckPath(p);
    }
}

}  // namespace
