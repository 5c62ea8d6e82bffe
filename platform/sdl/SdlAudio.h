// The window's sound (sound=on): SDL's audio queue, opened at the first
// samples the program hands on, so that a program without sound never opens
// an audio device. Samples come at the pace the sweep runs at; when the
// program runs ahead of the sound card (a queue of more than a third of a
// second) the newest are dropped, so that what is heard stays with the
// picture. Without an audio device the program says so once and runs on.
#pragma once

#include <cstdint>
#include <vector>

struct SdlAudio {
    bool tried = false;
    bool failed = false;
    uint32_t device = 0;
};

void QueueSdlAudio(SdlAudio& audio, const std::vector<int16_t>& samples, int sampleRate);
void CloseSdlAudio(SdlAudio& audio);
