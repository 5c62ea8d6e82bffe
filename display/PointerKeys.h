// The keys that stand in for the mouse where the program waits for a click
// on the screen (the hardcopy region, the time window, the zero line): the
// arrows move the pointer, Enter or Space clicks there, Esc gives up.
#pragma once

enum class PointerKey { None, Moved, Click, Cancel };

// The arrows move the pointer by this many screen pixels, with Shift by one.
constexpr int kPointerKeyStep = 8;

// Takes the keys that the last read of the mouse brought in, without reading
// again: the arrows move the pointer; Enter, Space or Esc end the look there
// and say so. Other keys are dropped, except F1, which stays pending (with
// what came after it) for the menu poll after the command. Moved when the
// pointer moved and nothing else happened; None when no arrow came.
PointerKey TakePointerKeys();
