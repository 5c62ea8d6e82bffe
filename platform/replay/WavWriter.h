// WAV files: mono 16-bit PCM, as the replay tool writes the sound of a run.
#pragma once

#include <cstdint>
#include <vector>

std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int sampleRate);
