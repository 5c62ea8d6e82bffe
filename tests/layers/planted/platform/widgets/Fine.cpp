// A widget on the core below it: no finding.
#include "platform/core/Core.h"
#include "platform/widgets/ModalDrawing.h"
