// The program's sound, handed on to the device that plays or keeps it.
#include "platform/Platform.h"
#include "platform/PlatformInternal.h"

void PlaySound(const std::vector<int16_t>& samples) {
    if (!samples.empty()) PlatformDevice().PlaySound(samples);
}
