// Printer bytes of any kind put on the virtual printer's paper: the page
// stays within the paper's bounds and its bits cover the whole page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/printerport/PrintedPage.h"

namespace {

// A wide carriage, 100 inches of paper: the printer's own limits.
constexpr int kWidestPage = 14 * PrintedPage::kDotsPerInch;
constexpr int kLongestPage = 100 * PrintedPage::kDotsPerInch;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    const PrintedPage page = PrintOnPage(bytes);
    if (page.pins != 8 && page.pins != 24) std::abort();
    if (page.width <= 0 || page.width > kWidestPage) std::abort();
    if (page.height <= 0 || page.height > kLongestPage) std::abort();
    if (page.stride * 8 < page.width) std::abort();
    if (page.bits.size() < static_cast<size_t>(page.height) * static_cast<size_t>(page.stride))
        std::abort();
    // No ink without a bit image: only ESC K/L/Y/Z and ESC * print.
    bool hasEscape = false;
    for (uint8_t b : bytes) hasEscape = hasEscape || b == 0x1B;
    if (!hasEscape) {
        for (uint8_t b : page.bits)
            if (b != 0) std::abort();
    }
    return 0;
}
