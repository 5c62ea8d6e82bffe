// The window's frame clock on virtual time: 60 frames a second while the
// picture changes, whatever the spacing of the calls that ask for a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/sdl/SdlFrameClock.h"

namespace {

using Clock = FrameClock::Clock;
using std::chrono::microseconds;

// The times at which frames are presented in two seconds when the device
// asks every `spacing` and, with `wake`, also sleeps no later than the
// frame's time (as its pauses and polls do).
std::vector<Clock::time_point> Frames(microseconds spacing, bool wake) {
    FrameClock clock;
    const Clock::time_point start{std::chrono::seconds(100)};
    clock.next = start;
    std::vector<Clock::time_point> frames;
    Clock::time_point poll = start;
    for (Clock::time_point now = start; now < start + std::chrono::seconds(2);) {
        if (clock.Due(now)) {
            frames.push_back(now);
            clock.Presented(now);
        }
        if (now >= poll) poll += spacing;
        now = wake ? std::min(poll, clock.next) : poll;
    }
    return frames;
}

TEST(FrameClock, SixtyFramesASecondWhateverThePollSpacing) {
    const double interval = std::chrono::duration<double, std::micro>(FrameClock::kInterval).count();
    struct Case {
        int spacing;  // microseconds between polls
        bool wake;
        int framesLow, framesHigh;  // in two seconds
        double gapLow, gapHigh;     // microseconds between frames
    };
    const Case cases[] = {
        // Polls alone: the beat is kept, frames land on the first poll at or
        // after their time.
        {1000, false, 119, 121, interval - 1000, interval + 1000},
        {6410, false, 119, 121, 2 * 6410, interval + 6410},  // a sweep's menu polls
        {7000, false, 119, 121, 2 * 7000, interval + 7000},
        {12000, false, 119, 121, 12000, interval + 12000},
        {15000, false, 119, 121, 15000, interval + 15000},
        // Polls further apart than a frame: a frame at every poll.
        {20000, false, 100, 100, 20000, 20000},
        {40000, false, 50, 50, 40000, 40000},
        // Sleeps that end at the frame's time: exactly on the beat.
        {6410, true, 120, 121, interval - 1, interval + 1},
        {25000, true, 120, 121, interval - 1, interval + 1},
    };
    for (const Case& c : cases) {
        const std::vector<Clock::time_point> frames = Frames(microseconds(c.spacing), c.wake);
        EXPECT_GE(int(frames.size()), c.framesLow) << c.spacing << (c.wake ? " with wake" : "");
        EXPECT_LE(int(frames.size()), c.framesHigh) << c.spacing << (c.wake ? " with wake" : "");
        for (size_t i = 1; i < frames.size(); ++i) {
            const double gap = std::chrono::duration<double, std::micro>(frames[i] - frames[i - 1]).count();
            ASSERT_GE(gap, c.gapLow) << "frame " << i << ", polls " << c.spacing << " us apart";
            ASSERT_LE(gap, c.gapHigh) << "frame " << i << ", polls " << c.spacing << " us apart";
        }
    }
}

// After a second without frames the next one goes out at once, and the one
// after it a whole interval later: no burst to catch up.
TEST(FrameClock, AfterAPauseTheBeatStartsAfresh) {
    FrameClock clock;
    Clock::time_point now{std::chrono::seconds(5)};
    clock.next = now;
    ASSERT_TRUE(clock.Due(now));
    clock.Presented(now);
    now += std::chrono::seconds(1);
    ASSERT_TRUE(clock.Due(now));
    clock.Presented(now);
    EXPECT_FALSE(clock.Due(now + FrameClock::kInterval - microseconds(1)));
    EXPECT_TRUE(clock.Due(now + FrameClock::kInterval));
}

}  // namespace
