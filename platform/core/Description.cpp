// The description's hook at the device, the readouts' pace, and the sound's
// hand-over to the device.
#include "platform/core/Core.h"
#include "platform/core/PlatformInternal.h"

namespace {

// Joins the readouts that differ from those last said into one line; if neither does, saidAt stays
// put and the interval is not restarted.
void SayPendingReadouts() {
    ReadoutDescription& r = gPlatform.readouts;
    std::string line;
    auto add = [&line](const std::string& readout) {
        if (!line.empty()) line += ", ";
        line += readout;
    };
    if (r.exciter != r.saidExciter) add(r.exciter);
    if (r.eigen != r.saidEigen) add(r.eigen);
    if (line.empty()) return;
    r.saidExciter = r.exciter;
    r.saidEigen = r.eigen;
    r.saidAt = PlatformDevice().NowTicks();
    PlatformDevice().Describe(line);
}

}  // namespace

void Describe(std::string_view utf8) {
    // Readouts held back go out first, so they precede the newer text; an empty text only flushes
    // them.
    SayPendingReadouts();
    if (!utf8.empty()) PlatformDevice().Describe(std::string(utf8));
}

void DescribeReadouts(std::string_view exciterReadout, std::string_view eigenReadout) {
    ReadoutDescription& r = gPlatform.readouts;
    r.exciter = exciterReadout;
    r.eigen = eigenReadout;
    // Too soon, the new texts just wait in the state, where a later call may overwrite them
    // unsaid.
    if (PlatformDevice().NowTicks() - r.saidAt >= kReadoutIntervalTicks) SayPendingReadouts();
}

// Says the final values without waiting out the interval.
void ReadoutsSettled() { SayPendingReadouts(); }

void PlaySound(const std::vector<int16_t>& samples) {
    if (!samples.empty()) PlatformDevice().PlaySound(samples);
}
