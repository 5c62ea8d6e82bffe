// Values the model cannot use are refused where they are typed: a message
// box, then the same value is asked for again in the same place.
#pragma once

#include <optional>
#include <string>

#include "model/Oscillator.h"
#include "texts/TextId.h"

enum class ValueRule {
    AnyFinite,   // every finite number
    Mass,        // finite, not 0, same sign as D (or D = 0)
    SpringConstant, // finite, same sign as m (or 0)
    TimeStep,    // at least kSmallestTimeStep, finite also times the time factor
    ExciterFrequency,  // of a magnitude below kLargestExciterFrequency
};

// The readouts show five characters: "1E100" is the longest exponent form
// there is room for, "-1E100" would not fit.
constexpr double kLargestExciterFrequency = 1e100;

// The smallest base time step accepted. The sweep advances 10 columns per
// second of base step, so a full-width sweep has at most 62,400 plot steps
// on a 640-pixel screen (70,200 on the 720-pixel one): 100 times the 624 of
// the default sweep there, about seven minutes in the window instead of four
// seconds. 1e-12 would make one sweep last some ten thousand years.
constexpr double kSmallestTimeStep = 0.001;

// Whether the model's step, the base step times the time factor, is still a
// number: a huge base step stretched by a time factor may not be.
bool TimeStepStaysFinite(double baseStep, double timeFactor);

// Nothing when the value is accepted, else the message to show.
// `otherValue` is m for SpringConstant, D for Mass and the time factor in
// force for TimeStep (the model's step is the base step times it).
std::optional<TextId> RuleRefusal(ValueRule rule, double value, double otherValue);
// The same as the message's text; empty when the value is accepted.
std::string RefusalMessage(ValueRule rule, double value, double otherValue);

// Where an entered value goes in the model's parameters; nullptr for one
// the model does not compute with (a0, which is only shown).
using ParameterField = double OscillatorParams::*;

// Nothing when the model can work with `base` and `value` in `field`
// (MotionStaysFinite), else the message to show: the number is too large,
// or, for a mass, too close to 0. A value for dt_base is the base step,
// which the time factor of `base` stretches.
std::optional<TextId> ModelRefusal(const OscillatorParams& base, ParameterField field,
                                   double value);
