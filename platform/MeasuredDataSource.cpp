// The text of the measured data, as the program handed it down. Kept apart
// from the files it is saved to, so that a device without files (the
// browser page) uses it without them.
#include <functional>
#include <string>
#include <utility>

#include "platform/DataExport.h"
#include "platform/Platform.h"

namespace {
std::function<std::string()> gMeasuredDataSource;
std::function<std::size_t()> gLatestPointSource;
}  // namespace

void SetMeasuredDataSource(std::function<std::string()> source) {
    gMeasuredDataSource = std::move(source);
}

std::string MeasuredDataText() {
    return gMeasuredDataSource ? gMeasuredDataSource() : std::string();
}

void SetLatestPointSource(std::function<std::size_t()> source) {
    gLatestPointSource = std::move(source);
}

std::size_t LatestMeasuredPoint() { return gLatestPointSource ? gLatestPointSource() : 0; }
