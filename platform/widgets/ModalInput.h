// Input as the modal services see it: one look at mouse and keyboard that
// reports button presses and releases as edges.
//
// A read of the mouse or the keyboard drains the device's pending events up
// to the next button change. The mouse is therefore read first, and the
// keyboard only in a look in which the buttons did not change, so that no
// press or release is swallowed by a key poll.
#pragma once

#include <string>

#include "platform/core/Core.h"

struct ModalPointer {
    int x = 0, y = 0;
    int buttons = 0;
    bool seen = false;  // a first look has taken place
};

struct ModalLook {
    int x = 0, y = 0;  // absolute screen pixels
    int buttons = 0;
    int pressed = 0;     // buttons that went down since the previous look
    int released = 0;    // buttons that went up
    bool moved = false;  // the pointer moved since the previous look
    std::string key;     // pending key, empty if none
    bool Idle() const { return pressed == 0 && released == 0 && !moved && key.empty(); }
};

// One look. The first look of a modal service takes the pointer position it
// finds as where the pointer rests (no move); `pointer.buttons` holds the
// buttons taken as down before that look.
ModalLook LookAtInput(ModalPointer& pointer);
// The pointer of a list or box that is just opening: buttons the program has
// already seen held down count as down before the first look, so only a
// press made while the service is open is a click on it.
ModalPointer ModalPointerAtOpen();
// Waits inside a modal service until the next event.
void WaitModalIdle();
// Waits until every mouse button is up.
void WaitForButtonsReleased(ModalPointer& pointer);
