// The window's description of the screen and its sound: the lines go to
// standard output (a braille display, a terminal screen reader) and to
// speech-dispatcher, the samples to the audio queue.
#include <cstdio>

#include "platform/core/Core.h"
#include "platform/sdl/SdlDevice.h"

void SdlDevice::SetDescriptionOutputs(bool toStdout, SpeechConnection speech) {
    describeToStdout_ = toStdout;
    speech_ = std::move(speech);
}

void SdlDevice::Describe(const std::string& line) {
    if (describeToStdout_) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        // A reader on a pipe gets each line as it is said.
        std::fflush(stdout);
    }
    if (speech_) Speak(*speech_, line);
}

void SdlDevice::PlaySound(const std::vector<int16_t>& samples) {
    QueueSdlAudio(audio_, samples, kSoundSampleRate);
}
