#include "model/GraphKind.h"

GraphKind gGraphKind = DisplacementForceVelocity;
