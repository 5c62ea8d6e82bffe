// The page's description of the screen and its sound: each line of the
// description goes to the page's live region, each run of samples to its
// audio player (web/page.js keeps the other end).
#include <emscripten.h>

#include "platform/core/Core.h"
#include "platform/web/WebDevice.h"

namespace {

// clang-format off
EM_JS(void, resonanz_describe, (const char* line), {
    Module.resonanzPage.describe(UTF8ToString(line));
});

EM_JS(void, resonanz_play_sound, (const int16_t* samples, int count, int rate), {
    Module.resonanzPage.playSound(HEAP16.subarray(samples >> 1, (samples >> 1) + count), rate);
});
// clang-format on

}  // namespace

void WebDevice::Describe(const std::string& line) { resonanz_describe(line.c_str()); }

void WebDevice::PlaySound(const std::vector<int16_t>& samples) {
    resonanz_play_sound(samples.data(), static_cast<int>(samples.size()), kSoundSampleRate);
}
