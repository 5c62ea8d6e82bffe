// The web device's calls into its page (see WebBridge.h). The JavaScript
// side of every call stands here beside its C++ declaration; the page's own
// script provides `Module.resonanzPage` (painting, downloads, messages).
#include "platform/web/WebBridge.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// clang-format off
EM_ASYNC_JS(void, resonanz_wait, (double milliseconds), {
    await new Promise(resolve => {
        let done = false;
        const finish = () => {
            if (done) return;
            done = true;
            Module.resonanzWake = null;
            resolve();
        };
        Module.resonanzWake = finish;
        if (milliseconds <= 0) {
            // One turn of the event loop without the clamping of nested timers.
            const channel = new MessageChannel();
            // The handler is set before the message is posted; the message arrives as a task of
            // its own, so the browser gets its turn before the wait ends.
            channel.port1.onmessage = finish;
            channel.port2.postMessage(0);
        } else {
            // The timer is not cancelled when a wake ends the wait early. It still calls `finish`
            // later, where `done` stops it from clearing the `resonanzWake` of a newer wait.
            setTimeout(finish, milliseconds);
        }
    });
});

// Between waits `resonanzWake` is unset or null, so a wake then does nothing and is not remembered
// for the next wait.
EM_JS(void, resonanz_wake, (), {
    if (Module.resonanzWake) Module.resonanzWake();
});

// `rgba` reaches the page as a plain address in the program's memory, not as a copy; a null
// pointer arrives as 0.
EM_JS(void, resonanz_show_picture, (const uint8_t* rgba, int width, int height, int x, int y,
                                    int w, int h), {
    Module.resonanzPage.showPicture(rgba, width, height, x, y, w, h);
});

EM_JS(void, resonanz_show_screen, (const uint8_t* rgba, int width, int height, int firstRow,
                                   int rows), {
    Module.resonanzPage.showScreen(rgba, width, height, firstRow, rows);
});

EM_JS(int, resonanz_page_scales, (), {
    return Module.resonanzPage.scalesPicture() ? 1 : 0;
});

// `out` is a byte address and HEAP32 counts 4-byte elements, hence the shift by 2: address 4096 is
// element 1024. It must have room for two ints.
EM_JS(void, resonanz_canvas_area, (int* out), {
    const area = Module.resonanzPage.area;
    HEAP32[(out >> 2) + 0] = area ? area.width : 0;
    HEAP32[(out >> 2) + 1] = area ? area.height : 0;
});

EM_JS(void, resonanz_set_title, (const char* title), {
    document.title = UTF8ToString(title);
});

EM_JS(void, resonanz_show_notice, (const char* text), {
    Module.resonanzPage.showNotice(UTF8ToString(text));
});

EM_JS(void, resonanz_show_cursor, (int visible), {
    Module.resonanzPage.showCursor(visible !== 0);
});

EM_JS(void, resonanz_show_key_pointer, (int x, int y, int width, int height), {
    Module.resonanzPage.showKeyPointer(x, y, width, height);
});

// HEAPF64 counts 8-byte elements, so the shift is 3: address 4096 is element 512. The order of the
// four values is the one WebCanvasRect reads back.
EM_JS(void, resonanz_canvas_rect, (double* out), {
    const r = Module.canvas.getBoundingClientRect();
    HEAPF64[(out >> 3) + 0] = r.left;
    HEAPF64[(out >> 3) + 1] = r.top;
    HEAPF64[(out >> 3) + 2] = r.width;
    HEAPF64[(out >> 3) + 3] = r.height;
});

// Returns a malloc'ed buffer (length in *size), or 0.
EM_ASYNC_JS(uint8_t*, resonanz_encode_png, (const uint8_t* rgba, int width, int height,
                                            int* size), {
    const bytes = await Module.resonanzPage.encodePng(rgba, width, height);
    if (!bytes) return 0;
    const buffer = _malloc(bytes.length);
    if (!buffer) return 0;
    HEAPU8.set(bytes, buffer);
    HEAP32[size >> 2] = bytes.length;
    return buffer;
});

// `slice` copies the bytes, so the caller may free or change its vector once the call returns; a
// `subarray` would still point into the program's memory.
EM_JS(void, resonanz_offer_download, (const char* name, const uint8_t* bytes, int size,
                                      const char* mime), {
    Module.resonanzPage.offerDownload(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size),
                                      UTF8ToString(mime));
});

EM_JS(void, resonanz_show_end, (const char* message, int failure), {
    Module.resonanzPage.showEnd(UTF8ToString(message), failure !== 0);
});

// The length leaves out the closing zero, hence the + 1: "é" is two bytes and needs three. A
// parameter given without a value yields a buffer holding just the zero, not a null pointer.
EM_JS(char*, resonanz_url_parameter, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const buffer = _malloc(size);
    stringToUTF8(value, buffer, size);
    return buffer;
});
// clang-format on

}  // namespace

double WebNow() {
    return emscripten_get_now();
}

// The C++ call is suspended until the promise resolves, and the page's event handlers run
// meanwhile. State they can change must be read again after this returns.
void WebWait(double milliseconds) {
    resonanz_wait(milliseconds);
}

void WebWake() {
    resonanz_wake();
}

// The casts cut off fractions, so `changed` should hold whole canvas pixels, as WebDevice passes
// them.
void WebShowPicture(const uint8_t* rgba, int width, int height, const WebRect& changed) {
    resonanz_show_picture(rgba, width, height, static_cast<int>(changed.x),
                          static_cast<int>(changed.y), static_cast<int>(changed.width),
                          static_cast<int>(changed.height));
}

void WebShowScreen(const uint8_t* rgba, int width, int height, int firstRow, int rows) {
    resonanz_show_screen(rgba, width, height, firstRow, rows);
}

bool WebPageScales() {
    return resonanz_page_scales() != 0;
}

void WebCanvasArea(int& width, int& height) {
    int values[2] = {0, 0};
    resonanz_canvas_area(values);
    width = values[0];
    height = values[1];
}

void WebSetTitle(const std::string& title) {
    resonanz_set_title(title.c_str());
}

void WebShowNotice(const std::string& text) {
    resonanz_show_notice(text.c_str());
}

void WebShowCursor(bool visible) {
    resonanz_show_cursor(visible ? 1 : 0);
}

void WebShowKeyPointer(int x, int y, int width, int height) {
    resonanz_show_key_pointer(x, y, width, height);
}

WebRect WebCanvasRect() {
    double values[4] = {0, 0, 0, 0};
    resonanz_canvas_rect(values);
    return WebRect{values[0], values[1], values[2], values[3]};
}

// Suspends the program like WebWait while the browser encodes, so `rgba` must stay valid until
// this returns. `size` is written only on success, and is read only after the null check.
std::vector<uint8_t> WebEncodePng(const uint8_t* rgba, int width, int height) {
    int size = 0;
    uint8_t* buffer = resonanz_encode_png(rgba, width, height, &size);
    if (buffer == nullptr) return {};
    std::vector<uint8_t> bytes(buffer, buffer + size);
    // The buffer came from the module's own `_malloc`, so `free` is its counterpart; the vector
    // already holds a copy.
    std::free(buffer);
    return bytes;
}

void WebOfferDownload(const std::string& name, const std::vector<uint8_t>& bytes,
                      const std::string& mimeType) {
    resonanz_offer_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size()),
                            mimeType.c_str());
}

void WebShowEnd(const std::string& message, bool failure) {
    resonanz_show_end(message.c_str(), failure ? 1 : 0);
}

// A missing parameter and one given without a value both come back as an empty string, so callers
// cannot tell them apart.
std::string WebUrlParameter(const std::string& name) {
    char* value = resonanz_url_parameter(name.c_str());
    if (value == nullptr) return {};
    std::string text = value;
    std::free(value);
    return text;
}
