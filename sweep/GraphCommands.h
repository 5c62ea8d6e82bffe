// The GRAFIK menu and the first four SERVICE commands.
#pragma once

#include "graphs/GraphsRecords.h"
#include "model/GraphKind.h"
#include "sweep/SweepControl.h"

void SelectGraphKind(GraphsRecords& graphs, GraphKind kind);
// The common tail of every GRAFIK item; `before` is the kind before the item.
void GrafikAfterSteps(GraphsRecords& graphs, GraphKind before);
void ChooseTimeWindow(GraphsRecords& graphs);
void ChooseAxisRow(GraphsRecords& graphs, SweepControl& c);
void RestoreNormalView(GraphsRecords& graphs);
void ClearScreen(GraphsRecords& graphs);
