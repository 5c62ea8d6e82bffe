// Title screen, information text and author box.
#pragma once

#include <string>
#include <vector>

#include "sweep/SweepControl.h"

extern std::vector<std::string> gInfoText;

void ShowTitleScreen();
void ReadInfoText();
// The first sweep follows: a key at its prompt is held for it in `c`.
void ShowInfoWindow(SweepControl& c);
void ShowAuthorBox();
