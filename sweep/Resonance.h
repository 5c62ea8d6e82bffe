// The resonance curve, measured point by point.
#pragma once

#include "graphs/LessonRecords.h"
#include "sweep/SweepControl.h"

#include "model/MeasuredData.h"

void StartResonanceCurve(ResonanceMemory& r, LessonRecords& records);
// Measures, draws and records one point and moves on to the next frequency;
// `when` is recorded with the point.
void MeasureResonancePoint(ResonanceMemory& r, LessonRecords& records,
                           MeasuredAt when = MeasuredAt::SweepEnd);
