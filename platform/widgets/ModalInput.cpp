/*
 * Turns raw mouse and keyboard state into the events a modal loop works with. The caller's
 * ModalPointer carries the last reading from one look to the next, so the same object must be
 * passed each time.
 */
#include "platform/widgets/ModalInput.h"

#include "platform/core/PlatformInternal.h"

ModalLook LookAtInput(ModalPointer& pointer) {
    const MouseState mouse = ReadMouseScreen();
    ModalLook look;
    look.x = mouse.x;
    look.y = mouse.y;
    look.buttons = mouse.buttons;
    // Going from buttons 1 to 3 gives pressed 2 and released 0.
    look.pressed = mouse.buttons & ~pointer.buttons;
    look.released = pointer.buttons & ~mouse.buttons;
    look.moved = pointer.seen && (mouse.x != pointer.x || mouse.y != pointer.y);
    pointer.x = mouse.x;
    pointer.y = mouse.y;
    pointer.buttons = mouse.buttons;
    pointer.seen = true;
    if (look.pressed == 0 && look.released == 0) look.key = PollKey();
    return look;
}

ModalPointer ModalPointerAtOpen() {
    ModalPointer pointer;
    pointer.buttons = ButtonsLastRead();
    return pointer;
}

void WaitModalIdle() {
    PlatformDevice().PresentIfDue();
    WaitModal();
}

void WaitForButtonsReleased(ModalPointer& pointer) {
    while (pointer.buttons != 0) {
        const MouseState mouse = ReadMouseScreen();
        pointer.x = mouse.x;
        pointer.y = mouse.y;
        pointer.buttons = mouse.buttons;
        // Waits only while a button is down, so the final release returns at once.
        if (pointer.buttons != 0) WaitModalIdle();
    }
}
