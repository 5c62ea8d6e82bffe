/*
 * Builds a WAV file in memory, a 44-byte header followed by the samples. Tags go in as they stand,
 * numbers through PutLittle, lowest byte first whatever the machine's own byte order.
 */
#include "platform/replay/WavWriter.h"

#include <string_view>

namespace {

void Put(std::vector<uint8_t>& out, std::string_view tag) {
    for (char c : tag) out.push_back(static_cast<uint8_t>(c));
}

// With bytes = 2, 0x1234 is appended as 0x34, 0x12.
void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int sampleRate) {
    constexpr uint32_t kChannels = 1, kBytesPerSample = 2;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    Put(out, "RIFF");
    // The size counts what follows this field: the 44 header bytes less the 8 written up to its
    // end, plus the samples.
    PutLittle(out, 36 + dataBytes, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    PutLittle(out, 16, 4);  // the size of a plain PCM format block
    PutLittle(out, 1, 2);   // PCM
    PutLittle(out, kChannels, 2);
    PutLittle(out, static_cast<uint32_t>(sampleRate), 4);
    PutLittle(out, static_cast<uint32_t>(sampleRate) * kChannels * kBytesPerSample, 4);
    PutLittle(out, kChannels * kBytesPerSample, 2);
    PutLittle(out, 8 * kBytesPerSample, 2);
    Put(out, "data");
    PutLittle(out, dataBytes, 4);
    for (int16_t sample : samples) PutLittle(out, static_cast<uint16_t>(sample), 2);
    return out;
}
