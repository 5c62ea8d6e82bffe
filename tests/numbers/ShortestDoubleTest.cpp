// The browser build writes the data file's numbers with ShortestDoubleText;
// the native build with std::to_chars. Both must give the same text.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "numbers/ShortestDouble.h"

namespace {

// std::to_chars writes no terminating zero, so the end of the text comes from the pointer it
// returns. The shortest form of a double needs at most 24 characters, so 64 leave room and the
// error code is not looked at.
std::string ToChars(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

TEST(ShortestDouble, WritesWhatToCharsWrites) {
    const double cases[] = {
        0.0, -0.0, 1.0, -1.0, 0.1, 0.30000000000000004, 1e-07, 1e-05, 0.0001, 0.001, 123456.0,
        1e21, 1e22, 1e23, 123456789012345680.0, 1.5e300, 5e-324, 2.2250738585072014e-308,
        std::numeric_limits<double>::max(), 0.159, 6.28, 0.12, 9.999999999999999e22, 100.0,
        1000000.0, 1234.5, 0.000123, 12345678.9, 4.35, 2.5e-05, 1e15, 1e16, 1e17, 123e-20,
    };
    for (double value : cases) EXPECT_EQ(ShortestDoubleText(value), ToChars(value)) << ToChars(value);
}

TEST(ShortestDouble, AgreesOnRandomDoubles) {
    std::mt19937_64 random(20261224);
    // Random bit patterns reach the whole range of exponents, and the fixed seed repeats the same
    // patterns on every run.
    for (int i = 0; i < 50000; ++i) {
        const uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // An infinity minus itself is nan, which compares unequal to 0; a finite value gives
        // exactly 0 and stays in.
        if (value != value || value - value != 0) continue;  // nan, infinity
        ASSERT_EQ(ShortestDoubleText(value), ToChars(value)) << ToChars(value);
    }
    // Numbers of the sizes the model produces.
    std::uniform_real_distribution<double> moderate(-1000.0, 1000.0);
    for (int i = 0; i < 50000; ++i) {
        // Odd passes shrink the value to at most 0.001 in size.
        const double value = moderate(random) * (i % 2 == 0 ? 1.0 : 1e-6);
        ASSERT_EQ(ShortestDoubleText(value), ToChars(value)) << ToChars(value);
    }
}

}  // namespace
