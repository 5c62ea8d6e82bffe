// The one place that changes the exciter frequency f err.
#pragma once

#include "graphs/LessonRecords.h"

// Whether the readouts stand on the screen: during and between sweeps they
// do; before the first sweep (the start-up entry, the lesson's settings)
// only their text is kept, for the first sweep to draw.
enum class ReadoutOnScreen { No, Yes };

// Sets f err to `hz` with everything that follows from it: omega of the
// running motion, the readout's text (rounded to thousandths), the readout
// on the screen and the window title. The value itself is kept as given: a
// typed 0.1234 and the resonance run's sums of 0.002 Hz steps drive the
// model unrounded; the buttons hand in values on the 0.001 Hz grid. Every path that changes f err goes through
// here, so the readout and the title always show the frequency the model
// drives with.
void SetExciterFrequency(LessonRecords& records, double hz,
                         ReadoutOnScreen shown = ReadoutOnScreen::Yes);

// The window title: the graph kind and the exciter readout, large enough to
// read off a projector where the readout in the plot is not. Built anew only
// when one of them differs from what the graphs' records remember, unless
// `always`.
void ShowLessonTitle(LessonRecords& records, bool always);
