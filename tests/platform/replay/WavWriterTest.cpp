/*
 * Checks the bytes WavBytes returns for a list of samples and a rate: header fields are decoded by
 * Little at fixed offsets, and samples are compared byte for byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/replay/WavWriter.h"

namespace {

uint32_t Little(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    // The cast keeps the shift unsigned, since a byte of 0x80 or more shifted by 24 would not fit
    // an int. Bytes 44 AC 00 00 give 0xAC44, or 44100.
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + static_cast<size_t>(i)]) << (8 * i);
    return v;
}

TEST(WavBytes, MonoSixteenBitPcmWithItsSamplesLittleEndian) {
    const std::vector<uint8_t> b = WavBytes({0, 1, -1, 32767, -32768}, 22050);
    // Five samples of two bytes follow the 44-byte header; a wrong size stops the test before the
    // fixed offsets are read.
    ASSERT_EQ(b.size(), 44u + 10u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size leaves out its own tag and size field: 54 - 8 = 46.
    EXPECT_EQ(Little(b, 4, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Little(b, 16, 4), 16u);
    EXPECT_EQ(Little(b, 20, 2), 1u);      // PCM
    EXPECT_EQ(Little(b, 22, 2), 1u);      // mono
    EXPECT_EQ(Little(b, 24, 4), 22050u);  // rate
    EXPECT_EQ(Little(b, 28, 4), 44100u);  // bytes per second
    EXPECT_EQ(Little(b, 32, 2), 2u);      // bytes per frame
    EXPECT_EQ(Little(b, 34, 2), 16u);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(Little(b, 40, 4), 10u);
    const std::vector<uint8_t> samples(b.begin() + 44, b.end());
    EXPECT_EQ(samples, (std::vector<uint8_t>{0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80}));
}

TEST(WavBytes, NoSamplesIsAnEmptyDataChunk) {
    const std::vector<uint8_t> b = WavBytes({}, 22050);
    ASSERT_EQ(b.size(), 44u);
    EXPECT_EQ(Little(b, 40, 4), 0u);
}

}  // namespace
