// Start-up, main loop and shutdown.
#pragma once

class Device;
struct Lesson;

// Runs the whole program on a device with the lesson its main has taken the
// settings into; returns the exit code.
int RunResonanz(Lesson& lesson, Device& device);
