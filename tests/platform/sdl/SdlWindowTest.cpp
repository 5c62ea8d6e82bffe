// What reaches the window: after any drawing, any pointer move and any
// resize, presenting only what changed leaves the window showing exactly the
// framebuffer (scaled, with the cursor over it), as a picture drawn in full
// would; and nothing is presented while nothing changes.
//
// The window is opened on SDL's dummy video driver, whose framebuffer can be
// read back; the device's renderer is the one it chooses by default.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Platform.h"
#include "platform/picture/PicturePlacement.h"
#include "platform/core/PlatformInternal.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlNotice.h"
#include "platform/sdl/SdlPicture.h"

namespace {

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("RESONANZ_PRESENT_LOG", logPath.c_str(), 1);
        try {
            device = std::make_unique<SdlDevice>();
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no window on the dummy video driver: " << error.what();
        }
        unsetenv("RESONANZ_PRESENT_LOG");
        StartPlatform(*device);
        window = SDL_GetWindowFromID(1);
        for (Uint32 id = 1; window == nullptr && id < 16; ++id) window = SDL_GetWindowFromID(id);
        renderer = window != nullptr ? SDL_GetRenderer(window) : nullptr;
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        if (!device) return;
        StopPlatform();
        device.reset();
        std::remove(logPath.c_str());
    }

    // The window's pixels where the picture stands, compared with the
    // picture drawn in full from the framebuffer.
    // Pixels inside `skip` (window pixels) are left out.
    void ExpectWindowShowsScreen(const std::string& after, SDL_Rect skip = {}) {
        int outputWidth = 0, outputHeight = 0;
        SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
        std::vector<uint32_t> shown(size_t(outputWidth) * size_t(outputHeight));
        ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, shown.data(),
                                       outputWidth * 4), 0) << SDL_GetError();
        const Screen& screen = PlatformScreen();
        const PicturePlace place = PlacePicture(outputWidth, outputHeight, screen.width,
                                                screen.height, PictureScaling::Sharp);
        const int width = place.width, height = place.height, left = place.x, top = place.y;
        PictureCursor cursor;
        cursor.visible = MouseCursorVisible();
        cursor.x = pointerX;
        cursor.y = pointerY;
        const std::vector<uint32_t> expected = FullPicture(screen, cursor, width, height);
        // One to one, away from the cursor, a window pixel is the colour of
        // its framebuffer pixel, whatever the picture code does.
        if (width == screen.width && height == screen.height) {
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    if (cursor.visible && x >= cursor.x && x < cursor.x + 11 && y >= cursor.y &&
                        y < cursor.y + 17)
                        continue;
                    const Rgb c = screen.ColourOf(screen.pixels[size_t(y) * size_t(width) + size_t(x)]);
                    const uint32_t colour = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
                    ASSERT_EQ(expected[size_t(y) * size_t(width) + size_t(x)], colour)
                        << "picture pixel " << x << "," << y << " after " << after;
                }
        }
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (left + x >= skip.x && left + x < skip.x + skip.w && top + y >= skip.y &&
                    top + y < skip.y + skip.h)
                    continue;
                const uint32_t got = shown[size_t(top + y) * size_t(outputWidth) + size_t(left + x)] & 0xFFFFFF;
                ASSERT_EQ(got, expected[size_t(y) * size_t(width) + size_t(x)])
                    << "window pixel " << x << "," << y << " of " << width << "x" << height
                    << " after " << after;
            }
    }

    void MovePointer(int x, int y) {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.windowID = SDL_GetWindowID(window);
        motion.motion.x = x;
        motion.motion.y = y;
        SDL_PushEvent(&motion);
        (void)ReadMouse();  // the platform drains the device's events
    }

    int PresentsLogged() {
        std::ifstream log(logPath);
        int lines = 0;
        for (std::string line; std::getline(log, line);) ++lines;
        return lines;
    }

    // One log per test process: ctest runs the tests side by side.
    const std::string logPath =
        ::testing::TempDir() + "sdl_window_test_" + std::to_string(getpid()) + ".log";
    std::unique_ptr<SdlDevice> device;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    int pointerX = 0, pointerY = 0;  // screen pixels, as the test moved it
};

TEST_F(SdlWindowTest, OnlyTheChangedPartIsPresentedAndTheWindowShowsTheFramebuffer) {
    struct Size {
        int mode, width, height;
    };
    // 640x480 one to one and doubled, the 640x350 screen stretched to 4:3,
    // a window too small for the screen, and a wide one with bars.
    const Size sizes[] = {{kModeVga, 640, 480}, {kModeVga, 1280, 960}, {kModeEga, 640, 480},
                          {kModeVga, 500, 400}, {kModeCga320, 900, 500},
                          {kModeCga640, 1366, 768}, {kModeHercules, 1100, 850}};
    std::mt19937 random(11);
    for (const Size& size : sizes) {
        SetVideoMode(size.mode);
        SDL_SetWindowSize(window, size.width, size.height);
        (void)PollKey();  // the resize event reaches the device
        MovePointer(0, 0);
        pointerX = pointerY = 0;
        device->Present();
        const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
        ExpectWindowShowsScreen("the resize to " + where);
        for (int step = 0; step < 60 && !HasFatalFailure(); ++step) {
            std::string what;
            switch (random() % 6) {
                case 0:
                case 1: {  // a plot step's few columns
                    const int x = int(random() % 640), y = int(random() % 480);
                    SetColours(int(random() % 16), 0);
                    DrawLine(x, y, x + 2, y + int(random() % 60) - 30);
                    what = "a short line";
                    break;
                }
                case 2:
                    SetColours(int(random() % 16), int(random() % 16));
                    SetFillPattern(int(random() % 37));
                    FillBox(int(random() % 640), int(random() % 480), int(random() % 640),
                            int(random() % 480));
                    what = "a filled box";
                    break;
                case 3:
                    DrawText(int(random() % 600), int(random() % 480), "Weiter ?");
                    what = "a text";
                    break;
                case 4: {
                    // Window pixels: with the picture one to one, screen pixels too.
                    int outputWidth = 0, outputHeight = 0;
                    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
                    MovePointer(int(random() % unsigned(outputWidth)), int(random() % unsigned(outputHeight)));
                    const MouseState mouse = ReadMouse();
                    pointerX = mouse.x + WorkAreaOriginX();
                    pointerY = mouse.y + WorkAreaOriginY();
                    what = "a pointer move";
                    break;
                }
                default:
                    if (random() % 2) HideMouseCursor();
                    else ShowMouseCursor();
                    what = "the cursor shown or hidden";
                    break;
            }
            device->Present();
            ExpectWindowShowsScreen(what + " at " + where);
        }
    }
}

// Frames are due every 1/60 s; a wait longer than that makes one due.
TEST_F(SdlWindowTest, NothingIsPresentedWhileNothingChanges) {
    SetVideoMode(kModeVga);
    device->Present();
    const int before = PresentsLogged();
    auto frameLater = [this] {
        SDL_Delay(20);
        device->PresentIfDue();
    };
    for (int i = 0; i < 5; ++i) frameLater();
    (void)GetPixel(10, 10);
    SetColours(3, 0);
    DrawLine(700, 10, 800, 10);  // beyond the screen
    frameLater();
    EXPECT_EQ(PresentsLogged(), before) << "frames without a change";
    FillBox(10, 10, 20, 20);
    frameLater();
    frameLater();
    EXPECT_EQ(PresentsLogged(), before + 1) << "one changed frame";
    ExpectWindowShowsScreen("a filled box");
    MovePointer(100, 100);
    frameLater();
    EXPECT_EQ(PresentsLogged(), before + 2) << "a pointer move";
}

// Full screen hides the title, so the notice of a saved file stands over the
// picture there, in the screen's top row at the picture's text size, with the
// file's name; it is drawn after the picture and never into the framebuffer.
// In a window the picture stays exactly the framebuffer.
TEST_F(SdlWindowTest, InFullScreenTheNoticeStandsOverThePictureAndNotInTheFramebuffer) {
    SetVideoMode(kModeVga);
    SetColours(14, 1);
    SetFillPattern(1);
    FillBox(0, 0, 639, 479);  // under the notice
    device->Present();
    const std::string text = "Bildschirm gespeichert: /tmp/lesson/bildschirm-001.png";
    const std::string brief = "Bildschirm gespeichert: bildschirm-001.png";
    device->Notify(text, brief);
    device->Present();
    ExpectWindowShowsScreen("a notice in the window");

    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    (void)PollKey();  // the size change reaches the device
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0)
        GTEST_SKIP() << "no full screen on the dummy video driver";
    const std::vector<uint8_t> framebuffer = PlatformScreen().pixels;
    device->Notify(text, brief);
    device->Present();
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    const PicturePlace picture = PlacePicture(outputWidth, outputHeight, 640, 480, PictureScaling::Sharp);
    const NoticePlace place = PlaceNotice(int(brief.size()), picture, 640, 480, 16);
    ASSERT_GT(place.width, 0);
    EXPECT_EQ(place.y, picture.y) << "the notice stands in the top row";
    std::vector<uint32_t> shown(size_t(outputWidth) * size_t(outputHeight));
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, shown.data(),
                                   outputWidth * 4), 0) << SDL_GetError();
    auto at = [&](int x, int y) { return shown[size_t(y) * size_t(outputWidth) + size_t(x)] & 0xFFFFFF; };
    // Its frame at its corners, its paper just inside.
    EXPECT_EQ(at(place.x, place.y), 0x909090u);
    EXPECT_EQ(at(place.x + place.width - 1, place.y + place.height - 1), 0x909090u);
    const double fontPixel = double(place.width) / double(brief.size() * 8 + 4);
    EXPECT_EQ(at(place.x + int(1.5 * fontPixel), place.y + place.height / 2), 0x202020u);
    const SDL_Rect box{place.x, place.y, place.width, place.height};
    ExpectWindowShowsScreen("a notice in full screen", box);
    EXPECT_TRUE(PlatformScreen().pixels == framebuffer) << "the notice reached the framebuffer";

    // Drawing under the notice leaves it standing.
    SetColours(2, 0);
    DrawLine(0, 10, 639, 10);
    device->Present();
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, shown.data(),
                                   outputWidth * 4), 0) << SDL_GetError();
    EXPECT_EQ(at(place.x, place.y + place.height / 2), 0x909090u);
    ExpectWindowShowsScreen("a line under the notice", box);

    // Back in the window the picture is the framebuffer again.
    SDL_SetWindowFullscreen(window, 0);
    (void)PollKey();
    device->Present();
    ExpectWindowShowsScreen("leaving full screen with the notice standing");
}

}  // namespace
