// The pace the window and the page keep alike, so that the program runs as
// fast on one as on the other.
#pragma once

// The program's clock ticks (its pauses are counted in these).
inline constexpr double kTicksPerSecond = 18.2;
// A full-width sweep (624 plot steps, one menu poll each) takes 4 s.
inline constexpr double kSecondsPerMenuPoll = 4.0 / 624.0;
// Further behind than this, the pace starts afresh instead of racing to
// catch up (after a dialog, say).
inline constexpr double kPaceSlackSeconds = 0.1;
// The longest a wait for input sleeps before it looks again.
inline constexpr int kWaitMilliseconds = 50;
