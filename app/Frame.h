// Start-up, main loop and shutdown.
#pragma once

#include <string>

class Device;

extern std::string QuitMarker;     // "*" ends the main loop and the sweep
extern int StartVideoMode;
extern double EntryWindowWidth;    // ScaleX(158)
extern double InfoWindowWidth;     // max(317, EntryWindowWidth)

// Runs the whole program on a device; returns the exit code.
int RunResonanz(Device& device);
