// Start-up, main loop and shutdown.
#pragma once

class Device;

extern int StartVideoMode;

// Runs the whole program on a device; returns the exit code.
int RunResonanz(Device& device);
