// The status line: handed to the device, which decides where it shows.
#include <string>

#include "platform/core/Core.h"
#include "platform/core/PlatformInternal.h"

void SetStatusLine(std::string_view utf8) {
    PlatformDevice().SetStatusLine(std::string(utf8));
}
