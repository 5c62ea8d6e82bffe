// State shared by the platform's own modules; nothing above the platform
// includes this header.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Core.h"
#include "platform/core/Device.h"
#include "platform/core/PlatformState.h"
#include "platform/core/Screen.h"

Device& PlatformDevice();
// The one screen, in the platform's object.
inline Screen& PlatformScreen() { return gPlatform.screen; }
// Marks that something was drawn (raises the screen's draw counter).
inline void NoteDrawing() { ++PlatformScreen().drawCounter; }
// Marks absolute screen pixels, inclusive, as changed; the part outside the
// screen is ignored. Every write into the framebuffer marks what it covers.
void MarkDirty(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
// The whole screen changes what it shows (a palette change, a new mode).
void MarkScreenDirty();
// What has been marked since the last call; the screen's region starts
// empty again. For the device that presents the screen.
DirtyRegion TakeDirtyRegion();

// Where window 0's work area begins: 0 without a menu bar, the bar's height
// once it exists. Called by the menu bar when it is built and removed.
void SetWindowZeroTop(int pixels);

// Input as the modal services need it: the mouse in absolute screen pixels
// (counts as a read like ReadMouse), and a wait inside a modal service
// (a list, box, menu or line input is open).
MouseState ReadMouseScreen();
void WaitModal();

// Whether the program shows the mouse cursor (the window device draws it over
// the presented image, never into the framebuffer).
bool MouseCursorVisible();
// Forgets queued keys, the mouse position and buttons, and shows the cursor:
// the input state of a freshly started platform.
void ResetInput();
// Input that has reached the platform and that the program has not taken
// yet: queued keys, and a button change that no mouse read has returned.
bool KeysPending();
bool ButtonChangeUnread();
