// The start-up entry screen and the data display.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "entry/ParameterTable.h"
#include "graphs/LessonRecords.h"

// What a lesson's settings give the start-up: the values given (each has
// passed the checks of typed input by then) and whether the screen is
// shown. A parameter not given starts at its start value; the time step at
// the display's base step. F0, a0 and I0 are not asked for on the screen:
// they are start values only.
struct StartValues {
    std::array<std::optional<double>, kParameterCount> given;
    // The screen is not shown: the values are taken as they stand.
    bool skipScreen = false;
};
// The screen with `start` offered as the defaults (or taken as they stand).
void StartupEntryScreen(const StartValues& start, LessonRecords& records);
void ShowData(LessonRecords& records);

// The eleven lines of the data box, each ending with the line separator "|";
// every value rounded to thousandths.
std::string DataBoxText(const OscillatorParams& p);
