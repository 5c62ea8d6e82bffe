// Every text a user has to read, on every display path: one run per path
// from the display choice through the start-up screens, a sweep with the
// live frequency control, two dialogs, the GRAFIK menu and every graph kind.
// Each text is read back from the snapshots with the console font: it fails
// when it is missing, covered, cut, or drawn in its cell's own colour.
#include <gtest/gtest.h>

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "ScreenSearch.h"
#include "app/MenuCommands.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "texts/Texts.h"

namespace {

// One of the display lists at start: its text and the key that answers it.
struct DisplayList {
    TextId list;
    const char* answer;
};

const DisplayList kAdapterList{TextId::AdapterList, ""};
const DisplayList kColourList{TextId::ColourList, ""};
const DisplayList kResolutionList{TextId::ResolutionList, ""};

DisplayList Answer(const DisplayList& list, const char* key) { return DisplayList{list.list, key}; }

struct DisplayPath {
    const char* name;
    const char* adapter;
    std::vector<DisplayList> lists;  // in the order they are shown
    int width, height;
    int charHeight;
    bool narrow;    // the 320-pixel screen
    int fieldRoom;  // characters the entry window shows behind the German D prompt
};

const DisplayPath kPaths[] = {
    {"vga_colour",
     "ega-vga",
     {Answer(kAdapterList, "v"), Answer(kColourList, "c")},
     640,
     480,
     16,
     false,
     9},
    {"vga_mono",
     "ega-vga",
     {Answer(kAdapterList, "v"), Answer(kColourList, "m")},
     640,
     480,
     16,
     false,
     9},
    {"ega_colour",
     "ega-vga",
     {Answer(kAdapterList, "e"), Answer(kColourList, "c")},
     640,
     350,
     14,
     false,
     9},
    {"ega_mono",
     "ega-vga",
     {Answer(kAdapterList, "e"), Answer(kColourList, "m")},
     640,
     350,
     14,
     false,
     9},
    {"cga640_on_ega_vga",
     "ega-vga",
     {Answer(kAdapterList, "c"), Answer(kResolutionList, "6")},
     640,
     200,
     8,
     false,
     9},
    {"cga320_mono_on_ega_vga",
     "ega-vga",
     {Answer(kAdapterList, "c"), Answer(kResolutionList, "3"), Answer(kColourList, "m")},
     320,
     200,
     8,
     true,
     8},
    {"cga640", "cga", {Answer(kResolutionList, "6")}, 640, 200, 8, false, 9},
    {"cga320", "cga", {Answer(kResolutionList, "3")}, 320, 200, 8, true, 8},
    {"hercules", "hercules", {}, 720, 348, 8, false, 14},
};

// A text that has to be readable in a snapshot; `narrow` replaces it on the
// 320-pixel screen where that screen shows another text (nullptr: the same;
// "": not read there).
// Leading and trailing blanks are cells of the text's paper colour: a
// trailing one catches the tail of a longer text left behind ("0.13 Hzz").
struct Readable {
    const char* shot;
    const char* wide;
    const char* narrow = nullptr;
    int hotKey = -1;  // the underlined character, for menu items
};

const Readable kGermanTexts[] = {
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
    // On the 320-pixel screen a grid line runs through the time label.
    {"sweep_up", "Zeit t", ""},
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
    // From the prompt: the information text, the data display, a refused
    // value, the coupling list and its dialog, the author box.
    {"info", "Das Programm veranschaulicht die Vor-"},
    {"info", "an den Erreger zurückgibt."},
    {"data", "Rückstellkonstante D = 1 N/m "},
    {"data", "Frequenz d. Eigenschw. f  = 0.159 Hz"},
    {"data", "Masse              m = 1 kg  "},
    {"data", "Erregeramplitude A  = 10 cm "},
    {"data", "Zeitschritt dt = 0.1  s "},
    {"refusal", "Masse m = 0 ist nicht möglich."},
    {"refusal", "Bitte einen Wert ungleich 0"},
    {"refusal", "OK"},
    {"coupling_dialog", "Kraft-Amplitude F0  < N >"},
    {"author", "Programmautor:"},
    {"author", "Resonanz-Projekt"},
    {"author", "Version 1.0, 2026"},
};

const Readable kEnglishTexts[] = {
    {"title", "FORCED"},
    {"title", "OSCILLATIONS"},
    {"title", "and energy exchange"},
    {"title", " Go on?"},
    {"entry_typing", "Spring constant D < N/m > 1.0"},
    {"entry_done", "Spring constant D < N/m > 1.0 1"},
    {"entry_done", "Mass            m <  kg >     1"},
    {"entry_done", "Natural frequency      f  = 0.159 Hz"},
    {"entry_done", "                        °"},
    {"entry_done", "Exciter frequency f = <Hz>    0.12"},
    {"entry_done", "                   err"},
    {"entry_done", "Exciter ampl. A < cm >     10"},
    {"entry_done", "Damping k < kg/s >     0.1"},
    {"entry_done", "Start velocity v0 < m/s >    0"},
    {"entry_done", "Start pos. x0 < m >    0"},
    {"entry_done", "Time step dt < s >    0.1", "Time step dt < s >    0.2"},
    {"entry_done", "Left button raises the frequency"},
    {"entry_done", "Right button lowers the frequency"},
    {"entry_done", " Go on?"},
    {"sweep_up", "f err = 0.13 Hz "},
    {"sweep_up", "f = 0.159 Hz"},
    {"sweep_up", "Displacement x"},
    {"sweep_up", "Veloc. v"},
    {"sweep_up", "Force F"},
    {"sweep_up", "Time t", ""},
    {"dialog_m", "Mass m <  kg > 2.54321"},
    {"dialog_d", "Spring constant D < N/m > ", nullptr},
    {"menu", "P-F-v-t", nullptr, 0},
    {"menu", "x-F-v-t", nullptr, 0},
    {"menu", "P-F-v-t/x-v-t", nullptr, 2},
    {"menu", "Phase diagram", nullptr, 1},
    {"menu", "Resonance curve", nullptr, 0},
    {"kind1", "Power P = F·v "},
    {"kind1", "Veloc. v"},
    {"kind1", "Force F"},
    {"kind3", "Power P = F·v "},
    {"kind3", "Displacement x"},
    {"kind3", "Veloc. v"},
    {"kind3", "Force F"},
    {"kind3", "Velocity v"},
    {"kind4", "Power P = F·v "},
    {"kind4", "Disp. x", "Disp.x"},
    {"kind4", "Velocity v", "Veloc.v"},
    {"kind4_end", " Go on?"},
    {"kind4_end", "f = 0.159 Hz"},
    {"kind4_end", "f err = 0.13 Hz "},
    {"kind5", "Amplitude"},
    {"kind5", "Exc.freq. ferr", "Exc.freq."},
    {"kind5", "Displacement x"},
    {"kind5", "f err = 0.01 Hz "},
    {"kind5", "f = 0.159 Hz"},
    {"kind5_runs", "f err = 0.05 Hz "},
    {"kind5_runs", "f = 0.159 Hz"},
    {"kind5_runs", " Go on?"},
    {"info", "The program illustrates the processes"},
    {"info", "exciter."},
    {"data", "Spring constant D = 1 N/m "},
    {"data", "Natural frequency      f  = 0.159 Hz"},
    {"data", "Mass            m = 1 kg  "},
    {"data", "Exciter ampl. A  = 10 cm "},
    {"data", "Time step dt = 0.1  s "},
    {"refusal", "Mass m = 0 is not possible."},
    {"refusal", "Please enter a value"},
    {"refusal", "OK"},
    {"coupling_dialog", "Force ampl. F0  < N >"},
    {"author", "Written by:"},
    {"author", "Resonanz project"},
    {"author", "Version 1.0, 2026"},
};

// One language's run: the replay tool's option that chooses it, its texts,
// and the hot keys the script presses in its menus and lists.
struct LanguageRun {
    const char* name;
    Language language;
    std::vector<std::string> options;
    std::span<const Readable> texts;
    char springKey, massKey, showKey, couplingKey, forceKey, infoKey, authorKey;
};

const LanguageRun kLanguages[] = {
    {"de", Language::German, {"--lang=de"}, kGermanTexts, 'f', 'm', 'z', 'k', 'k', 'i', 'a'},
    {"en", Language::English, {"--lang=en"}, kEnglishTexts, 'd', 'm', 's', 'c', 'f', 'i', 'a'},
};

// Longer than the entry window's field on every screen.
const std::string kLongAnswer = "12.34567890123456789";

std::string Shot(const DisplayPath& p, const LanguageRun& run, const std::string& shot) {
    return std::string("readable_") + run.name + "_" + p.name + "_" + shot + ".png";
}

std::string Snapshot(const DisplayPath& p, const LanguageRun& run, const std::string& shot) {
    return "snapshot " + Shot(p, run, shot) + "\n";
}

// F1, then right to the menu.
std::string OpenMenu(int menu) {
    std::string s = "key F1\nidle\n";
    for (int m = 1; m < menu; ++m) s += "key Right\nidle\n";
    return s;
}

// The same, then the item's hot key.
std::string MenuItem(int menu, char key) {
    return OpenMenu(menu) + "key " + std::string(1, key) + "\n";
}

constexpr int kMenuCount = 5;

std::string ScriptFor(const DisplayPath& p, const LanguageRun& run) {
    const auto snapshot = [&](const std::string& shot) { return Snapshot(p, run, shot); };
    std::string s = std::string("adapter ") + p.adapter + "\n";
    for (size_t i = 0; i < p.lists.size(); ++i)
        s +=
            "idle\n" + snapshot("list" + std::to_string(i + 1)) + "key " + p.lists[i].answer + "\n";
    s += "idle\n" + snapshot("title") + "key Enter\n";
    // D typed, the other seven start values at their defaults.
    s += "idle\ntype 1.0\nidle\n" + snapshot("entry_typing") + "key Enter\n";
    for (int i = 0; i < 7; ++i) s += "idle\nkey Enter\n";
    s += "idle\n" + snapshot("entry_done") + "key Space\n";
    s += "idle\nkey Space\n";  // the information window
    // The first sweep ends at its prompt; in the next one the left button is
    // held for ten plot steps.
    s += "idle\nkey Space\npolls 2\n";
    s += "move " + std::to_string(p.width / 2) + " " + std::to_string(p.height / 2) + "\n";
    s += "press left\npolls 10\nrelease left\npolls 2\n" + snapshot("sweep_up");
    // The mass dialog, then the spring constant with a long answer; Esc and
    // Enter leave both values as they were.
    s += MenuItem(2, run.massKey) + "idle\ntype 2.54321\nidle\n" + snapshot("dialog_m") +
         "key Esc\nkey Enter\n";
    s += MenuItem(2, run.springKey) + "idle\ntype " + kLongAnswer + "\nidle\n" +
         snapshot("dialog_d") + "key Esc\nkey Enter\n";
    s += "polls 2\n" + OpenMenu(3) + snapshot("menu") + "key Esc\npolls 2\n";
    s += MenuItem(3, 'p') + "polls 2\n" + snapshot("kind1");
    s += MenuItem(3, 'f') + "polls 2\n" + snapshot("kind3");
    // The frame drawn by the command carries no readouts until the sweep
    // ends; the next sweep starts with them.
    s += MenuItem(3, 'h') + "polls 2\n" + snapshot("kind4") + "idle\nkey Space\nidle\n" +
         snapshot("kind4_end");
    s += "key Space\npolls 2\n" + MenuItem(3, 'r') + "polls 2\n" + snapshot("kind5");
    s += "idle\n";
    for (int i = 0; i < 20; ++i) s += "key Space\nidle\n";
    s += snapshot("kind5_runs");
    // In a sweep of x-F-v-t again: every menu, then the windows and boxes
    // their items open.
    s += "key Space\npolls 2\n" + MenuItem(3, 'x') + "polls 2\n";
    for (int m = 1; m <= kMenuCount; ++m)
        s += OpenMenu(m) + snapshot("menu" + std::to_string(m)) + "key Esc\npolls 2\n";
    s += MenuItem(1, run.infoKey) + "idle\n" + snapshot("info") + "key Space\npolls 2\n";
    s += MenuItem(2, run.showKey) + "idle\n" + snapshot("data") + "key Enter\npolls 2\n";
    s += MenuItem(2, run.massKey) + "idle\ntype 0\nkey Enter\nidle\n" + snapshot("refusal") +
         "key Enter\nidle\nkey Esc\nkey Enter\npolls 2\n";
    s += MenuItem(2, run.couplingKey) + "idle\n" + snapshot("coupling") + "key " +
         std::string(1, run.forceKey) + "\nidle\n" + snapshot("coupling_dialog") +
         "key Esc\nkey Enter\npolls 2\n";
    s += MenuItem(1, run.authorKey) + "idle\n" + snapshot("author") + "key Enter\npolls 2\n";
    return s;
}

// A list's or menu's entry as the screen shows it: blanks around it dropped,
// the "_" taken out and its place kept as the hot key.
Readable Entry(const char* shot, std::string_view text, std::deque<std::string>& room) {
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    std::string shown =
        first == std::string_view::npos ? "" : std::string(text.substr(first, last - first + 1));
    int hotKey = -1;
    if (const size_t mark = shown.find('_'); mark != std::string::npos) {
        shown.erase(mark, 1);
        hotKey = static_cast<int>(mark);
    }
    room.push_back(shown);
    return Readable{shot, room.back().c_str(), nullptr, hotKey};
}

// Every entry of the choice list `text` ("title|entry|...") on its shot.
void AddListEntries(const char* shot, std::string_view text, std::deque<std::string>& room,
                    std::vector<Readable>& into) {
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        const std::string_view part =
            text.substr(start, bar == std::string_view::npos ? bar : bar - start);
        if (part.find_first_not_of(' ') != std::string_view::npos)
            into.push_back(Entry(shot, part, room));
        if (bar == std::string_view::npos) return;
        start = bar + 1;
    }
}

// Every item of every menu in the run's language, title included, each on
// the shot of its open menu ("menu1" ...); separators stand for no text.
void AddMenuEntries(const DisplayPath& p, const LanguageRun& run, std::deque<std::string>& room,
                    std::vector<Readable>& into) {
    static const char* const kShots[] = {"menu1", "menu2", "menu3", "menu4", "menu5"};
    int menu = 0;
    bool title = true;
    for (const std::string& item : ReadMenuSet(p.narrow, run.language)) {
        if (item.empty()) {
            ++menu;
            title = true;
            continue;
        }
        if (menu >= kMenuCount) break;
        if (title) {
            // The bar shows the titles without the closing bar character.
            std::string name = item.substr(0, item.find(" \xe2\x94\x82"));
            name = name.substr(0, name.find("\xe2\x94\x82"));
            into.push_back(Entry(kShots[menu], name, room));
            title = false;
        } else if (item.find_first_not_of('-') != std::string::npos) {
            into.push_back(Entry(kShots[menu], item, room));
        }
    }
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

// The underline stands on the row below the letters' baseline; a glyph with
// a tail below it (g, p, Q) meets the underline there, so such a hot key is
// only read as a letter.
int LowestInkRow(int charHeight, uint8_t code) {
    const uint8_t* rows = GlyphRows(charHeight, code);
    int lowest = -1;
    for (int r = 0; r < charHeight; ++r)
        if (rows[r] != 0) lowest = r;
    return lowest;
}

bool UnderlineFits(const std::string& text, int hotKey, int charHeight) {
    if (hotKey < 0) return false;
    const std::string codes = Cp437FromUtf8(text);
    const auto code = static_cast<uint8_t>(codes[static_cast<size_t>(hotKey)]);
    return LowestInkRow(charHeight, code) <= LowestInkRow(charHeight, 'A');
}

// The text with its hot key underlined; where the underline meets the hot
// key's tail, the text before and the text after it.
TextCells FindWithHotKey(const IndexedPng& png, const std::string& text, int charHeight,
                         int hotKey) {
    if (hotKey < 0 || UnderlineFits(text, hotKey, charHeight))
        return FindTextCells(png, text, charHeight, hotKey);
    const std::string codes = Cp437FromUtf8(text);
    const std::string before = codes.substr(0, static_cast<size_t>(hotKey));
    const std::string after = codes.substr(static_cast<size_t>(hotKey) + 1);
    const auto found = [&](const std::string& part) {
        return part.find_first_not_of(' ') == std::string::npos ||
               FindTextCells(png, Utf8FromCp437(part), charHeight).found;
    };
    TextCells cells;
    cells.found = found(before) && found(after);
    return cells;
}

// The characters the entry window shows behind the run's D prompt: the
// German figure of the path, plus the cells a shorter prompt leaves free.
int FieldRoom(const DisplayPath& p, const LanguageRun& run) {
    const auto cells = [](std::string_view text) {
        return static_cast<int>(Cp437FromUtf8(std::string(text)).size());
    };
    return p.fieldRoom + cells(TextIn(Language::German, TextId::PromptD)) -
           cells(TextIn(run.language, TextId::PromptD));
}

// One display path in one language; failures do not end the walk over the
// others.
void CheckPath(const DisplayPath& p, const LanguageRun& run) {
    const ReplayResult r = RunReplay(std::string("readable_") + run.name + "_" + p.name,
                                     ScriptFor(p, run), run.options);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    // The run's own texts, then what its text table puts into the lists at
    // start, the coupling list and the menus.
    std::deque<std::string> room;
    std::vector<Readable> texts(run.texts.begin(), run.texts.end());
    for (size_t i = 0; i < p.lists.size(); ++i)
        AddListEntries(i == 0   ? "list1"
                       : i == 1 ? "list2"
                                : "list3",
                       TextIn(run.language, p.lists[i].list), room, texts);
    AddListEntries("coupling", TextIn(run.language, TextId::CouplingList), room, texts);
    AddMenuEntries(p, run, room, texts);

    TextCells exciter;
    for (const Readable& t : texts) {
        const std::string shot = t.shot;
        std::string text = p.narrow && t.narrow ? t.narrow : t.wide;
        if (text.empty()) continue;
        if (shot == "dialog_d")
            text += kLongAnswer.substr(kLongAnswer.size() - static_cast<size_t>(FieldRoom(p, run)));
        IndexedPng png;
        ASSERT_TRUE(ReadIndexedPng(OutputPath(Shot(p, run, shot)), png)) << shot;
        // The lists at start are shown in whatever mode is in force then.
        const bool startList = shot.rfind("list", 0) == 0;
        if (!startList) {
            ASSERT_EQ(png.width, p.width);
        }
        const int height = startList ? CharHeight(png) : p.charHeight;
        const TextCells found = FindWithHotKey(png, text, height, t.hotKey);
        EXPECT_TRUE(found.found) << "\"" << text << "\" cannot be read in " << shot;
        if (shot == "sweep_up" && text.rfind("f err", 0) == 0) exciter = found;
    }

    // In the phase diagram the prompt and the eigenfrequency stand apart, not
    // run together on one row ("Weiter ?f = 0.159 Hz").
    IndexedPng phaseEnd;
    ASSERT_TRUE(ReadIndexedPng(OutputPath(Shot(p, run, "kind4_end")), phaseEnd));
    const std::string promptText(TextIn(run.language, TextId::ContinuePrompt));
    const int promptWidth = 8 * static_cast<int>(Cp437FromUtf8(promptText).size());
    const TextCells prompt = FindTextCells(phaseEnd, promptText, p.charHeight);
    const TextCells eigen = FindTextCells(phaseEnd, "f = 0.159 Hz", p.charHeight);
    if (prompt.found && eigen.found && prompt.top == eigen.top) {
        const int gap = eigen.x - (prompt.x + promptWidth);
        EXPECT_TRUE(gap >= 16 || eigen.x + 12 * 8 <= prompt.x)
            << "the eigenfrequency follows the prompt " << gap << " pixels after it";
    }

    // The entry window cuts through the exciter readout: what the window
    // leaves of its cells shows no piece of a glyph.
    ASSERT_TRUE(exciter.found) << "no exciter readout to look for under the entry window";
    IndexedPng dialog;
    ASSERT_TRUE(ReadIndexedPng(OutputPath(Shot(p, run, "dialog_m")), dialog));
    const int cellBottom = exciter.top + p.charHeight - 1;
    int glyphPixels = 0;
    for (int y = EntryWindowBottom(p) + 1; y <= cellBottom; ++y)
        for (int x = exciter.x; x < exciter.x + 16 * 8; ++x)
            glyphPixels += dialog.At(x, y) != exciter.paper;
    EXPECT_EQ(glyphPixels, 0) << "pieces of the readout's glyphs under the entry window";
}

TEST(ReadableTexts, EveryTextOnEveryDisplayPathInEveryLanguage) {
    for (const LanguageRun& run : kLanguages) {
        SCOPED_TRACE(run.name);
        for (const DisplayPath& p : kPaths) {
            SCOPED_TRACE(p.name);
            CheckPath(p, run);
        }
    }
}

}  // namespace
