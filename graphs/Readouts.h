// The displacement panel of the resonance layout and the live readouts.
#pragma once

void DrawDisplacementPanel();
void DrawReadouts();
