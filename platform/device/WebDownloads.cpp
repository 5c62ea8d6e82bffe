// The page's downloads of data and screen (see WebDownloads.h).
#include "platform/device/WebDownloads.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/DataExport.h"
#include "platform/PlatformInternal.h"
#include "platform/PngWriter.h"
#include "platform/device/WebBridge.h"

namespace {

int gDataFiles = 0;
int gScreenFiles = 0;

std::string Numbered(const char* stem, int number, const char* extension) {
    char name[48];
    std::snprintf(name, sizeof name, "%s-%03d.%s", stem, number, extension);
    return name;
}

// The screen as the replay tool's snapshot has it: an indexed PNG of the
// framebuffer, without the pointer.
std::vector<uint8_t> ScreenPng() {
    return PngBytes([](std::FILE* file) { return WriteScreenPngTo(file, PlatformScreen()); });
}

}  // namespace

void OfferMeasuredData() {
    const std::string text = MeasuredDataText();
    const std::string name = Numbered("messdaten", ++gDataFiles, "csv");
    WebOfferDownload(name, std::vector<uint8_t>(text.begin(), text.end()), "text/csv");
    PlatformDevice().Notify("Messdaten gespeichert: " + name);
}

void OfferScreenPicture() {
    const std::vector<uint8_t> png = ScreenPng();
    const std::string name = Numbered("bildschirm", gScreenFiles + 1, "png");
    if (png.empty()) {
        PlatformDevice().Notify("Bildschirm nicht gespeichert: " + name);
        return;
    }
    ++gScreenFiles;
    WebOfferDownload(name, png, "image/png");
    PlatformDevice().Notify("Bildschirm gespeichert: " + name);
}
