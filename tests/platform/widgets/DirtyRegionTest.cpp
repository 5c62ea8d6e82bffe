// The changed region: its rectangles, and that every drawing path marks what
// it changes, seen the way a window device sees it: a device that updates its
// copy of the picture only inside the taken region ends up showing exactly
// what the framebuffer shows, after every operation and at every wait inside
// the modal services.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/DirtyRegion.h"
#include "platform/widgets/ModalDrawing.h"
#include "platform/widgets/Widgets.h"
#include "platform/core/PlatformInternal.h"
#include "platform/headless/HeadlessDevice.h"

namespace {

// Both corners belong to a rectangle, so x1 == x2 still covers one column.
bool Covered(const DirtyRegion& region, int x, int y) {
    for (int i = 0; i < region.count; ++i) {
        const DirtyRect& r = region.rects[size_t(i)];
        if (x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2) return true;
    }
    return false;
}

// Counts pixels rather than adding up rectangle areas, so overlapping rectangles are not counted
// twice.
int64_t CoveredArea(const DirtyRegion& region, int width, int height) {
    int64_t area = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) area += Covered(region, x, y) ? 1 : 0;
    return area;
}

TEST(DirtyRegion, EveryAddedRectangleStaysCovered) {
    // The fixed seed gives the same rectangles on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        DirtyRegion region;
        std::vector<DirtyRect> added;
        const int n = 1 + int(random() % 12);
        for (int k = 0; k < n; ++k) {
            const int x = int(random() % 100), y = int(random() % 80);
            // The far corner lies between 3 before and 26 after the near one. A draw of 0 to 2
            // puts it in front, which makes the rectangle empty; a draw of 3 makes it one pixel
            // wide.
            const DirtyRect r{x, y, x + int(random() % 30) - 3, y + int(random() % 30) - 3};
            AddDirtyRect(region, r);
            // Empty rectangles are added too, but there is nothing of them to look for afterwards.
            if (!r.Empty()) added.push_back(r);
            // The limit is checked after each addition, not just at the end, because the region
            // must join rectangles as soon as it would overflow.
            ASSERT_LE(region.count, kMaxDirtyRects);
        }
        // Joining may cover more than was added but must not lose a pixel, hence the test of each
        // one.
        for (const DirtyRect& r : added)
            for (int y = r.y1; y <= r.y2; ++y)
                for (int x = r.x1; x <= r.x2; ++x)
                    ASSERT_TRUE(Covered(region, x, y)) << "round " << round << " at " << x << "," << y;
        // An empty rectangle must not take up one of the few places.
        for (int i = 0; i < region.count; ++i) EXPECT_FALSE(region.rects[size_t(i)].Empty());
    }
}

// What a region made of the given rectangles covers, in pixels of a 640x480
// screen: far apart changes stay apart, neighbours and contained ones join.
TEST(DirtyRegion, KeepsDistantChangesApartAndJoinsNeighbours) {
    struct Case {
        const char* what;
        std::vector<DirtyRect> rects;
        int count;
        // A negative area means it is not checked.
        int64_t area;
    };
    // Areas are inclusive pixel counts: two columns 2 wide and 200 high give 800 whether apart or
    // joined to 4 by 200. The bridge joins 0 to 109 by 0 to 9, which is 110 * 10 = 1100. Five
    // distant columns must end as four rectangles, and as the area then depends on which two are
    // joined, it is left open with -1.
    const Case cases[] = {
        {"nothing", {}, 0, 0},
        {"empty rectangles", {{5, 5, 4, 9}, {0, 0, 10, -1}}, 0, 0},
        {"two plot columns far apart", {{10, 40, 11, 239}, {500, 260, 501, 459}}, 2, 800},
        {"a column inside a filled box", {{0, 0, 99, 99}, {50, 10, 50, 90}}, 1, 10000},
        {"the next column beside the last", {{10, 40, 11, 239}, {12, 40, 13, 239}}, 1, 800},
        {"a whole screen swallows the rest", {{3, 3, 4, 4}, {600, 400, 601, 401}, {0, 0, 639, 479}},
         1, 640 * 480},
        {"a bridge joins two apart", {{0, 0, 9, 9}, {100, 0, 109, 9}, {8, 0, 101, 9}}, 1, 1100},
        {"more apart than fit", {{0, 0, 0, 99}, {200, 0, 200, 99}, {400, 0, 400, 99}, {600, 0, 600, 99},
                                 {0, 300, 0, 399}}, 4, -1},
    };
    for (const Case& c : cases) {
        DirtyRegion region;
        for (const DirtyRect& r : c.rects) AddDirtyRect(region, r);
        EXPECT_EQ(region.count, c.count) << c.what;
        if (c.area >= 0) {
            EXPECT_EQ(CoveredArea(region, 640, 480), c.area) << c.what;
        }
        // Two opposite corners are enough here, as EveryAddedRectangleStaysCovered already goes
        // pixel by pixel.
        for (const DirtyRect& r : c.rects) {
            if (r.Empty()) continue;
            EXPECT_TRUE(Covered(region, r.x1, r.y1) && Covered(region, r.x2, r.y2)) << c.what;
        }
    }
}

// A device that keeps what it would show and updates it only inside the
// taken region, at every chance a window device has to present.
class ShadowDevice : public HeadlessDevice {
public:
    // The base class comes first; the copy then gets one entry per pixel of the new screen.
    // Detaching leaves the copy alone, and Present does nothing until a screen is attached again.
    void AttachScreen(const Screen* screen) override {
        HeadlessDevice::AttachScreen(screen);
        // A new screen is shown in full only because its drawing marked it
        // so: start from a picture that matches nothing.
        if (screen != nullptr) shown.assign(screen->pixels.size(), kNothing);
    }
    // Input for the modal services arrives one piece per wait, so that they
    // show their boxes (and are presented) before they take them away.
    void WaitForEvent(bool modal) override {
        // Presenting comes before the next input, so what the service drew since its last wait is
        // compared while it is still on the screen.
        Present();
        // One step is taken per wait; once the list is empty, a wait has just the input already
        // queued.
        if (!atWaits.empty()) {
            atWaits.front()(*this);
            atWaits.pop_front();
        }
        // The base call comes last so that input queued by the step is there when it runs.
        HeadlessDevice::WaitForEvent(modal);
    }
    // Polling the menu bar and pausing are further moments at which a window could refresh, so
    // both check the picture too.
    void OnMenuPoll() override {
        Present();
        HeadlessDevice::OnMenuPoll();
    }
    void Pause(int ticks) override {
        Present();
        HeadlessDevice::Pause(ticks);
    }

    // Copies the pixels inside the taken region and then compares the whole screen. A pixel that
    // changed without being marked keeps its old colour in the copy and fails the second part.
    void Present() {
        const Screen* s = AttachedScreen();
        if (s == nullptr) return;
        // Taking the region also empties it, so the next call gets just what was marked since.
        const DirtyRegion region = TakeDirtyRegion();
        for (int i = 0; i < region.count; ++i) {
            const DirtyRect& r = region.rects[size_t(i)];
            // This has to hold before the copy below, which would otherwise index past the end of
            // the pixels. A failed assertion leaves Present but not its caller, so the test loop
            // looks for fatal failures itself.
            ASSERT_TRUE(r.x1 >= 0 && r.y1 >= 0 && r.x2 < s->width && r.y2 < s->height)
                << "a rectangle beyond the screen " << lastOperation;
            for (int y = r.y1; y <= r.y2; ++y)
                for (int x = r.x1; x <= r.x2; ++x) shown[Index(x, y)] = Colour(x, y);
        }
        for (int y = 0; y < s->height; ++y)
            for (int x = 0; x < s->width; ++x)
                ASSERT_EQ(shown[Index(x, y)], Colour(x, y))
                    << "pixel " << x << "," << y << " changed outside the region " << lastOperation;
    }

    // Set to "during" before an operation and to "after" once it returns, so a failure tells
    // whether it arose at a wait inside a service or at the end.
    std::string lastOperation;
    // Steps for the coming waits, taken from the front; an operation that opens a modal service
    // assigns its own list first.
    std::deque<std::function<void(HeadlessDevice&)>> atWaits;
    // Filled by the panel operation and used by RestoreScreenRect at some random later step. It
    // may therefore be restored before any panel was drawn, several times over, or after the video
    // mode has changed.
    ScreenBackup backup;

private:
    // Colour leaves the top byte zero, so this value equals no real colour and an unmarked pixel
    // of a new screen cannot match by chance.
    static constexpr uint32_t kNothing = 0xDEADBEEF;
    // Rows are stored one after another at the attached screen's width, so a screen must be
    // attached.
    size_t Index(int x, int y) const { return size_t(y) * size_t(AttachedScreen()->width) + size_t(x); }
    // Compares the colour seen, not the stored pixel value: a palette change alters the picture
    // while the pixels stay as they are, and it has to be marked as well.
    uint32_t Colour(int x, int y) const {
        const Rgb c = AttachedScreen()->ColourOf(AttachedScreen()->pixels[Index(x, y)]);
        return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    }
    std::vector<uint32_t> shown;
};

const std::vector<std::string> kMenus = {"DESK", "  _Quit", "  _Start", "", "DATEN", "  _Zeigen", "", ""};
// Picked with "% 6" both in the SetVideoMode operation and for the starting mode, so a change in
// length needs both adjusted.
const int kModes[] = {kModeVga, kModeEga, kModeCga320, kModeCga640, kModeVga256, kModeHercules};

// The returned arguments go into the failure message, as they are drawn inside run and known
// nowhere else.
struct Operation {
    const char* name;
    std::function<std::string(ShadowDevice&, std::mt19937&)> run;  // returns its arguments
};

// Six of eight draws lie between -20 and 739, on or just off the screen; the others reach far
// outside to exercise clipping.
int Coordinate(std::mt19937& random) {
    switch (random() % 8) {
        case 0: return int(random() % 2000) - 1000;  // often off the screen
        // The full range of a signed 16-bit number, -32768 to 32767.
        case 1: return int(random() % 65536) - 32768;
        default: return int(random() % 760) - 20;
    }
}

std::string Args(std::initializer_list<int> values) {
    std::ostringstream text;
    for (int v : values) text << ' ' << v;
    return text.str();
}

// Built once and picked from by random index. Adding, removing or moving an entry, or changing how
// many random numbers one draws, changes the whole sequence that follows from a seed.
const std::vector<Operation>& Operations() {
    static const std::vector<Operation> operations = {
        {"DrawLine", [](ShadowDevice&, std::mt19937& r) {
             // Drawn into variables first because the order in which call arguments are evaluated
             // is not fixed, while these declarations run left to right.
             const int a = Coordinate(r), b = Coordinate(r), c = Coordinate(r), d = Coordinate(r);
             // The width stays set for later operations, as do colours, pattern, clip and window;
             // the mixture of such leftovers is part of the test.
             SetLineWidth(r() % 3 == 0 ? 3 : 1);
             DrawLine(a, b, c, d);
             return Args({a, b, c, d});
         }},
        {"DrawLine short", [](ShadowDevice&, std::mt19937& r) {
             const int a = int(r() % 640), b = int(r() % 480);
             // At most 4 across and 20 down from the start: short, mostly steep lines, which the
             // wide-ranging coordinates above rarely give.
             const int c = a + int(r() % 9) - 4, d = b + int(r() % 41) - 20;
             SetLineWidth(r() % 2 == 0 ? 3 : 1);
             DrawLine(a, b, c, d);
             return Args({a, b, c, d});
         }},
        {"FillBox", [](ShadowDevice&, std::mt19937& r) {
             const int a = Coordinate(r), b = Coordinate(r), c = Coordinate(r), d = Coordinate(r);
             FillBox(a, b, c, d);
             return Args({a, b, c, d});
         }},
        {"DrawBox", [](ShadowDevice&, std::mt19937& r) {
             const int a = Coordinate(r), b = Coordinate(r), c = Coordinate(r), d = Coordinate(r);
             DrawBox(a, b, c, d);
             return Args({a, b, c, d});
         }},
        {"DrawText", [](ShadowDevice&, std::mt19937& r) {
             const int a = Coordinate(r), b = Coordinate(r);
             DrawText(a, b, r() % 2 ? "Federh\u00e4rte D" : "x");
             return Args({a, b});
         }},
        {"PrintText", [](ShadowDevice&, std::mt19937& r) {
             // Column 89 lies beyond the 80 cells of eight pixels that fit on a 640 pixel screen,
             // so text at and past the edge is covered.
             const int row = int(r() % 40), column = int(r() % 90);
             SetTextCursor(row, column);
             PrintText("Weiter ?");
             PrintNumber(3.25);
             return Args({row, column});
         }},
        {"RestoreArea", [](ShadowDevice&, std::mt19937& r) {
             const int x = Coordinate(r), y = Coordinate(r);
             SavedImage image = SaveArea(0, 0, int(r() % 200), int(r() % 200));
             // Random bytes replace the saved pixels so that restoring really changes the picture,
             // with values up to 255 even in modes that have fewer colours.
             for (uint8_t& p : image.pixels) p = uint8_t(r());
             RestoreArea(image, x, y);
             return Args({x, y, image.width, image.height});
         }},
        {"colours and pattern", [](ShadowDevice&, std::mt19937& r) {
             // The ranges run past 255 for the colours on purpose of coverage: values up to 299
             // reach SetColours.
             const int f = int(r() % 300), b = int(r() % 300), p = int(r() % 37);
             SetColours(f, b);
             SetFillPattern(p);
             return Args({f, b, p});
         }},
        {"SetClip", [](ShadowDevice&, std::mt19937& r) {
             // Width and height may be 0, so an empty clip occurs as well.
             const int a = Coordinate(r), b = Coordinate(r), w = int(r() % 700), h = int(r() % 500);
             SetClip(a, b, w, h);
             return Args({a, b, w, h});
         }},
        {"OpenWindow", [](ShadowDevice&, std::mt19937& r) {
             const int n = 1 + int(r() % 4), a = Coordinate(r), b = Coordinate(r);
             const int w = int(r() % 500), h = int(r() % 400);
             OpenWindow(n, a, b, w, h);
             return Args({n, a, b, w, h});
         }},
        {"ClearWindow", [](ShadowDevice&, std::mt19937& r) {
             const int n = int(r() % 5);
             SetDesktopColours(int(r() % 16), int(r() % 16));
             ClearWindow(n);
             return Args({n});
         }},
        {"SelectWindow or CloseWindow", [](ShadowDevice&, std::mt19937& r) {
             const int n = int(r() % 5);
             if (r() % 2) SelectWindow(n);
             else CloseWindow(n);
             return Args({n});
         }},
        {"SetDacRegister", [](ShadowDevice&, std::mt19937& r) {
             const int i = int(r() % 70), c = int(r() % 64);
             // Recolours pixels already on the screen without writing to any of them.
             SetDacRegister(i, c, 63 - c, c / 2);
             return Args({i, c});
         }},
        {"BiosVideoCall palette", [](ShadowDevice&, std::mt19937& r) {
             VideoRegisters regs;
             regs.ah = 0x0B;
             regs.bh = uint8_t(r() % 2);
             regs.bl = uint8_t(r() % 16);
             BiosVideoCall(regs);
             return Args({regs.bh, regs.bl});
         }},
        {"SetVideoMode", [](ShadowDevice&, std::mt19937& r) {
             const int mode = kModes[r() % 6];
             // The mode is changed with no bar up; the menu bar operation builds a new one the
             // next time it is picked.
             if (MenuBarExists()) MenuBarRemove();
             SetVideoMode(mode);
             return Args({mode});
         }},
        {"modal panel and text", [](ShadowDevice& d, std::mt19937& r) {
             const ModalRect rect{Coordinate(r), Coordinate(r), int(r() % 300), int(r() % 200)};
             // The backup has to be taken before the panel is drawn, and of the panel's footprint
             // rather than the bare rectangle.
             d.backup = BackupScreenRect(PanelFootprint(rect));
             ModalPanel(rect, ModalColoursForScreen());
             ModalLabel(rect.x + 4, rect.y + 4, ParseHotKeyLabel("_Kopplungsart"), 0, 15);
             // Inset by two pixels on each side, hence 4 less in each direction. A rectangle under
             // 4 pixels wide gives a negative width here, which the frame must accept.
             ModalFrame(ModalRect{rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4}, 1);
             return Args({rect.x, rect.y, rect.width, rect.height});
         }},
        {"RestoreScreenRect", [](ShadowDevice& d, std::mt19937&) {
             RestoreScreenRect(d.backup);
             return Args({d.backup.area.x, d.backup.area.y, d.backup.area.width, d.backup.area.height});
         }},
        {"ShowAlertBox", [](ShadowDevice& d, std::mt19937& r) {
             const std::string key = r() % 2 ? kKeyEnter : kKeyEsc;
             // Queued at the first wait rather than up front, so the box is presented before the
             // key closes it.
             d.atWaits = {[key](HeadlessDevice& h) { h.QueueKey(key); }};
             ShowAlertBox(1 + int(r() % 3), "Der Wert ist zu gro\u00df.|Bitte neu eingeben.", 1, "OK|NEIN");
             return std::string();
         }},
        {"ShowChoiceList", [](ShadowDevice& d, std::mt19937&) {
             // The three waits show the list as opened, then with entry 1 and then with entry 2
             // highlighted, before Enter takes it.
             d.atWaits = {[](HeadlessDevice& h) { h.QueueKey(kKeyDown); },
                          [](HeadlessDevice& h) { h.QueueKey(kKeyDown); },
                          [](HeadlessDevice& h) { h.QueueKey(kKeyEnter); }};
             ShowChoiceList("Kopplung|Feder|Pendel|Exzenter");
             return std::string();
         }},
        {"InputLine", [](ShadowDevice& d, std::mt19937& r) {
             const int row = 1 + int(r() % 20), column = 1 + int(r() % 70);
             SetTextCursor(row, column);
             // The line grows to "12" and "12,5" and shrinks to "12," before Enter, with a
             // comparison at each wait between.
             d.atWaits = {[](HeadlessDevice& h) { h.QueueText("12"); },
                          [](HeadlessDevice& h) { h.QueueText(",5"); },
                          [](HeadlessDevice& h) { h.QueueKey(kKeyBackspace); },
                          [](HeadlessDevice& h) { h.QueueKey(kKeyEnter); }};
             InputLine();
             return Args({row, column});
         }},
        {"menu bar", [](ShadowDevice& d, std::mt19937& r) {
             // Which of the three things happens depends on the state left by earlier steps: a
             // missing bar is built, an existing one is removed one time in four and otherwise
             // opened.
             if (!MenuBarExists()) {
                 MenuBarBuild(kMenus);
                 return std::string(" built");
             }
             if (r() % 4 == 0) {
                 MenuBarRemove();
                 return std::string(" removed");
             }
             // Open the first menu with a click on its title, step down, close it.
             d.QueueClick(12, CharHeight() / 2);
             // The steps are set before the polls, so they are ready when the opened menu begins
             // to wait.
             d.atWaits = {[](HeadlessDevice& h) { h.QueueKey(kKeyDown); },
                          [](HeadlessDevice& h) { h.QueueKey(kKeyEsc); }};
             MenuBarPoll();
             MenuBarPoll();
             MenuBarPoll();
             return std::string(" opened and closed");
         }},
        {"Pause", [](ShadowDevice&, std::mt19937&) {
             Pause(1);
             return std::string();
         }},
    };
    return operations;
}

TEST(DirtyRegion, AWindowUpdatedOnlyInsideTheRegionShowsTheFramebuffer) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        ShadowDevice device;
        StartPlatform(device);
        MenuBarSetHandler([](int, int) {});
        std::mt19937 random(seed);
        // Seeds 1 to 4 start in kModeEga, kModeCga320, kModeCga640 and kModeVga256; the other
        // modes can come up through the SetVideoMode operation.
        SetVideoMode(kModes[seed % 6]);
        device.lastOperation = "after SetVideoMode";
        // The copy still matches nothing, so this passes only if setting the mode marked the whole
        // screen.
        device.Present();
        const auto& operations = Operations();
        // Stops at the first fatal failure, since the steps after it would mostly report the same
        // wrong pixels again.
        for (int step = 0; step < 300 && !::testing::Test::HasFatalFailure(); ++step) {
            const Operation& op = operations[random() % operations.size()];
            std::ostringstream where;
            where << " (seed " << seed << ", step " << step << ", mode " << CurrentVideoMode() << ")";
            device.lastOperation = "during " + std::string(op.name) + where.str();
            const std::string args = op.run(device, random);
            // The arguments are known only now that run has returned; the text set before it had
            // to do without them.
            device.lastOperation = "after " + std::string(op.name) + args + where.str();
            device.Present();
        }
        // The platform is stopped while the device still exists; the next seed starts with a new
        // one.
        StopPlatform();
    }
}

// Reading the screen, changing the drawing state and drawing outside the
// clip change nothing a window would show: the region stays empty, so a
// window waiting at a prompt presents nothing.
TEST(DirtyRegion, WhatChangesNothingMarksNothing) {
    HeadlessDevice device;
    StartPlatform(device);
    SetVideoMode(kModeVga);
    // The cases run in this order on one platform and keep their drawing state, so those that
    // depend on a clip set it themselves. The box case first widens the clip to 640 by 480, so
    // that x from 700 is cut by the screen's edge and not by the small clip before it.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"GetPixel and SaveArea", [] { (void)GetPixel(3, 4); (void)SaveArea(0, 0, 100, 100); }},
        {"drawing state", [] { SetColours(3, 4); SetFillPattern(5); SetLineWidth(3); SetClip(0, 0, 9, 9); }},
        {"a line beyond the clip", [] { SetClip(0, 0, 100, 100); DrawLine(200, 200, 300, 250); }},
        {"a box beyond the screen", [] { SetClip(0, 0, 640, 480); FillBox(700, 10, 800, 20); }},
        {"text beyond the clip", [] { SetClip(0, 0, 100, 100); DrawText(300, 300, "Weiter ?"); }},
        {"selecting and closing windows", [] { SelectWindow(0); CloseWindow(2); }},
    };
    // The region is emptied before each case, so marks from SetVideoMode or an earlier case are
    // not blamed on this one.
    for (const auto& [what, run] : cases) {
        (void)TakeDirtyRegion();
        run();
        EXPECT_TRUE(TakeDirtyRegion().Empty()) << what;
    }
    StopPlatform();
}

}  // namespace
