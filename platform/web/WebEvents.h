// The browser's input events for the web device: keys on the canvas, the
// mouse on the canvas (and its buttons let go anywhere), touches on the
// canvas, the page's three hold buttons and its two save buttons.
#pragma once

class WebDevice;

// Registers the handlers; the device must outlive them (the page never
// removes them: the program runs as long as the page is open).
void InstallWebEvents(WebDevice& device);
