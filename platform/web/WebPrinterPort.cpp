// The virtual printer's page as a download (see WebPrinterPort.h).
#include "platform/web/WebPrinterPort.h"

#include <cstdio>
#include <string>

#include "platform/core/Core.h"
#include "platform/picture/PngWriter.h"
#include "platform/web/WebDownloads.h"
#include "platform/printerport/PrintedPage.h"
#include "texts/Texts.h"

namespace {

// The page as PNG bytes; empty if it could not be made.
std::vector<uint8_t> PagePng(const std::vector<uint8_t>& printerBytes) {
    return PngBytes(
        [&](std::FILE* file) { return WritePagePng(PrintOnPage(printerBytes), file); });
}

}  // namespace

uint8_t WebPrinterPort::ReadStatus() {
    return kPrinterNotBusy | kPrinterSelected;
}

bool WebPrinterPort::Write(uint8_t byte) {
    bytes_.push_back(byte);
    return true;
}

void WebPrinterPort::BeginJob() {
    bytes_.clear();
}

bool WebPrinterPort::EndJob(bool ok) {
    (void)ok;
    if (bytes_.empty()) return true;
    const std::vector<uint8_t> png = PagePng(bytes_);
    bytes_.clear();
    return OfferNumberedDownload(std::string(Text(TextId::SavedHardcopy)), "hardcopy", pages_, "png",
                                 png, !png.empty(), "image/png");
}
