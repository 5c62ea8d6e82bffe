// The GRAFIK menu and the first four SERVICE commands.
#pragma once

#include "model/GraphKind.h"
#include "sweep/SweepControl.h"

void SelectGraphKind(GraphKind kind);
// The common tail of every GRAFIK item; `before` is the kind before the item.
void GrafikAfterSteps(GraphKind before);
void ChooseTimeWindow();
void ChooseAxisRow(SweepControl& c);
void RestoreNormalView();
void ClearScreen();
