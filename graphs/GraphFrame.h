// The empty frames of every graph kind.
#pragma once

void ClearDrawingArea();
void DrawGraphFrame();
