// Speech: the lines of the screen's description spoken through
// speech-dispatcher, for the window's --speech=on. A build without
// speech-dispatcher's library has the same functions; opening then fails
// with a message that says why.
#pragma once

#include <memory>
#include <string>

struct SpeechChannel;
struct SpeechChannelClose {
    void operator()(SpeechChannel* channel) const;
};
using SpeechConnection = std::unique_ptr<SpeechChannel, SpeechChannelClose>;

// Connects to speech-dispatcher (starting it if it is installed but not
// running) and sets the voice's language, "de" or "en". Empty, with what
// went wrong in `problem`, when there is no speech.
SpeechConnection OpenSpeech(const std::string& language, std::string& problem);
// Queues one line behind those spoken before; never waits for the voice.
void Speak(SpeechChannel& channel, const std::string& line);
