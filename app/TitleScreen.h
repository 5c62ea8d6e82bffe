// Title screen, information text and author box.
#pragma once

#include <string>
#include <vector>

#include "graphs/GraphsRecords.h"
#include "sweep/SweepControl.h"

void ShowTitleScreen();
// The information window's lines from the text block, into `lines`.
void ReadInfoText(std::vector<std::string>& lines);
// The first sweep follows: a key at its prompt is held for it in `c`.
void ShowInfoWindow(GraphsRecords& graphs, const std::vector<std::string>& lines, SweepControl& c);
void ShowAuthorBox();
