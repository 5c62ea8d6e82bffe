// The start-up entry screen and the data display.
#pragma once

#include <optional>
#include <string>

// What the start-up entry screen offers as defaults. A lesson's settings may
// change them before the start; each value has passed the checks of typed
// input by then. F0, a0 and I0 are not asked for there: they are start values
// only. Without a time step the screen offers the display's base step.
struct StartValues {
    double D = 1;
    double m = 1;
    double f_err = 0.12;
    double A = 10;
    double k = 0.1;
    double v0 = 0;
    double x0 = 0;
    double F0 = 0;
    double a0 = 0;
    double I0 = 0;
    std::optional<double> dt;
    // The screen is not shown: the values are taken as they stand.
    bool skipScreen = false;
};
extern StartValues gStartValues;

void StartupEntryScreen();
void ShowData();

// The eleven lines of the data box, each ending with the line separator "|";
// every value rounded to thousandths.
std::string DataBoxText();
