// The GRAFIK menu and the first four SERVICE commands.
#pragma once

#include "graphs/LessonRecords.h"
#include "model/GraphKind.h"
#include "sweep/SweepControl.h"

void SelectGraphKind(LessonRecords& records, GraphKind kind);
// The common tail of every GRAFIK item; `before` is the kind before the item.
void GrafikAfterSteps(LessonRecords& records, GraphKind before);
void ChooseTimeWindow(LessonRecords& records);
void ChooseAxisRow(LessonRecords& records, SweepControl& c);
void RestoreNormalView(LessonRecords& records);
void ClearScreen(LessonRecords& records);
