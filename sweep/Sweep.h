// One sweep of the curves across the plot, with the live frequency control.
#pragma once

#include <string>

#include "model/SweepState.h"

// "*" ends the main loop and the sweep; set by the Quit command.
extern std::string QuitMarker;

void RunSweep();
void HandleSweepMouse();
void ResetSweep();
