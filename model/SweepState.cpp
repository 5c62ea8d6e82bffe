/*
 * Holds the one sweep record, all zero at start except columnStep.
 */
#include "model/SweepState.h"

SweepState gSweep;
