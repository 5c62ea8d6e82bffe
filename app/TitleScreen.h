// Title screen, information text and author box.
#pragma once

#include <string>
#include <vector>

#include "graphs/LessonRecords.h"
#include "sweep/SweepControl.h"

void ShowTitleScreen(const DisplayProfile& d);
// The information window's lines from the text block, into `lines`.
void ReadInfoText(std::vector<std::string>& lines);
// The first sweep follows: a key at its prompt is held for it in `c`.
void ShowInfoWindow(LessonRecords& records, const std::vector<std::string>& lines, SweepControl& c);
void ShowAuthorBox(const DisplayProfile& d);
