// The model's records of the running lesson.
#pragma once

#include "model/ModelRecords.h"

extern ModelRecords gModel;
