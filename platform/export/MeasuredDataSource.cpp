// The text of the measured data, as the program handed it down. Kept apart
// from the files it is saved to, so that a device without files (the
// browser page) uses it without them.
#include <functional>
#include <string>
#include <utility>

#include "platform/export/DataExport.h"
#include "platform/core/PlatformState.h"
#include "platform/export/MeasuredDataSource.h"

void SetMeasuredDataSource(std::function<std::string()> source) {
    gPlatform.measuredDataSource = std::move(source);
}

std::string MeasuredDataText() {
    return gPlatform.measuredDataSource ? gPlatform.measuredDataSource() : std::string();
}

void SetLatestPointSource(std::function<std::size_t()> source) {
    gPlatform.latestPointSource = std::move(source);
}

std::size_t LatestMeasuredPoint() {
    return gPlatform.latestPointSource ? gPlatform.latestPointSource() : 0;
}
