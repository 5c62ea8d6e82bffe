// The settings a lesson can be started with: one table of name, kind,
// allowed values, what each sets and its help text. The page reads them from
// its address (resonanz.html?screen=vga-colour&D=2), the window and the
// replay tool from their command lines (--screen=vga-colour --D=2), and
// --help lists them from the same table.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "entry/ValueChecks.h"
#include "platform/Platform.h"

// What a lesson's settings hold; an empty field was not given. A choice holds
// the code of its value (see the table).
struct LessonSettings {
    std::optional<int> adapter, screen, lang, csv, coupling, graph, startup;
    std::optional<int> sound, describe, speech;
    std::optional<double> D, m, k, f, A, F0, a0, I0, x0, v0, dt;
};

enum class SettingKind { Choice, Number };

struct SettingChoice {
    const char* text;
    int code;
};

struct Setting {
    const char* name;
    SettingKind kind;
    std::span<const SettingChoice> choices;    // Choice: the allowed values
    std::optional<int> LessonSettings::*choice;  // Choice: where the code goes
    std::optional<double> LessonSettings::*number;  // Number: where the value goes
    ValueRule rule;                            // Number: the check of typed input
    const char* defaultText;                   // the program's own default, for the help
    const char* sets;                          // what it sets (help)
};

// Every setting, in the order --help lists them.
std::span<const Setting> SettingsTable();
const Setting* FindSetting(std::string_view name);

// A value that was not taken, with what the user wrote ("--D=-1" or "D=-1").
struct SettingProblem {
    enum class Kind { Unknown, MissingValue, NotAllowed, NotANumber, Refused, NotOnThisCard };
    Kind kind;
    std::string written;
    const Setting* setting = nullptr;  // null for an unknown name
    double value = 0;                  // Refused: the value and what the rule compared it with
    double otherValue = 0;
};

struct SettingsReading {
    LessonSettings settings;
    std::vector<SettingProblem> problems;
    std::vector<std::string> operands;  // command-line words that are no settings
    bool help = false;                  // --help or -h
};

// name=value pairs, as the page's address holds them. A name given twice
// counts with its last value.
SettingsReading ReadSettingPairs(const std::vector<std::pair<std::string, std::string>>& pairs);
// Command-line words: --name=value or --name value, --help, and operands.
SettingsReading ReadCommandLine(const std::vector<std::string>& words);

// Drops a display the adapter does not offer (reported as a problem) and
// returns the adapter the program is to find: the `adapter` setting if given,
// else the Hercules card for the Hercules screen, else `given`.
AdapterClass LessonAdapter(SettingsReading& reading, AdapterClass given);

// One problem as one line (stderr, the page), in the current language.
std::string SettingProblemLine(const SettingProblem& problem);
// The same as the text of an alert box: lines separated by "|", short
// enough for the narrow screen.
std::string SettingProblemBox(const SettingProblem& problem);

// The --help text. `usage` is the program's usage line.
std::string SettingsHelp(const std::string& usage);
