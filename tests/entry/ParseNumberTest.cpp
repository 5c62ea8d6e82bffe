#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "entry/NumberEntry.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ParseCase {
    std::string text;
    double value;
};

TEST(ParseNumber, AnswersAsTyped) {
    const ParseCase cases[] = {
        {"2.5", 2.5},
        {"1e-3", 0.001},
        {" 7", 7},
        {"   -7", -7},
        {"3x", 3},
        {"x3", 0},
        {"-4", -4},
        {"+4", 4},
        {"", 0},
        {"   ", 0},
        {".5", 0.5},
        {"5.", 5},
        {"-.25", -0.25},
        {"007", 7},
        {"0.1", 0.1},
        {"12345678901234567890", 12345678901234567890.0},
        // The comma is a decimal point like ".", and only the first one counts.
        {"0,5", 0.5},
        {"1,5", 1.5},
        {"-1,25", -1.25},
        {",", 0},
        {",5", 0.5},
        {"1,2,3", 1.2},
        {"1.2.3", 1.2},
        {"1.2,3", 1.2},
        // Exponent letters, with and without sign and digits.
        {"1E3", 1000},
        {"1e+3", 1000},
        {"2D2", 200},
        {"2d-2", 0.02},
        {"1e", 1},
        {"1e-", 1},
        {"1ex", 1},
        {"1.5e2.5", 150},
        {"e5", 0},
        // Signs: only one is read.
        {"--5", 0},
        {"+-5", 0},
        {"- 5", 0},
        {"-", 0},
        {".", 0},
        // Whole numbers in other bases.
        {"$FF", 255},
        {"$ff", 255},
        {"&HFF", 255},
        {"&hff", 255},
        {"&H7fG", 127},
        {"&H", 0},
        {"$", 0},
        {"%101", 5},
        {"&X101", 5},
        {"&x1012", 5},
        {"&O17", 15},
        {"&o17", 15},
        {"&Q777", 511},
        {"&O8", 0},
        {"&Z1", 0},
        {"&", 0},
        {" $10", 16},
        {"$FFFFFFFFFFFFFFFF", 18446744073709551615.0},
        {"$10000000000000000", 18446744073709551616.0},
        // Beyond the range of doubles.
        {"1e999", kInf},
        {"-1e999", -kInf},
        {"1e-999", 0},
        {"0e999", 0},
        {"1e99999999999999999999", kInf},
        {"0.000000000000000000001e30", 1e9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.value) << "text \"" << c.text << "\"";
    }
}

TEST(ParseNumber, LongLinesOfDigits) {
    // The line input holds up to 255 characters.
    EXPECT_DOUBLE_EQ(ParseNumber(std::string(255, '9')), 1e255);
    EXPECT_EQ(ParseNumber("0." + std::string(253, '0')), 0);
    EXPECT_EQ(ParseNumber("0." + std::string(250, '0') + "5"), 5e-251);
    EXPECT_DOUBLE_EQ(ParseNumber("$" + std::string(254, 'F')), std::ldexp(1.0, 1016));
    EXPECT_DOUBLE_EQ(ParseNumber("%" + std::string(254, '1')), std::ldexp(1.0, 254));
    EXPECT_EQ(ParseNumber(std::string(400, '9')), kInf);
    EXPECT_EQ(ParseNumber("$" + std::string(400, 'F')), kInf);
}

// Random lines of the characters a number is made of, and some others:
// reading never fails, and gives a number unless the text asks for more
// than a double holds.
TEST(ParseNumber, RandomLinesGiveNumbers) {
    const std::string alphabet = "0123456789+-.,eEdD$%&HhXxOoQqAaFf ,x\xe4\x81";
    std::mt19937 random(20240613);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<size_t> length(0, 40);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (size_t n = length(random); n > 0; --n) text += alphabet[pick(random)];
        const double value = ParseNumber(text);
        ASSERT_FALSE(std::isnan(value)) << "text \"" << text << "\"";
        if (std::isinf(value)) {
            // Only a long exponent or a huge digit run can overflow.
            ASSERT_TRUE(text.find_first_of("eEdD") != std::string::npos || text.size() > 300)
                << "text \"" << text << "\"";
        }
    }
}

}  // namespace
