// The settings a lesson can be started with: one table of name, kind,
// allowed values, what each sets and its help text. The page reads them from
// its address (resonanz.html?screen=vga-colour&D=2), the window and the
// replay tool from their command lines (--screen=vga-colour --D=2), and
// --help lists them from the same table.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "entry/ParameterTable.h"
#include "platform/Platform.h"

// What a lesson's settings hold; an empty field was not given. A choice holds
// the code of its value (see the table).
struct LessonSettings {
    std::optional<int> adapter, screen, lang, csv, coupling, graph, startup;
    std::optional<int> sound, describe, speech;
    // One per parameter, in the order of the parameter table.
    std::array<std::optional<double>, kParameterCount> numbers;
};

inline std::optional<double>& NumberSetting(LessonSettings& s, Parameter which) {
    return s.numbers[ParameterIndex(which)];
}
inline const std::optional<double>& NumberSetting(const LessonSettings& s, Parameter which) {
    return s.numbers[ParameterIndex(which)];
}

enum class SettingKind { Choice, Number };

struct SettingChoice {
    const char* text;
    int code;
};

// A choice, or one row of the parameter table (its name, checks and help
// come from there).
struct Setting {
    const char* name = nullptr;
    SettingKind kind = SettingKind::Choice;
    std::span<const SettingChoice> choices;                // Choice: the allowed values
    std::optional<int> LessonSettings::*choice = nullptr;  // Choice: where the code goes
    const ParameterRow* parameter = nullptr;               // Number: the parameter it sets
    const char* defaultText = "";  // Choice: the program's own default, for the help
    const char* sets = "";         // Choice: what it sets (help)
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
    TextId refusal = TextId::TooLarge;  // Refused: why, as typing the value would say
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
