/*
 * Sends lines of text to speech-dispatcher through libspeechd when RESONANZ_HAVE_SPEECHD is
 * defined; otherwise opening a channel only reports why there is none. A channel owns its
 * connection: OpenSpeech makes both, Speak borrows the channel, and the deleter of
 * SpeechConnection releases both. Callers must test what OpenSpeech returns before they speak,
 * since Speak takes a reference.
 */
#include "platform/sdl/Speech.h"

#include <cstdlib>

#if defined(RESONANZ_HAVE_SPEECHD)
#include <libspeechd.h>
#endif

#if defined(RESONANZ_HAVE_SPEECHD)

struct SpeechChannel {
    SPDConnection* connection = nullptr;
};

void SpeechChannelClose::operator()(SpeechChannel* channel) const {
    if (channel == nullptr) return;
    // Closed before the delete, which would lose the channel's pointer to the connection.
    if (channel->connection != nullptr) spd_close(channel->connection);
    delete channel;
}

SpeechConnection OpenSpeech(const std::string& language, std::string& problem) {
    char* error = nullptr;
    SPDConnection* connection =
        spd_open2("resonanz", "description", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (connection == nullptr) {
        problem = "speech-dispatcher cannot be reached";
        if (error != nullptr) {
            problem += " (" + std::string(error) + ")";
            // The text is already copied into `problem`, so the buffer can go.
            free(error);
        }
        problem += "; is the package speech-dispatcher installed?";
        return nullptr;
    }
    free(error);
    spd_set_language(connection, language.c_str());
    SpeechConnection channel(new SpeechChannel{connection});
    return channel;
}

void Speak(SpeechChannel& channel, const std::string& line) {
    // MESSAGE: every line is said, in turn; none is dropped for the next.
    spd_say(channel.connection, SPD_MESSAGE, line.c_str());
}

#else

struct SpeechChannel {};

void SpeechChannelClose::operator()(SpeechChannel* channel) const { delete channel; }

SpeechConnection OpenSpeech(const std::string&, std::string& problem) {
    problem = "this build has no speech output (it was built without speech-dispatcher's "
              "library, libspeechd)";
    return nullptr;
}

void Speak(SpeechChannel&, const std::string&) {}

#endif
