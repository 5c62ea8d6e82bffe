// The lesson settings as the page's address and the command lines give them:
// one table, the same result from both forms, and every value that is not
// taken reported with its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/LessonStart.h"
#include "app/MenuCommands.h"
#include "app/Settings.h"
#include "display/Display.h"
#include "entry/StartupEntry.h"
#include "model/Oscillator.h"
#include "texts/Language.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using Words = std::vector<std::string>;
using Kind = SettingProblem::Kind;

// Walks the settings table instead of naming fields, so a choice setting added to the table is
// compared without a change here. Two absent values count as equal, and an absent one differs from
// any value given. Problems, operands and the help flag belong to the reading, not to the
// settings, and are left out.
bool SameSettings(const LessonSettings& a, const LessonSettings& b) {
    for (const Setting& s : SettingsTable()) {
        if (s.kind == SettingKind::Choice && a.*s.choice != b.*s.choice) return false;
        // The numbers are compared as a whole, so the first number row already decides for all the
        // parameters.
        if (s.kind == SettingKind::Number && a.numbers != b.numbers) return false;
    }
    return true;
}

// A value each setting takes: every allowed choice, and one number its
// check accepts.
std::vector<std::pair<const Setting*, std::string>> AcceptedValues() {
    // The pairs hold pointers to the table's own entries, so the table has to outlive the list
    // returned here.
    std::vector<std::pair<const Setting*, std::string>> values;
    for (const Setting& s : SettingsTable()) {
        if (s.kind == SettingKind::Choice) {
            for (const SettingChoice& c : s.choices) values.emplace_back(&s, c.text);
        } else {
            // The callers read each value alone, so it is checked beside the other parameters'
            // defaults. 2.5 is positive and so passes for D and for m, where a lone -1 or -2 is
            // refused for its sign.
            values.emplace_back(&s, s.parameter->rule == ValueRule::TimeStep ? "0.05" : "2.5");
        }
    }
    return values;
}

TEST(Settings, EverySettingReadsTheSameFromTheAddressAndBothCommandLineForms) {
    // Each value is read three times: as a pair, as one word (--k=2.5) and as two words (--k 2.5).
    // The pair's result is the one the two command-line forms are measured against.
    for (const auto& [setting, value] : AcceptedValues()) {
        const std::string name = setting->name;
        const SettingsReading page = ReadSettingPairs({{name, value}});
        const SettingsReading joined = ReadCommandLine({"--" + name + "=" + value});
        const SettingsReading split = ReadCommandLine({"--" + name, value});
        for (const SettingsReading* r : {&page, &joined, &split})
            EXPECT_TRUE(r->problems.empty()) << name << "=" << value;
        EXPECT_TRUE(SameSettings(page.settings, joined.settings)) << name << "=" << value;
        EXPECT_TRUE(SameSettings(page.settings, split.settings)) << name << "=" << value;
        if (setting->kind == SettingKind::Number) {
            // An empty optional equals no number, so this also proves that the value was stored.
            // The expected number is parsed from the same text, so rounding cannot make the two
            // differ.
            EXPECT_EQ(NumberSetting(page.settings, setting->parameter->which), std::stod(value))
                << name;
        } else {
            // The comparisons above would also hold if all three readings had left the choice
            // empty, so its presence is checked separately.
            ASSERT_TRUE((page.settings.*setting->choice).has_value()) << name << "=" << value;
        }
    }
}

TEST(Settings, TheNamesOfTheIssueStandInTheTable) {
    // This list is a minimum, not the whole table: adapter and startup, used in other tests, are
    // settings too.
    for (const char* name : {"screen", "lang", "csv", "D", "m", "k", "f", "A", "F0", "I0", "x0",
                             "v0", "dt", "coupling", "graph"})
        EXPECT_NE(FindSetting(name), nullptr) << name;
    const Setting* screen = FindSetting("screen");
    std::vector<std::string> screens;
    for (const SettingChoice& c : screen->choices) screens.push_back(c.text);
    // The vectors are compared element by element, so the order of the names is fixed as well as
    // their spelling. It is also the order in which the message for a value that is not allowed
    // lists them.
    EXPECT_EQ(screens, (std::vector<std::string>{"vga-colour", "vga-mono", "ega-colour", "ega-mono",
                                                 "cga-640", "cga-320", "hercules"}));
}

TEST(Settings, ALessonReadsIntoItsFields) {
    // Both command-line forms are mixed on purpose: lang takes its value from the next word, the
    // others carry theirs after the equals sign.
    const SettingsReading r = ReadCommandLine({"--screen=vga-colour", "--D=2", "--k=0.05",
                                               "--coupling=current", "--graph=resonance", "--lang",
                                               "en", "--csv=international", "--startup=skip"});
    EXPECT_TRUE(r.problems.empty());
    // Choices are kept as plain integers. Comparing with the cast enumerator ties the table's
    // numbers to the enum, so a change to only one of them shows up here.
    EXPECT_EQ(r.settings.screen, static_cast<int>(ScreenChoice::VgaColour));
    EXPECT_EQ(NumberSetting(r.settings, Parameter::D), 2);
    EXPECT_EQ(NumberSetting(r.settings, Parameter::k), 0.05);
    EXPECT_EQ(r.settings.coupling, static_cast<int>(CouplingKind::Current));
    EXPECT_EQ(r.settings.graph, 5);
    EXPECT_EQ(r.settings.lang, static_cast<int>(Language::English));
    EXPECT_EQ(r.settings.csv, 1);
    EXPECT_EQ(r.settings.startup, 1);
    // A parameter that was not given stays empty and is not filled with its default, so later code
    // can tell "not given" from "given with the default's value".
    EXPECT_FALSE(NumberSetting(r.settings, Parameter::m).has_value());
}

// One case gives the pairs to read, the kind of the single problem expected and the complete line
// reported for it. The line also labels the case when a check fails.
struct ProblemCase {
    Pairs pairs;
    Kind kind;
    std::string line;  // in German, the default language
};

TEST(Settings, RefusedMalformedAndUnknownValuesAreReportedWithTheirName) {
    // The whole text has to be a number, so 2x and 1e fail although they begin like one. 1e999 is
    // well formed but beyond a double's range, and is refused as too large instead of as no
    // number. The time step has two limits with a message each: 0 falls under dt <= 0, and 0.0001
    // under dt < 0.001.
    const ProblemCase kCases[] = {
        {{{"speed", "3"}}, Kind::Unknown, "speed=3: unbekannte Einstellung."},
        {{{"D", "abc"}}, Kind::NotANumber, "D=abc: Das ist keine Zahl. Es gilt der Startwert des Programms."},
        {{{"D", "2x"}}, Kind::NotANumber, "D=2x: Das ist keine Zahl. Es gilt der Startwert des Programms."},
        {{{"k", "1e"}}, Kind::NotANumber, "k=1e: Das ist keine Zahl. Es gilt der Startwert des Programms."},
        {{{"f", ""}}, Kind::NotANumber, "f=: Das ist keine Zahl. Es gilt der Startwert des Programms."},
        {{{"D", "-1"}}, Kind::Refused,
         "D=-1: D und m mit verschiedenem Vorzeichen geben keine Eigenschwingung. Bitte D mit "
         "dem Vorzeichen von m oder 0 eingeben. Es gilt der Startwert des Programms."},
        {{{"m", "0"}}, Kind::Refused,
         "m=0: Masse m = 0 ist nicht möglich. Bitte einen Wert ungleich 0 eingeben. Es gilt der "
         "Startwert des Programms."},
        {{{"dt", "0"}}, Kind::Refused,
         "dt=0: Ein Zeitschritt dt <= 0 ist nicht möglich. Bitte einen Wert größer 0 eingeben. "
         "Es gilt der Startwert des Programms."},
        {{{"dt", "0.0001"}}, Kind::Refused,
         "dt=0.0001: Ein Zeitschritt dt < 0.001 macht den Durchlauf zu lang. Bitte einen Wert ab "
         "0.001 eingeben. Es gilt der Startwert des Programms."},
        {{{"k", "1e999"}}, Kind::Refused,
         "k=1e999: Die Zahl ist zu groß. Bitte einen kleineren Wert eingeben. Es gilt der "
         "Startwert des Programms."},
        {{{"screen", "vga"}}, Kind::NotAllowed,
         "screen=vga: Erlaubt: vga-colour, vga-mono, ega-colour, ega-mono, cga-640, cga-320, "
         "hercules. Es gilt der Startwert des Programms."},
        {{{"lang", "fr"}}, Kind::NotAllowed,
         "lang=fr: Erlaubt: de, en. Es gilt der Startwert des Programms."},
    };
    for (const ProblemCase& c : kCases) {
        const SettingsReading r = ReadSettingPairs(c.pairs);
        // A failed ASSERT leaves the test at once, so problems[0] is not read from an empty list.
        ASSERT_EQ(r.problems.size(), 1u) << c.line;
        EXPECT_EQ(r.problems[0].kind, c.kind) << c.line;
        // The line is put together in the current language, so this needs German to be in force. A
        // test that switches the language has to set it back.
        EXPECT_EQ(SettingProblemLine(r.problems[0]), c.line);
        // The refused value is not taken: the program's default stands.
        EXPECT_TRUE(SameSettings(r.settings, LessonSettings{})) << c.line;
    }
}

// A decoded address can hold any character: a value with a control
// character in it is refused as any other malformed value, and one that
// holds what looks like a separator and a second setting sets only its own.
TEST(Settings, ControlCharactersInANameOrValueAreRefusedAndSetNothingElse) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL byte, where a plain literal would end before it when turned into
    // a string. Some literals are split after \x1F because a hex escape swallows all the hex
    // digits that follow, and both 5 and D are hex digits. The leading tab matters because the
    // usual number parsers skip white space without complaint.
    const struct {
        Pairs pairs;
        Kind kind;
    } kCases[] = {
        {{{"D", "\0"s}}, Kind::NotANumber},
        {{{"D", "2\0"s}}, Kind::NotANumber},
        {{{"m", "2\x1Em\x1F" "5"}}, Kind::NotANumber},
        {{{"k", "\t0.2"}}, Kind::NotANumber},
        {{{"f", "0.15\n"}}, Kind::NotANumber},
        {{{"lang", "en\0"s}}, Kind::NotAllowed},
        {{{"screen", "vga-colour\x1B"}}, Kind::NotAllowed},
        {{{"D\0"s, "2"}}, Kind::Unknown},
        {{{"\x1F" "D", "2"}}, Kind::Unknown},
    };
    for (const auto& c : kCases) {
        const SettingsReading r = ReadSettingPairs(c.pairs);
        const std::string written = c.pairs[0].first + "=" + c.pairs[0].second;
        ASSERT_EQ(r.problems.size(), 1u) << written;
        EXPECT_EQ(r.problems[0].kind, c.kind) << written;
        // The problem keeps the text byte for byte, control characters included; they are replaced
        // only when the line for display is made.
        EXPECT_EQ(r.problems[0].written, written);
        EXPECT_TRUE(SameSettings(r.settings, LessonSettings{})) << written;
    }
}

TEST(Settings, TheSpringConstantAndTheMassAreCheckedAgainstEachOther) {
    // Both negative belong together; each alone against the other's
    // default does not.
    EXPECT_TRUE(ReadSettingPairs({{"D", "-1"}, {"m", "-2"}}).problems.empty());
    // The mass -2 is checked against D's default, 1, and the signs differ.
    const SettingsReading onlyMass = ReadSettingPairs({{"m", "-2"}});
    ASSERT_EQ(onlyMass.problems.size(), 1u);
    EXPECT_EQ(onlyMass.problems[0].kind, Kind::Refused);
    // D refused against m = 2: m is then checked against the D taken, 1.
    const SettingsReading mixed = ReadSettingPairs({{"D", "-1"}, {"m", "2"}});
    ASSERT_EQ(mixed.problems.size(), 1u);
    // Compares pointers: a problem refers to the table's own entry, the same one FindSetting
    // returns.
    EXPECT_EQ(mixed.problems[0].setting, FindSetting("D"));
    // Refusing one half of the pair does not throw away the other: m keeps its 2, while D stays
    // empty and so falls back to its default.
    EXPECT_EQ(NumberSetting(mixed.settings, Parameter::m), 2);
    EXPECT_FALSE(NumberSetting(mixed.settings, Parameter::D).has_value());
}

TEST(Settings, ASettingGivenTwiceCountsWithItsLastValue) {
    EXPECT_EQ(NumberSetting(ReadSettingPairs({{"D", "2"}, {"D", "3"}}).settings, Parameter::D), 3);
    // -1 alone would be refused against the default mass. No problem is reported because only the
    // last value, 4, is checked, whichever of the two forms each was written in.
    const SettingsReading mended = ReadCommandLine({"--D=-1", "--D", "4"});
    EXPECT_TRUE(mended.problems.empty());
    EXPECT_EQ(NumberSetting(mended.settings, Parameter::D), 4);
    // The other way round, a good value does not stand in for a bad one after it: graph ends up
    // empty, not as phase.
    const SettingsReading spoilt = ReadCommandLine({"--graph=phase", "--graph=round"});
    ASSERT_EQ(spoilt.problems.size(), 1u);
    EXPECT_FALSE(spoilt.settings.graph.has_value());
}

TEST(Settings, TheCommandLineKeepsOperandsHelpAndMissingValues) {
    // --help does not end the reading, so --k after it is still seen. As the last word it has
    // nothing that could be its value.
    const SettingsReading r = ReadCommandLine({"--D=2", "lesson.replay", "--help", "--k"});
    EXPECT_TRUE(r.help);
    EXPECT_EQ(r.operands, Words{"lesson.replay"});
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0].kind, Kind::MissingValue);
    // With no value there is no equals sign to show, so the line repeats the option as it was
    // typed, dashes included.
    EXPECT_EQ(SettingProblemLine(r.problems[0]),
              "--k: Der Wert fehlt. Es gilt der Startwert des Programms.");
    EXPECT_EQ(NumberSetting(r.settings, Parameter::D), 2);
    // --fast has no value either, but an unknown name is reported as unknown and not as a missing
    // value.
    const SettingsReading unknown = ReadCommandLine({"--colour=red", "--fast"});
    ASSERT_EQ(unknown.problems.size(), 2u);
    EXPECT_EQ(SettingProblemLine(unknown.problems[1]), "--fast: unbekannte Einstellung.");
}

// What a word after --name is: its value only when the setting can take it,
// and after -- an operand whatever it looks like.
TEST(Settings, TheWordAfterAnOptionIsItsValueOnlyWhenItCanBe) {
    // A leading minus does not settle the matter: -3 is a number and becomes D's value, while
    // --m=2 is an option of its own and leaves D without one. A word the setting cannot take, such
    // as lesson.replay, stays an operand and is not lost. The word -- is not taken as a value, and
    // after it even --help and a lone - are operands.
    const struct {
        Words words;
        Words operands;
        std::vector<std::string> problems;  // the lines reported, in order
        std::optional<double> D, m;
        // The number stored for the choice: cga-320 is the sixth name in the list of screens, and
        // 6 is expected.
        std::optional<int> screen;
    } kCases[] = {
        {{"--D", "--m=2"},
         {},
         {"--D: Der Wert fehlt. Es gilt der Startwert des Programms."},
         std::nullopt,
         2,
         std::nullopt},
        {{"--D", "-3", "--m", "-1"}, {}, {}, -3, -1, std::nullopt},
        {{"--screen", "lesson.replay"},
         {"lesson.replay"},
         {"--screen: Der Wert fehlt. Es gilt der Startwert des Programms."},
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {{"--screen", "cga-320", "lesson.replay"},
         {"lesson.replay"},
         {},
         std::nullopt,
         std::nullopt,
         6},
        {{"--D", "lesson.replay"},
         {"lesson.replay"},
         {"--D: Der Wert fehlt. Es gilt der Startwert des Programms."},
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {{"--D=2", "--", "--m=3", "--help", "-"},
         {"--m=3", "--help", "-"},
         {},
         2,
         std::nullopt,
         std::nullopt},
        {{"--D", "--"},
         {},
         {"--D: Der Wert fehlt. Es gilt der Startwert des Programms."},
         std::nullopt,
         std::nullopt,
         std::nullopt},
    };
    for (const auto& c : kCases) {
        const SettingsReading r = ReadCommandLine(c.words);
        // Joined only to label a failing case with its command line.
        std::string words;
        for (const std::string& w : c.words) words += w + " ";
        EXPECT_EQ(r.operands, c.operands) << words;
        std::vector<std::string> lines;
        for (const SettingProblem& p : r.problems) lines.push_back(SettingProblemLine(p));
        EXPECT_EQ(lines, c.problems) << words;
        // Both sides are optionals, so an empty expectation demands that the parameter was left
        // unset.
        EXPECT_EQ(NumberSetting(r.settings, Parameter::D), c.D) << words;
        EXPECT_EQ(NumberSetting(r.settings, Parameter::m), c.m) << words;
        EXPECT_EQ(r.settings.screen, c.screen) << words;
        // This matters for the case with --help behind the --, where the word must not ask for the
        // help.
        EXPECT_FALSE(r.help) << words;
    }
}

// Control bytes of a value reach the terminal as \xNN, as a script's do.
TEST(Settings, AReportedValueShowsItsControlBytes) {
    // The unknown name is expected first although it was typed second. D's value can be judged
    // only when all the words are read, since a later --D would replace it.
    const SettingsReading r = ReadCommandLine({"--D=1\x1b[2J\r\a", "--lang\x1b"});
    ASSERT_EQ(r.problems.size(), 2u);
    EXPECT_EQ(SettingProblemLine(r.problems[0]), "--lang\\x1b: unbekannte Einstellung.");
    // Only the control bytes are rewritten: escape becomes \x1b, carriage return \x0d and bell
    // \x07, while the printable [2J between them stays as it is.
    EXPECT_EQ(SettingProblemLine(r.problems[1]),
              "--D=1\\x1b[2J\\x0d\\x07: Das ist keine Zahl. Es gilt der Startwert des Programms.");
}

TEST(Settings, TheScreenPicksTheCardItNeedsOrIsDroppedWhenTheCardLacksIt) {
    // The readings in this test are not const because LessonAdapter may change them: it can remove
    // the screen and add a problem.
    SettingsReading hercules = ReadSettingPairs({{"screen", "hercules"}});
    // The screen wins over the adapter passed in: Hercules comes back although EgaOrVga was handed
    // over.
    EXPECT_EQ(LessonAdapter(hercules, AdapterClass::EgaOrVga), AdapterClass::Hercules);
    EXPECT_TRUE(hercules.problems.empty());

    SettingsReading cga = ReadSettingPairs({{"screen", "cga-320"}});
    EXPECT_EQ(LessonAdapter(cga, AdapterClass::Cga), AdapterClass::Cga);
    EXPECT_TRUE(cga.problems.empty());

    SettingsReading clash = ReadSettingPairs({{"adapter", "cga"}, {"screen", "vga-colour"}});
    // An adapter given as a setting wins over both the adapter passed in and the screen. The
    // screen is then the one to go: it is reported and emptied, so the lesson starts as if none
    // had been given.
    EXPECT_EQ(LessonAdapter(clash, AdapterClass::EgaOrVga), AdapterClass::Cga);
    ASSERT_EQ(clash.problems.size(), 1u);
    EXPECT_EQ(SettingProblemLine(clash.problems[0]),
              "screen=vga-colour: Diese Grafikkarte bietet diesen Bildschirm nicht. Es gilt der "
              "Startwert des Programms.");
    EXPECT_FALSE(clash.settings.screen.has_value());
}

TEST(Settings, ReportsFollowTheLanguageAndFitTheNarrowBox) {
    const SettingsReading r = ReadSettingPairs({{"lang", "en"}, {"screen", "vga"}});
    Lesson lesson;
    // Puts the language setting into force. The reading was made before that, yet its line below
    // is English, because a problem holds no finished text and is worded when it is shown.
    TakeLessonSettings(lesson, r, false);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(SettingProblemLine(r.problems[0]),
              "screen=vga: Allowed: vga-colour, vga-mono, ega-colour, ega-mono, cga-640, cga-320, "
              "hercules. The program's own default is used.");
    const std::string box = SettingProblemBox(r.problems[0]);
    // The bar separates the box's lines. The 19 characters are the heading's 7, the bar and the 11
    // of "screen=vga:".
    EXPECT_EQ(box.substr(0, 19), "Setting|screen=vga:");
    size_t start = 0;
    while (start <= box.size()) {
        // After the last bar, find returns npos, and the minimum turns that into the end of the
        // text, so the last line is measured too. The start then moves to size + 1, which ends the
        // loop.
        const size_t end = std::min(box.find('|', start), box.size());
        // The length is in bytes, which equals character cells here because the English message is
        // plain ASCII.
        EXPECT_LE(end - start, 28u) << box.substr(start, end - start);
        start = end + 1;
    }
    // The language is shared by all tests of the program, so it has to go back to German here; the
    // German lines expected elsewhere depend on it.
    ClearLessonSettings(lesson);
    EXPECT_EQ(CurrentLanguage(), Language::German);
}

TEST(Settings, TakenSettingsBecomeTheStartScreensDefaults) {
    Lesson lesson;
    TakeLessonSettings(lesson,
                       ReadSettingPairs({{"D", "2"},
                                         {"f", "0.15"},
                                         {"dt", "0.05"},
                                         {"startup", "skip"},
                                         {"screen", "ega-mono"}}),
                       false);
    // The given values are indexed by parameter, not by setting name, so the setting f arrives
    // under f_err.
    EXPECT_EQ(lesson.start.given[ParameterIndex(Parameter::D)], 2);
    EXPECT_FALSE(lesson.start.given[ParameterIndex(Parameter::m)].has_value()) << "not given";
    EXPECT_EQ(lesson.start.given[ParameterIndex(Parameter::f_err)], 0.15);
    EXPECT_EQ(lesson.start.given[ParameterIndex(Parameter::dt)], 0.05);
    EXPECT_TRUE(lesson.start.skipScreen);
    EXPECT_EQ(lesson.screen, ScreenChoice::EgaMono);
    // Clearing has to empty the given values and return the screen to Ask, the state of a lesson
    // for which no screen was set.
    ClearLessonSettings(lesson);
    EXPECT_FALSE(lesson.start.given[ParameterIndex(Parameter::D)].has_value());
    EXPECT_FALSE(lesson.start.given[ParameterIndex(Parameter::dt)].has_value());
    EXPECT_EQ(lesson.screen, ScreenChoice::Ask);
}

TEST(Settings, TheHelpListsEverySettingWithItsValues) {
    const std::string help = SettingsHelp("usage: resonanz [SETTING...]");
    for (const Setting& s : SettingsTable()) {
        // The two blanks and the equals sign tie the match to the setting's own entry, so a
        // mention of the name in running text does not count.
        EXPECT_NE(help.find("  --" + std::string(s.name) + "="), std::string::npos) << s.name;
        for (const SettingChoice& c : s.choices)
            EXPECT_NE(help.find(c.text), std::string::npos) << c.text;
    }
    size_t start = 0;
    while (start < help.size()) {
        // The walk steps from newline to newline, so the help's last line has to end with one as
        // well. The newline itself is not counted in the 80.
        const size_t end = help.find('\n', start);
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
        start = end + 1;
    }
}

// The help is English: it names a menu as the English screens do, with the
// German screens' name beside it, each as that language's menu bar has it.
TEST(Settings, TheHelpNamesTheMenusOfBothLanguages) {
    // Folds newlines and runs of blanks into single blanks, so a menu path that the help wraps is
    // still found: "DATA >", a newline, an indent and "Coupling" become "DATA > Coupling".
    std::string help;
    for (const char c : SettingsHelp("usage: resonanz [SETTING...]")) {
        if ((c == ' ' || c == '\n') && !help.empty() && help.back() == ' ') continue;
        help += c == '\n' ? ' ' : c;
    }
    // A menu's items as shown: without the hot-key mark and the indent.
    auto shown = [](Language language) {
        std::vector<std::string> items;
        for (std::string item : ReadMenuSet(false, language)) {
            // The hot-key mark can stand anywhere in an item, so it is removed before the ends are
            // trimmed.
            std::erase(item, '_');
            const size_t first = item.find_first_not_of(' ');
            // The set is searched byte by byte. The title's bar is three bytes long in UTF-8 and
            // all three are in the set, so it is cut off whole, together with the blanks around
            // it.
            const size_t last = item.find_last_not_of(" \xE2\x94\x82");  // and the title's bar
            // Empty items, which separate the menus, and items of blanks only have no first
            // character and are left out.
            if (first != std::string::npos) items.push_back(item.substr(first, last - first + 1));
        }
        return items;
    };
    const std::vector<std::string> english = shown(Language::English);
    const std::vector<std::string> german = shown(Language::German);
    auto has = [](const std::vector<std::string>& items, const std::string& name) {
        return std::find(items.begin(), items.end(), name) != items.end();
    };
    // A null second name marks a path of one level, which is the menu's title alone.
    const struct {
        const char* en[2];
        const char* de[2];
    } kPaths[] = {
        {{"DATA", "Coupling"}, {"DATEN", "Kopplungsart"}},
        {{"GRAPH", nullptr}, {"GRAFIK", nullptr}},
    };
    for (const auto& path : kPaths) {
        std::string en = path.en[0], de = path.de[0];
        // The null test has to come first, since a std::string must not be made from a null
        // pointer.
        for (const char* name : path.en) EXPECT_TRUE(name == nullptr || has(english, name)) << name;
        for (const char* name : path.de) EXPECT_TRUE(name == nullptr || has(german, name)) << name;
        if (path.en[1] != nullptr) en += std::string(" > ") + path.en[1];
        if (path.de[1] != nullptr) de += std::string(" > ") + path.de[1];
        // The texts looked for are "DATA > Coupling (DATEN > Kopplungsart)" and "GRAPH (GRAFIK)".
        EXPECT_NE(help.find(en + " (" + de + ")"), std::string::npos) << en;
    }
    // In the form wanted, an opening bracket stands before the German name. These phrases would
    // mean that it stands in an English sentence on its own.
    for (const char* germanOnly : {"as DATEN", "the GRAFIK", "as GRAFIK"})
        EXPECT_EQ(help.find(germanOnly), std::string::npos) << germanOnly;
}

// The manual pages and the README describe the settings the table holds.
TEST(Settings, TheManualPagesAndTheReadmeNameEverySetting) {
    for (const char* file : {"packaging/resonanz.1", "packaging/resonanz.de.1", "README.md"}) {
        // The path starts at the source directory set by the build, so the test does not depend on
        // the directory it is run from.
        std::ifstream in(std::string(RESONANZ_SOURCE_DIR) + "/" + file);
        std::stringstream text;
        text << in.rdbuf();
        std::string page = text.str();
        // Roff writes a minus as "\-".
        for (size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at))
            page.erase(at, 1);
        // A file that cannot be opened gives an empty text, so this check reports a missing page
        // by its name before the searches begin.
        ASSERT_FALSE(page.empty()) << file;
        // The README is held only to a few samples; the two manual pages have to name everything
        // in the table.
        if (std::string(file) == "README.md") {
            for (const char* name : {"--screen=", "--D=", "csv=international", "startup=skip", "--help"})
                EXPECT_NE(page.find(name), std::string::npos) << file << ": " << name;
            continue;
        }
        for (const Setting& s : SettingsTable()) {
            // The dashes match because the roff escapes were removed above: \-\-D= has become
            // --D=.
            EXPECT_NE(page.find("--" + std::string(s.name) + "="), std::string::npos)
                << file << ": --" << s.name;
            for (const SettingChoice& c : s.choices)
                EXPECT_NE(page.find(c.text), std::string::npos) << file << ": " << c.text;
        }
    }
}

}  // namespace
