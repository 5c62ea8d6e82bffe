/*
 * Plays mono 16-bit samples through SDL's audio queue. The first QueueSdlAudio call opens the
 * device, and SdlAudio remembers the outcome: after a failure later calls return at once.
 * CloseSdlAudio resets that state, so a later call would try again.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <cstdio>

namespace {

constexpr double kMostQueuedSeconds = 0.33;
// Silence before the first samples after the queue ran dry (the prompt
// between two sweeps): the card then has a little in hand from the start.
constexpr double kLeadInSeconds = 0.05;

bool Open(SdlAudio& audio, int sampleRate) {
    audio.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "resonanz: no sound: %s\n", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec have{};
    // No format changes are allowed, so SDL converts if the card differs and the byte counts below
    // hold.
    audio.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio.device == 0) {
        std::fprintf(stderr, "resonanz: no sound: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(audio.device, 0);
    return true;
}

}  // namespace

void QueueSdlAudio(SdlAudio& audio, const std::vector<int16_t>& samples, int sampleRate) {
    if (audio.failed) return;
    if (!audio.tried && !Open(audio, sampleRate)) {
        audio.failed = true;
        return;
    }
    const double bytesPerSecond = 2.0 * sampleRate;
    const Uint32 queued = SDL_GetQueuedAudioSize(audio.device);
    // Drops the whole batch; at 44100 samples a second the limit is 29106 bytes.
    if (queued > kMostQueuedSeconds * bytesPerSecond) return;
    if (queued == 0) {
        const std::vector<int16_t> silence(static_cast<size_t>(kLeadInSeconds * sampleRate), 0);
        SDL_QueueAudio(audio.device, silence.data(), static_cast<Uint32>(silence.size() * 2));
    }
    SDL_QueueAudio(audio.device, samples.data(), static_cast<Uint32>(samples.size() * 2));
}

void CloseSdlAudio(SdlAudio& audio) {
    // A failed Open leaves device 0 and has already balanced its own SDL_InitSubSystem.
    if (audio.device != 0) {
        SDL_CloseAudioDevice(audio.device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    audio = SdlAudio{};
}
