// When the window may present its next frame: a 60 Hz clock that keeps its
// beat whatever the spacing of the calls that ask it.
//
// A frame presented after its time leaves the next one at its own time, so
// that frames do not drift to the pace of the polls that present them (polls
// 6.4 ms apart would otherwise show every third, 52 a second). A frame
// presented more than a whole interval after its time (the picture had not
// changed for a while) starts the beat afresh instead of letting frames
// follow in a burst to catch up.
#pragma once

#include <chrono>

struct FrameClock {
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kInterval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));

    Clock::time_point next{};  // the earliest time of the next frame

    bool Due(Clock::time_point now) const { return now >= next; }
    // Called when a frame has been presented at `now`.
    void Presented(Clock::time_point now) {
        next += kInterval;
        if (next <= now) next = now + kInterval;
    }
};
