// Values the model cannot use are refused where they are typed: a message
// box, then the same value is asked for again in the same place.
#pragma once

#include <string>

enum class ValueRule {
    AnyFinite,   // every finite number
    Mass,        // finite, not 0, same sign as D (or D = 0)
    SpringConstant, // finite, same sign as m (or 0)
    TimeStep,    // finite and above 0
};

// Empty when the value is accepted, else the German message to show.
// `otherValue` is m for SpringConstant and D for Mass.
std::string RefusalMessage(ValueRule rule, double value, double otherValue);

// NumberEntry that asks again after showing the refusal.
double CheckedNumberEntry(int column, int row, const std::string& prompt, double defaultValue,
                          ValueRule rule, double otherValue = 0);
