// State shared by the platform's own modules; nothing above the platform
// includes this header.
#pragma once

#include <string>

#include "platform/Platform.h"
#include "platform/Screen.h"
#include "platform/device/Device.h"

Device& PlatformDevice();
Screen& PlatformScreen();
// Marks that something was drawn (raises the screen's draw counter).
inline void NoteDrawing() { ++PlatformScreen().drawCounter; }

// Where window 0's work area begins: 0 without a menu bar, the bar's height
// once it exists. Called by the menu bar when it is built and removed.
void SetWindowZeroTop(int pixels);

// Input as the modal services need it: the mouse in absolute screen pixels
// (counts as a read like ReadMouse), and a wait inside a modal service
// (a list, box, menu or line input is open).
MouseState ReadMouseScreen();
// The buttons as the last mouse read returned them, without reading: what
// the program has already seen held down.
int ButtonsLastRead();
void WaitModal();

// Whether the program shows the mouse cursor (the window device draws it over
// the presented image, never into the framebuffer).
bool MouseCursorVisible();
// Forgets queued keys, the mouse position and buttons, and shows the cursor:
// the input state of a freshly started platform.
void ResetInput();
// Whether input has reached the platform that the program has not taken yet:
// queued keys, or a button change that no mouse read has returned.
bool InputPending();
