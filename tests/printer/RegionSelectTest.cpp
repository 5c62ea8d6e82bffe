#include <gtest/gtest.h>

#include <vector>

#include "PrinterFixture.h"

namespace {

class RegionSelect : public PrinterFixture {
protected:
    // A busy background, so that a band left behind would show.
    void DrawBackground() {
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const int colour = (x / 3 + y / 5) % 16;
                Plot(x, y, colour == 7 ? 1 : colour);  // 7 is the frame's colour
            }
    }
    std::vector<int> Pixels() {
        std::vector<int> all;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) all.push_back(GetPixel(x, y));
        return all;
    }
    // The pixels that differ between two screens.
    static std::vector<std::pair<int, int>> Changed(const std::vector<int>& a, const std::vector<int>& b) {
        std::vector<std::pair<int, int>> out;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) out.push_back({int(i % 640), int(i / 640)});
        return out;
    }
};

TEST_F(RegionSelect, FrameLiesOnTheRegionAndTheBandLeavesNoTrace) {
    DrawBackground();
    const std::vector<int> before = Pixels();
    SetClip(10, 10, 40, 40);  // a small clip before: the selection opens it up
    device.Then([](StagedDevice& d) { d.QueueKey(kKeyEnter); });
    device.ThenMouse(100, 50, kButtonLeft);
    device.ThenMouse(150, 90, kButtonLeft);  // the band shown here first
    device.ThenMouse(230, 120, kButtonLeft | kButtonRight);
    Region r = SelectRegion(display);
    EXPECT_EQ(device.StagesLeft(), 0u);
    EXPECT_EQ(r.x1, 100);
    EXPECT_EQ(r.y1, 50);
    EXPECT_EQ(r.x2, 230);
    EXPECT_EQ(r.y2, 120);
    EXPECT_GE(GetPixel(639, 479), 0);  // the clip is the whole screen

    const std::vector<int> after = Pixels();
    // Only the frame itself differs, and it is in colour 7.
    for (auto [x, y] : Changed(before, after)) {
        EXPECT_TRUE((x == 100 || x == 230) ? (y >= 50 && y <= 120) : (y == 50 || y == 120) && x >= 100 && x <= 230)
            << x << "," << y;
    }
    for (int x = 100; x <= 230; ++x) {
        EXPECT_EQ(GetPixel(x, 50), 7);
        EXPECT_EQ(GetPixel(x, 120), 7);
    }
    for (int y = 50; y <= 120; ++y) {
        EXPECT_EQ(GetPixel(100, y), 7);
        EXPECT_EQ(GetPixel(230, y), 7);
    }
    EXPECT_EQ(GetPixel(150, 70), before[70 * 640 + 150]);
}

TEST_F(RegionSelect, OnlyLeftAndRightTogetherEndTheSelection) {
    DrawBackground();
    device.Then([](StagedDevice& d) { d.QueueKey(kKeyEnter); });
    device.ThenMouse(300, 200, kButtonMiddle);  // any button sets the first corner
    device.ThenMouse(310, 210, kButtonLeft);
    device.ThenMouse(320, 220, kButtonRight);
    device.ThenMouse(330, 230, kButtonLeft | kButtonRight | kButtonMiddle);
    device.ThenMouse(340, 240, 0);
    device.ThenMouse(350, 250, kButtonLeft | kButtonRight);
    Region r = SelectRegion(display);
    EXPECT_EQ(device.StagesLeft(), 0u);
    EXPECT_EQ(r.x1, 300);
    EXPECT_EQ(r.y1, 200);
    EXPECT_EQ(r.x2, 350);
    EXPECT_EQ(r.y2, 250);
}

// With one button: after the first corner every button is let go, and a
// press of one button alone ends the selection where the band is.
TEST_F(RegionSelect, OneButtonPressedAloneAfterAllWereUpEndsTheSelection) {
    for (int button : {kButtonLeft, kButtonRight}) {
        SCOPED_TRACE(button);
        device.Then([](StagedDevice& d) {
            d.QueueButtons(0);
            d.QueueKey(kKeyEnter);
        });
        device.ThenMouse(100, 100, kButtonLeft);
        device.ThenMouse(150, 120, kButtonLeft);  // still the first press: no end
        device.ThenMouse(160, 130, 0);
        device.ThenMouse(170, 140, button);
        Region r = SelectRegion(display);
        EXPECT_EQ(device.StagesLeft(), 0u);
        EXPECT_FALSE(r.cancelled);
        EXPECT_EQ(r.x2, 170);
        EXPECT_EQ(r.y2, 140);
    }
}

// Esc gives up the selection before the first corner and while the band is
// shown; nothing stays on the screen.
TEST_F(RegionSelect, EscCancelsAndLeavesTheScreenAsItWas) {
    DrawBackground();
    const std::vector<int> before = Pixels();
    for (bool afterFirstCorner : {false, true}) {
        SCOPED_TRACE(afterFirstCorner);
        device.Then([](StagedDevice& d) {
            d.QueueButtons(0);
            d.QueueMove(100, 100);
            d.QueueKey(kKeyEnter);
        });
        if (afterFirstCorner) {
            device.ThenKeys({" "});
            device.ThenKeys({kKeyRight, kKeyDown});
        }
        // (The band pauses rather than waits once it is shown.)
        device.Then([](StagedDevice& d) { d.QueueKey(kKeyEsc); }, true);
        Region r = SelectRegion(display);
        EXPECT_EQ(device.StagesLeft(), 0u);
        EXPECT_TRUE(r.cancelled);
        EXPECT_TRUE(Changed(before, Pixels()).empty());
    }
}

// A region that would print a dot or a hairline (ended on the same spot,
// left of or above the first corner, a few pixels away) is refused with a
// box; the next two corners are taken, and only their frame stays.
TEST_F(RegionSelect, ARegionTooSmallToPrintIsRefusedAndMarkedAnew) {
    struct Case {
        int x, y;
    };
    for (Case end : {Case{100, 100}, Case{80, 140}, Case{140, 80}, Case{80, 80}, Case{106, 140},
                     Case{200, 103}}) {
        SCOPED_TRACE(testing::Message() << end.x << "," << end.y);
        FillScreen(3);
        const std::vector<int> before = Pixels();
        device.Then([](StagedDevice& d) {
            d.QueueButtons(0);
            d.QueueKey(kKeyEnter);
        });
        device.ThenMouse(100, 100, kButtonLeft);
        device.ThenMouse(end.x, end.y, kButtonLeft | kButtonRight);
        bool refused = false;
        device.Then([&](StagedDevice& d) {
            // The box stands on the screen, before anything else is marked.
            refused = Changed(before, Pixels()).size() > 1000;
            d.QueueButtons(0);
            d.QueueKey(kKeyEnter);
        });
        device.ThenMouse(100, 100, kButtonLeft);
        device.ThenMouse(200, 150, kButtonLeft | kButtonRight);
        Region r = SelectRegion(display);
        EXPECT_EQ(device.StagesLeft(), 0u);
        EXPECT_TRUE(refused);
        EXPECT_FALSE(r.cancelled);
        EXPECT_EQ(r.x1, 100);
        EXPECT_EQ(r.y1, 100);
        EXPECT_EQ(r.x2, 200);
        EXPECT_EQ(r.y2, 150);
        for (auto [x, y] : Changed(before, Pixels()))
            EXPECT_TRUE(x == 100 || x == 200 || y == 100 || y == 150) << x << "," << y;
    }
}

// The smallest region taken: 8 by 8 pixels, corners included.
TEST_F(RegionSelect, EightPixelsEachWayArePrinted) {
    device.Then([](StagedDevice& d) { d.QueueKey(kKeyEnter); });
    device.ThenMouse(100, 100, kButtonLeft);
    device.ThenMouse(107, 107, kButtonLeft | kButtonRight);
    Region r = SelectRegion(display);
    EXPECT_EQ(device.StagesLeft(), 0u);
    EXPECT_EQ(r.x2, 107);
    EXPECT_EQ(r.y2, 107);
}

// Where no band can be shown (the pointer still on the first corner, as a
// lifted finger leaves it, or above and left of it) a mark shows the corner
// at once, while the program waits; it goes with the band and at the end.
TEST_F(RegionSelect, TheFirstCornerIsMarkedAtOnce) {
    DrawBackground();
    const std::vector<int> before = Pixels();
    auto marked = [this] {
        for (int i = 0; i <= 7; ++i)
            if (GetPixel(100 + i, 100) != 7 || GetPixel(100, 100 + i) != 7) return false;
        return true;
    };
    std::vector<bool> seen;
    device.Then([](StagedDevice& d) { d.QueueKey(kKeyEnter); });
    device.ThenMouse(100, 100, kButtonLeft);                 // the first corner
    device.Then([&](StagedDevice& d) {                       // still there, let go
        seen.push_back(marked());
        d.QueueButtons(0);
    });
    device.Then([&](StagedDevice& d) {
        seen.push_back(marked());
        d.QueueMove(60, 60);                                 // above and left
    });
    device.Then([&](StagedDevice& d) {
        seen.push_back(marked());
        d.QueueMove(160, 140);                               // a band instead
    });
    device.Then([&](StagedDevice& d) { d.QueueKey(kKeyEnter); }, true);
    Region r = SelectRegion(display);
    EXPECT_EQ(device.StagesLeft(), 0u);
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(r.x2, 160);
    EXPECT_EQ(r.y2, 140);
    // Only the final frame stays: no trace of the mark.
    EXPECT_EQ(GetPixel(100, 100), 7);
    EXPECT_EQ(GetPixel(103, 103), before[103 * 640 + 103]);
    for (auto [x, y] : Changed(before, Pixels()))
        EXPECT_TRUE(x == 100 || x == 160 || y == 100 || y == 140) << x << "," << y;
}

TEST_F(RegionSelect, CoordinatesAreThoseOfTheWindowBelowTheMenuBar) {
    MenuBarBuild({" A ", "x", "", ""});
    const int bar = MenuBarHeight();
    ASSERT_GT(bar, 0);
    device.Then([](StagedDevice& d) { d.QueueKey(kKeyEnter); });
    device.ThenMouse(100, 100, kButtonLeft);   // absolute screen pixels
    device.ThenMouse(200, 150, kButtonLeft | kButtonRight);
    Region r = SelectRegion(display);
    EXPECT_EQ(r.y1, 100 - bar);
    EXPECT_EQ(r.y2, 150 - bar);
    // The frame is where the pixels of the region are read.
    EXPECT_EQ(GetPixel(r.x1, r.y1), 7);
    EXPECT_EQ(GetPixel(r.x2, r.y2), 7);
    EXPECT_EQ(GetPixel(150, r.y1), 7);
}

}  // namespace
