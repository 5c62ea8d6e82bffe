// The platform's core reaching up into the widgets above it: a finding.
#include "platform/core/Screen.h"
#include "platform/core/Core.h"
#include "platform/widgets/Widgets.h"
