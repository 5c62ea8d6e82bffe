// Lock step between the page and a test driver: the browser tests replay a
// script with real input events, and the gate holds the program at the same
// points where the replay tool's script would let it go on.
//
// The driver names one run command at a time (Module.resonanzGate.run);
// the program runs until the command is satisfied, then is held, with the
// picture shown, until the next one. While it is held the driver sends its
// keys and mouse actions, which wait in the device's queue as queued script
// input does. The conditions are the replay tool's (docs/replay.md):
//   idle  - every event taken, then a wait inside a modal service, or 100
//           reads in a row without drawing;
//   polls - N more menu polls;
//   ticks - N more ticks of the device's count of waits and pauses;
//   reads - every event taken and the input read once more (the two halves
//           of a click).
// Without the `gate` URL parameter the gate is off and costs nothing.
#pragma once

class WebDevice;

void EnableGate();
// Whether a test driver holds the program; its clock is then the count of
// waits and pauses, the replay tool's virtual time, so that whatever goes by
// time (the description's pace) goes alike in both.
bool GateEnabled();
// Called by the device at every read, wait, menu poll and pause, and when
// its event queue runs dry.
void GateCheck(WebDevice& device);
