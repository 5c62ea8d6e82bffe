// A layer above the platform may include its facade, not the headers of the
// platform's own libraries behind it: the second include is a finding.
#include "platform/Platform.h"
#include "platform/core/Screen.h"
