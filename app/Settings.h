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

#include "app/MeasuredDataCsv.h"
#include "display/Display.h"
#include "entry/ParameterTable.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "texts/Language.h"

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

// The table itself, beside the parameter table it reads: the allowed values
// of each choice, then every setting in the order --help lists them.
constexpr int SettingCode(auto value) {
    return static_cast<int>(value);
}

inline constexpr SettingChoice kAdapterValues[]{
    {"ega-vga", SettingCode(AdapterClass::EgaOrVga)},
    {"cga", SettingCode(AdapterClass::Cga)},
    {"hercules", SettingCode(AdapterClass::Hercules)},
    {"mono-text", SettingCode(AdapterClass::MonochromeText)},
};
inline constexpr SettingChoice kScreenValues[]{
    {"vga-colour", SettingCode(ScreenChoice::VgaColour)},
    {"vga-mono", SettingCode(ScreenChoice::VgaMono)},
    {"ega-colour", SettingCode(ScreenChoice::EgaColour)},
    {"ega-mono", SettingCode(ScreenChoice::EgaMono)},
    {"cga-640", SettingCode(ScreenChoice::Cga640)},
    {"cga-320", SettingCode(ScreenChoice::Cga320)},
    {"hercules", SettingCode(ScreenChoice::Hercules)},
};
inline constexpr SettingChoice kLanguageValues[]{
    {"de", SettingCode(Language::German)},
    {"en", SettingCode(Language::English)},
};
inline constexpr SettingChoice kCsvValues[]{
    {"de", SettingCode(CsvFormat::German)},
    {"international", SettingCode(CsvFormat::International)},
};
inline constexpr SettingChoice kCouplingValues[]{
    {"force", SettingCode(CouplingKind::Force)},
    {"suspension", SettingCode(CouplingKind::Suspension)},
    {"acceleration", SettingCode(CouplingKind::Acceleration)},
    {"current", SettingCode(CouplingKind::Current)},
};
inline constexpr SettingChoice kGraphValues[]{
    {"power", SettingCode(GraphKind::PowerForceVelocity)},
    {"displacement", SettingCode(GraphKind::DisplacementForceVelocity)},
    {"power-displacement", SettingCode(GraphKind::PowerAndDisplacement)},
    {"phase", SettingCode(GraphKind::PhaseDiagram)},
    {"resonance", SettingCode(GraphKind::ResonanceCurve)},
};
inline constexpr SettingChoice kStartupValues[]{
    {"show", 0},
    {"skip", 1},
};

inline constexpr SettingChoice kOffOnValues[]{
    {"off", 0},
    {"on", 1},
};
inline constexpr SettingChoice kDescribeValues[]{
    {"off", 0},
    {"stdout", 1},
};

constexpr Setting ChoiceSetting(const char* name, std::span<const SettingChoice> choices,
                                std::optional<int> LessonSettings::*field, const char* defaultText,
                                const char* sets) {
    return {name, SettingKind::Choice, choices, field, nullptr, defaultText, sets};
}

// A parameter's setting: its name, checks and help are the parameter table's.
constexpr Setting ParameterSetting(Parameter which) {
    const ParameterRow& row = RowOf(which);
    return {row.settingName, SettingKind::Number, {}, nullptr, &row, "", ""};
}

inline constexpr Setting kSettings[]{
    ChoiceSetting("screen", kScreenValues, &LessonSettings::screen, "the lists at the start ask",
                  "the display; the two lists at the start are not shown"),
    ChoiceSetting("adapter", kAdapterValues, &LessonSettings::adapter,
                  "ega-vga (hercules for --screen=hercules)",
                  "the graphics card the program finds"),
    ChoiceSetting("lang", kLanguageValues, &LessonSettings::lang, "de",
                  "the language of the screens, of the data file and of its name"),
    ChoiceSetting("csv", kCsvValues, &LessonSettings::csv,
                  "the language's: de for de, international for en",
                  "the number format of the data file: de is ';' and decimal comma, international "
                  "is ',' and decimal point"),
    ParameterSetting(Parameter::D),
    ParameterSetting(Parameter::m),
    ParameterSetting(Parameter::k),
    ParameterSetting(Parameter::f_err),
    ParameterSetting(Parameter::A),
    ParameterSetting(Parameter::F0),
    ParameterSetting(Parameter::a0),
    ParameterSetting(Parameter::I0),
    ParameterSetting(Parameter::x0),
    ParameterSetting(Parameter::v0),
    ParameterSetting(Parameter::dt),
    ChoiceSetting("coupling", kCouplingValues, &LessonSettings::coupling, "suspension",
                  "the coupling, as DATA > Coupling (DATEN > Kopplungsart) chooses it after the "
                  "start-up screen"),
    ChoiceSetting("graph", kGraphValues, &LessonSettings::graph, "displacement",
                  "the graph kind of the first sweep, as GRAPH (GRAFIK) chooses it: power P-F-v-t, "
                  "displacement x-F-v-t, power-displacement P-F-v-t/x-v-t, phase, resonance (which "
                  "starts its curve at 0.01 Hz)"),
    ChoiceSetting("startup", kStartupValues, &LessonSettings::startup, "show",
                  "skip: the start-up screen with the start values is not shown"),
    ChoiceSetting("sound", kOffOnValues, &LessonSettings::sound, "off",
                  "on: a tone whose loudness follows the displacement x, and a tick at each period "
                  "of the exciter (docs/sound.md); the page plays it after the first key or click, "
                  "the replay tool writes it with its sound command"),
    ChoiceSetting("describe", kDescribeValues, &LessonSettings::describe, "off",
                  "stdout: the window prints the description of the screen, one line for each "
                  "list, menu, prompt, box, sweep, readout and measured point, for a braille "
                  "display or a terminal screen reader (the page always has it, the replay tool "
                  "writes it with its describe command)"),
    ChoiceSetting("speech", kOffOnValues, &LessonSettings::speech, "off",
                  "on: the window speaks the description through speech-dispatcher"),
};

// Every setting, in the order --help lists them.
constexpr std::span<const Setting> SettingsTable() {
    return kSettings;
}
const Setting* FindSetting(std::string_view name);
// The value of the choice setting `name` that stands for `code`, as it is
// written ("" when none does).
const char* ChoiceText(std::string_view name, int code);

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
