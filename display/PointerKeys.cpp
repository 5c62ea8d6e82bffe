/*
 * Turns queued keys into pointer moves, one by one, until none is left or a key ends the loop
 * early.
 */
#include "display/PointerKeys.h"

#include <string>

#include "platform/Platform.h"

PointerKey TakePointerKeys() {
    PointerKey result = PointerKey::None;
    for (std::string key = TakeReadKey(); !key.empty(); key = TakeReadKey()) {
        const int step = LastKeyShifted() ? 1 : kPointerKeyStep;
        if (key == kKeyLeft) {
            MovePointerBy(-step, 0);
        } else if (key == kKeyRight) {
            MovePointerBy(step, 0);
        } else if (key == kKeyUp) {
            MovePointerBy(0, -step);
        } else if (key == kKeyDown) {
            MovePointerBy(0, step);
        } else if (key == kKeyEnter || key == " ") {
            // Arrows taken earlier in this loop have already moved the pointer, and later keys
            // stay untaken.
            return PointerKey::Click;
        } else if (key == kKeyEsc) {
            return PointerKey::Cancel;
        } else if (key == kKeyF1) {
            KeepKeyPending(key);
            return result;
        } else {
            // Skips the assignment below, so a dropped key neither reports a move nor erases an
            // earlier one.
            continue;
        }
        result = PointerKey::Moved;
    }
    return result;
}
