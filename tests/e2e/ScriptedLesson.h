// The whole program on the headless device, driven by a replay script, for
// tests that then look at the device (its status line) or at snapshots the
// script took.
#pragma once

#include <string>

#include "app/Frame.h"
#include "app/LessonStart.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/replay/ReplayScript.h"

// Runs a fresh lesson on `device` until `replay` has been carried out to its
// end; false if the program ended before the script did.
inline bool RunToScriptEnd(HeadlessDevice& device, ReplayScript& replay) {
    AttachScript(device, &replay);
    try {
        Lesson lesson;
        RunResonanz(lesson, device);
    } catch (const ReplayFinished&) {
        return true;
    }
    return false;
}
