// The web device's calls into its page: the page's clock, waits that give
// the browser its turn, the picture, title and cursor, PNG encoding by the
// browser, downloads, and the message that ends the program on the page.
//
// The page's script (web/page.js, web/picture.js) keeps the other end: it paints the
// latest picture in an animation frame and wakes a wait when input arrives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Milliseconds on the page's monotonic clock.
double WebNow();
// Gives the browser its turn for at most `milliseconds` (0: just one turn);
// input arriving meanwhile ends the wait early (WebWake).
void WebWait(double milliseconds);
// Ends a wait in progress; called when input arrives.
void WebWake();

// A rectangle: left, top, width and height.
struct WebRect {
    double x = 0, y = 0, width = 0, height = 0;
};

// Hands the picture to the page at the canvas's size, `width` by `height`,
// of which `changed` (canvas pixels) differs from the picture handed before;
// the page makes it the canvas's pixels in its next animation frame. `rgba`
// is the picture scaled here, or null where the page scales the screen
// itself (WebPageScales). The bytes must stay in place until the next call.
void WebShowPicture(const uint8_t* rgba, int width, int height, const WebRect& changed);
// Hands the screen itself (RGBA bytes, one per screen pixel, before any
// scaling) to the page, of which the `rows` rows from `firstRow` changed
// since the screen handed before; the bytes stay in place until the next
// call.
void WebShowScreen(const uint8_t* rgba, int width, int height, int firstRow, int rows);
// Whether the page scales the screen to the canvas itself (its graphics
// draw with the scaler's rule); when this changes, the next picture must
// be handed over whole.
bool WebPageScales();
// The size in device pixels of the area the canvas is shown in (its parent
// element); 0 by 0 until the page has laid itself out.
void WebCanvasArea(int& width, int& height);
void WebSetTitle(const std::string& title);
// The title's notice, also shown over the picture in full screen, where the
// page title does not show (empty: none).
void WebShowNotice(const std::string& text);
void WebShowCursor(bool visible);
// A marker at the screen pixel (x, y) of a screen `width` by `height` pixels,
// where keys have moved the pointer (the browser's own cursor stays where the
// mouse is); x < 0 takes it away.
void WebShowKeyPointer(int x, int y, int width, int height);
// The canvas's place in the page, in CSS pixels.
WebRect WebCanvasRect();

// The browser's PNG encoder: RGBA pixels in, the bytes of a PNG file out;
// empty if the browser could not encode.
std::vector<uint8_t> WebEncodePng(const uint8_t* rgba, int width, int height);
// Offers bytes to the user as a download named `name`.
void WebOfferDownload(const std::string& name, const std::vector<uint8_t>& bytes,
                      const std::string& mimeType);

// The program has ended (normally: `failure` false) or cannot go on; the page
// shows the message instead of the canvas.
void WebShowEnd(const std::string& message, bool failure);

// A URL parameter of the page; empty when it is not given.
std::string WebUrlParameter(const std::string& name);
