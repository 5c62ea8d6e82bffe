// The empty frames of every graph kind.
#pragma once

#include "graphs/GraphsRecords.h"

void ClearDrawingArea();
void DrawGraphFrame(GraphsRecords& graphs);
