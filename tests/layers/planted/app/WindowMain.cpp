// A program's main file sits on top of every layer and picks its device: no
// finding, though no layer may include a device.
#include "platform/Platform.h"
#include "platform/sdl/SdlDevice.h"
