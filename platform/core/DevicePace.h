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

// The sweep's pace: when the next menu poll is due.
struct MenuPace {
    bool started = false;
    double due = 0;  // seconds on the device's clock
};

// Moves the pace on by one menu poll made at `now` (seconds on the device's
// clock) and returns when it is due; the device sleeps until then.
inline double NextMenuPoll(MenuPace& pace, double now) {
    if (!pace.started || now > pace.due + kPaceSlackSeconds) {
        pace.started = true;
        pace.due = now;
    }
    pace.due += kSecondsPerMenuPoll;
    return pace.due;
}
