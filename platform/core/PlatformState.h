// The platform's one object: everything its libraries keep from one call of
// the program to the next. The program never sees it; it calls the free
// functions of platform/Platform.h, which work on this object. StartPlatform
// and StopPlatform (PlatformCore.cpp) begin and end its life on a device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Device.h"
#include "platform/core/DrawingState.h"
#include "platform/core/Screen.h"

class PrinterPort;
// The menu bar's titles and items, laid out (platform/widgets/MenuBar.cpp).
struct MenuBarState;

struct PendingKey {
    std::string key;
    bool shift = false;
    bool repeat = false;
};

// Keyboard and mouse as the program has read them (Input.cpp).
struct InputState {
    std::deque<PendingKey> keys;
    // Shift and auto-repeat of the key last taken.
    bool lastKeyShifted = false;
    bool lastKeyRepeated = false;
    int x = 0, y = 0;  // absolute screen pixel
    int buttons = 0;
    bool touch = false;          // the last press came from a finger
    bool buttonsUnseen = false;  // a change met by a key poll, not yet read
    int buttonsLastRead = 0;     // the buttons the last mouse read returned
    // The pointer shows from the start: the menus are worked with the mouse.
    bool cursorVisible = true;
    uint64_t lastDrawCounter = 0;
    // The event being taken from the device. It lives here rather than in
    // the read, so that a read has nothing to clean up should the device
    // throw: the device is called directly at every read, not through the
    // unwinding path a local with a destructor would need.
    DeviceEvent event;
};

// The readouts as last described, and as they stand now (Description.cpp).
struct ReadoutDescription {
    std::string saidExciter, saidEigen;
    std::string exciter, eigen;
    double saidAt = -1e18;  // device ticks
};

struct PlatformState {
    Device* device = nullptr;  // set by StartPlatform
    Screen screen;             // the framebuffer of the current video mode
    RasterState raster;        // windows, clip, colours, pattern, line width
    InputState input;
    // Where the printer channel's bytes go (PrinterChannel.cpp); none by
    // default, and kept across a stop and start: the program's main file
    // chooses it once.
    PrinterPort* printerPort = nullptr;
    // The menu bar of the widgets above the core, made when it is first
    // used; held through a shared pointer, which needs no knowledge of its
    // type here to release it.
    std::shared_ptr<MenuBarState> menuBar;
    // How the program builds the text of its measured data (export).
    std::function<std::string()> measuredDataSource;
    // Which measured point is the program's latest (export).
    std::function<std::size_t()> latestPointSource;
    ReadoutDescription readouts;
    // The folder the numbered files go to, judged once from the printer
    // setting (printerport's OutputDirectory): `setting` is the value it was
    // judged for, `directory` the folder ("" for the current one).
    struct OutputFolder {
        bool judged = false;
        std::string setting;
        std::string directory;
    } outputFolder;
};

// The one instance. Inline access, because every pixel written goes through
// its screen.
extern PlatformState gPlatform;
