// What the sweep keeps from one plot step, one sweep and one menu command to
// the next, beside the model's records.
#pragma once

#include <cstdint>

#include "sweep/SweepSound.h"

struct ResonanceMemory {
    double resonanceAmplitude = 0;
    double previousResonanceColumn = 0;
    int16_t previousResonanceRow = 0;
};

struct SweepControl {
    ResonanceMemory resonance;
    // What the keys hold for the next plot step: the key the last poll passed
    // on. It outlives the sweep: a key taken by the sweep's last poll, or by a
    // poll between two sweeps, holds its buttons for the first plot step of
    // the next.
    int keyButtons = 0;
    // The buttons as the sweep last read them, to see a middle press begin;
    // -1: the sweep has not read the mouse yet.
    int lastSweepMouse = -1;
    // The buttons of the press that answered the last continue prompt, as
    // long as they stay down: the prompt leaves them down for its menu poll,
    // and a tap on the board at every " Weiter ?" must not move the
    // frequency. Seen let go by any read, they count again at their next
    // press.
    int promptPressButtons = 0;
    // Row of the last effective click of ChooseAxisRow (0 at start).
    double lastAxisClickRow = 0;
    // Ends the main loop and the sweep; set by the Quit command.
    bool quitChosen = false;
    SweepSound sound;
};
