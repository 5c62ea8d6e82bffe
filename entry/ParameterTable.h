// The lesson's numbers, each declared once: where the model keeps it, its
// unit, the check typed input goes through, its prompts and labels (through
// the text tables) and its setting. The dialogs, the start-up entry screen,
// the data display and the lesson's settings all read this table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "entry/ValueChecks.h"
#include "model/Oscillator.h"
#include "texts/TextId.h"

// In the order the settings are listed.
enum class Parameter { D, m, k, f_err, A, F0, a0, I0, x0, v0, dt };
constexpr std::size_t kParameterCount = 11;

constexpr std::size_t ParameterIndex(Parameter p) {
    return static_cast<std::size_t>(p);
}

// What a parameter's dialog offers when it opens.
enum class DialogOffer {
    StartValue,  // the lesson's start value
    Current,     // the value in force
    Ten,         // 10: an amplitude whose start value 0 would drive nothing
};

// The value a check compares with: m for D, D for m, the time factor that
// stretches the time step.
enum class CheckedAgainst { Nothing, Mass, SpringConstant, TimeFactor };

struct ParameterRow {
    Parameter which;
    // Where the model takes the value; for dt the base step, which the time
    // factor stretches. The start value is the one OscillatorParams starts
    // with (dt: the display sets its own base step at the start).
    ParameterField field;
    const char* unit;
    ValueRule rule;
    CheckedAgainst against;
    bool modelChecked;  // false for a0, which the model only shows
    TextId dialogPrompt;
    DialogOffer offer;
    std::optional<TextId> startPrompt = std::nullopt;  // asked for on the start-up screen
    int startRow = 0;                                  // its text row there
    std::optional<TextId> dataLabel = std::nullopt;    // its line in the data display
    const char* dataUnit = "";  // the unit there, as the line writes it after the number
    const char* settingName;
    const char* settingAbout;      // for the help: what it is, before its unit
    const char* settingNote = "";  // for the help: after the unit
    const char* defaultNote = "";  // for the help: after the start value
};

// The start-up entry screen asks D, m, f err, A, k, v0, x0 and dt, on the
// rows given; F0, a0 and I0 are start values only.
inline constexpr std::array<ParameterRow, kParameterCount> kParameters{{
    {.which = Parameter::D,
     .field = &OscillatorParams::D,
     .unit = "N/m",
     .rule = ValueRule::SpringConstant,
     .against = CheckedAgainst::Mass,
     .modelChecked = true,
     .dialogPrompt = TextId::PromptD,
     .offer = DialogOffer::StartValue,
     .startPrompt = TextId::StartPromptD,
     .startRow = 2,
     .dataLabel = TextId::DataD,
     .dataUnit = " N/m ",
     .settingName = "D",
     .settingAbout = "spring constant D"},
    {.which = Parameter::m,
     .field = &OscillatorParams::m,
     .unit = "kg",
     .rule = ValueRule::Mass,
     .against = CheckedAgainst::SpringConstant,
     .modelChecked = true,
     .dialogPrompt = TextId::PromptM,
     .offer = DialogOffer::StartValue,
     .startPrompt = TextId::StartPromptM,
     .startRow = 4,
     .dataLabel = TextId::DataM,
     .dataUnit = " kg  ",
     .settingName = "m",
     .settingAbout = "mass m"},
    {.which = Parameter::k,
     .field = &OscillatorParams::k,
     .unit = "kg/s",
     .rule = ValueRule::AnyFinite,
     .against = CheckedAgainst::Nothing,
     .modelChecked = true,
     .dialogPrompt = TextId::PromptK,
     .offer = DialogOffer::StartValue,
     .startPrompt = TextId::StartPromptK,
     .startRow = 14,
     .dataLabel = TextId::DataK,
     .dataUnit = " kg/s ",
     .settingName = "k",
     .settingAbout = "damping k"},
    {.which = Parameter::f_err,
     .field = &OscillatorParams::f_err,
     .unit = "Hz",
     .rule = ValueRule::ExciterFrequency,
     .against = CheckedAgainst::Nothing,
     .modelChecked = true,
     .dialogPrompt = TextId::PromptFErr,
     .offer = DialogOffer::StartValue,
     .startPrompt = TextId::StartPromptFErr,
     .startRow = 9,
     .dataLabel = TextId::DataFErr,
     .dataUnit = " Hz ",
     .settingName = "f",
     .settingAbout = "exciter frequency f err"},
    {.which = Parameter::A,
     .field = &OscillatorParams::A,
     .unit = "cm",
     .rule = ValueRule::AnyFinite,
     .against = CheckedAgainst::Nothing,
     .modelChecked = true,
     .dialogPrompt = TextId::PromptA,
     .offer = DialogOffer::StartValue,
     .startPrompt = TextId::StartPromptA,
     .startRow = 12,
     .dataLabel = TextId::DataA,
     .dataUnit = " cm ",
     .settingName = "A",
     .settingAbout = "exciter amplitude A",
     .settingNote = ", suspension and acceleration"},
    {.which = Parameter::F0,
     .field = &OscillatorParams::F0,
     .unit = "N",
     .rule = ValueRule::AnyFinite,
     .against = CheckedAgainst::Nothing,
     .modelChecked = true,
     .dialogPrompt = TextId::PromptF0,
     .offer = DialogOffer::Ten,
     .dataLabel = TextId::DataF0,
     .dataUnit = " N ",
     .settingName = "F0",
     .settingAbout = "force amplitude F0",
     .settingNote = ", force coupling",
     .defaultNote = "; 10 when --coupling=force is given"},
    {.which = Parameter::a0,
     .field = &OscillatorParams::a0,
     .unit = "cm/s²",
     .rule = ValueRule::AnyFinite,
     .against = CheckedAgainst::Nothing,
     .modelChecked = false,
     .dialogPrompt = TextId::PromptA0,
     .offer = DialogOffer::Current,
     .settingName = "a0",
     .settingAbout = "acceleration amplitude a0",
     .settingNote = ", shown only"},
    {.which = Parameter::I0,
     .field = &OscillatorParams::I0,
     .unit = "A",
     .rule = ValueRule::AnyFinite,
     .against = CheckedAgainst::Nothing,
     .modelChecked = true,
     .dialogPrompt = TextId::PromptI0,
     .offer = DialogOffer::Ten,
     .settingName = "I0",
     .settingAbout = "current amplitude I0",
     .settingNote = ", current coupling",
     .defaultNote = "; 10 when --coupling=current is given"},
    {.which = Parameter::x0,
     .field = &OscillatorParams::x0,
     .unit = "m",
     .rule = ValueRule::AnyFinite,
     .against = CheckedAgainst::Nothing,
     .modelChecked = true,
     .dialogPrompt = TextId::PromptX0,
     .offer = DialogOffer::StartValue,
     .startPrompt = TextId::StartPromptX0,
     .startRow = 18,
     .dataLabel = TextId::DataX0,
     .dataUnit = " m ",
     .settingName = "x0",
     .settingAbout = "start position x0"},
    {.which = Parameter::v0,
     .field = &OscillatorParams::v0,
     .unit = "m/s",
     .rule = ValueRule::AnyFinite,
     .against = CheckedAgainst::Nothing,
     .modelChecked = true,
     .dialogPrompt = TextId::PromptV0,
     .offer = DialogOffer::StartValue,
     .startPrompt = TextId::StartPromptV0,
     .startRow = 16,
     .dataLabel = TextId::DataV0,
     .dataUnit = " m/s ",
     .settingName = "v0",
     .settingAbout = "start velocity v0"},
    {.which = Parameter::dt,
     .field = &OscillatorParams::dt_base,
     .unit = "s",
     .rule = ValueRule::TimeStep,
     .against = CheckedAgainst::TimeFactor,
     .modelChecked = true,
     .dialogPrompt = TextId::PromptDt,
     .offer = DialogOffer::Current,
     .startPrompt = TextId::StartPromptDt,
     .startRow = 20,
     .dataLabel = TextId::DataDt,
     .dataUnit = "  s ",
     .settingName = "dt",
     .settingAbout = "time step dt",
     .settingNote =
         "; a graph kind other than displacement sets its own, as the GRAPH (GRAFIK) menu "
         "does",
     .defaultNote = ", on the 320-pixel screen 0.2"},
}};

constexpr bool ParameterRowsInEnumOrder() {
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (ParameterIndex(kParameters[i].which) != i) return false;
    return true;
}
static_assert(ParameterRowsInEnumOrder(), "one row per Parameter, in its order");

constexpr std::span<const ParameterRow> ParameterTable() {
    return kParameters;
}
constexpr const ParameterRow& RowOf(Parameter which) {
    return kParameters[ParameterIndex(which)];
}
// The value the program starts with, as OscillatorParams has it.
double StartValue(Parameter which);

// The checks a value for `which` goes through wherever it comes from (typed
// in its dialog or on the start-up screen, or given as a lesson's setting):
// its rule, against the value it is compared with in `base`, then whether
// the model can work with `base` holding it. Nothing when it is accepted,
// else the message to show.
std::optional<TextId> ParameterRefusal(Parameter which, const OscillatorParams& base, double value);

// NumberEntry for `which` that shows the refusal and asks again in the same
// place until the value passes ParameterRefusal against `base`.
double CheckedNumberEntry(int column, int row, const std::string& prompt, double defaultValue,
                          Parameter which, const OscillatorParams& base);
