// The GRAFIK menu and the first four SERVICE commands.
#pragma once

#include "model/GraphKind.h"

// Row of the last effective click of ChooseAxisRow (0 at start).
extern double lastAxisClickRow;

void SelectGraphKind(GraphKind kind);
// The common tail of every GRAFIK item; `before` is the kind before the item.
void GrafikAfterSteps(GraphKind before);
void ChooseTimeWindow();
void ChooseAxisRow();
void RestoreNormalView();
void ClearScreen();
