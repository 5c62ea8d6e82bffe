// The empty frames of every graph kind.
#pragma once

#include "graphs/LessonRecords.h"

void ClearDrawingArea(const DisplayProfile& d);
void DrawGraphFrame(LessonRecords& records);
