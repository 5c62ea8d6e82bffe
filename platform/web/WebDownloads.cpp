// The page's downloads of data and screen (see WebDownloads.h).
#include "platform/web/WebDownloads.h"

#include <emscripten.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/export/DataExport.h"
#include "platform/core/PlatformInternal.h"
#include "platform/picture/PngWriter.h"
#include "platform/web/WebBridge.h"
#include "texts/Texts.h"

namespace {

int gDataFiles = 0;
int gScreenFiles = 0;
// The latest measured point when the data were last saved.
std::size_t gPointSaved = 0;
// When the last download was handed to the browser (the page's clock).
double gLastDownload = -kDownloadSpacing;

void WaitForDownloadTurn() {
    for (;;) {
        const double wait = gLastDownload + kDownloadSpacing - WebNow();
        if (wait <= 0) return;
        WebWait(wait);  // input may end it early
    }
}

// The page title and the description say what became of the file.
void Announce(const std::string& text) {
    PlatformDevice().Notify(text);
    Describe(text);
}

// The screen as the replay tool's snapshot has it: an indexed PNG of the
// framebuffer, without the pointer.
std::vector<uint8_t> ScreenPng() {
    return PngBytes([](std::FILE* file) { return WriteScreenPngTo(file, PlatformScreen()); });
}

}  // namespace

bool DownloadTurnNow() {
    return WebNow() - gLastDownload >= kDownloadSpacing;
}

bool OfferNumberedDownload(const std::string& what, const std::string& stem, int& count,
                           const std::string& extension, const std::vector<uint8_t>& bytes,
                           bool made, const std::string& mimeType) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", count + 1);
    const std::string name = stem + "-" + number + "." + extension;
    if (!made) {
        Announce(what + std::string(Text(TextId::NoticeNotSaved)) + name);
        return false;
    }
    WaitForDownloadTurn();
    ++count;
    WebOfferDownload(name, bytes, mimeType);
    gLastDownload = WebNow();
    Announce(what + std::string(Text(TextId::NoticeSaved)) + name);
    return true;
}

void OfferMeasuredData() {
    const std::size_t latest = LatestMeasuredPoint();
    const std::string text = MeasuredDataText();
    if (OfferNumberedDownload(TextString(TextId::SavedData), TextString(TextId::DataFileStem),
                              gDataFiles, "csv", std::vector<uint8_t>(text.begin(), text.end()),
                              true, "text/csv"))
        gPointSaved = latest;
}

// For the page's question before it is left: whether the curve has a point
// that no data file it offered holds.
extern "C" EMSCRIPTEN_KEEPALIVE int resonanz_unsaved_points() {
    const std::size_t latest = LatestMeasuredPoint();
    return latest != 0 && latest != gPointSaved ? 1 : 0;
}

void OfferScreenPicture() {
    const std::vector<uint8_t> png = ScreenPng();
    OfferNumberedDownload(TextString(TextId::SavedScreen), TextString(TextId::ScreenFileStem),
                          gScreenFiles, "png", png, !png.empty(), "image/png");
}
