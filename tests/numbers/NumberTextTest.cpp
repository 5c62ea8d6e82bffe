/*
 * Pins the exact text that two number formatters give for doubles: StandardNumberText, which picks
 * plain or exponent form by the size of the value, and FormatNumber, which follows a picture such
 * as "#.###". Tables pair a value with its text and are compared as whole strings, so a changed
 * digit, sign or leading blank fails. The calls need no set-up and no order.
 */
#include "numbers/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct TextCase {
    double value;
    const char* text;
};

// The table covers both edges of the plain form: 1e-6 is still written out while 9.99e-7 takes an
// exponent, and 999999999999 stays plain while 1e12 does not. No more than fifteen significant
// digits are kept, which is why 0.1 + 0.2 reads 0.3.
TEST(StandardNumberText, FixedAndExponentForms) {
    const TextCase cases[] = {
        {1, "1"},
        {0.12, "0.12"},
        {10, "10"},
        {0.001, "0.001"},
        {0, "0"},
        {-0.0, "0"},
        {-4, "-4"},
        {-0.00042, "-0.00042"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456.789, "123456.789"},
        {1e-6, "0.000001"},
        {999999999999.0, "999999999999"},
        // Fifteen digits round up into the exponent range.
        {999999999999.9999, "1.0E+012"},
        {1e-7, "1.0E-007"},
        {-1e-7, "-1.0E-007"},
        {9.99e-7, "9.99E-007"},
        {1e12, "1.0E+012"},
        {1.5e12, "1.5E+012"},
        {123456789012345678.0, "1.23456789012346E+017"},
        {1e300, "1.0E+300"},
        {5e-324, "4.94065645841247E-324"},
        {-0.001, "-0.001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StandardNumberText(c.value), c.text) << "value " << c.value;
    }
}

TEST(StandardNumberText, NonFiniteValuesHaveATextToo) {
    EXPECT_EQ(StandardNumberText(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(StandardNumberText(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(StandardNumberText(std::nan("")), "nan");
}

TEST(FormatNumber, ThreeDecimalPicture) {
    const TextCase cases[] = {
        {0.159235, "0.159"},
        {0.318471, "0.318"},
        {12.3456, "12.346"},
        {1234.5, "1234.500"},
        {-0.5, "-0.500"},
        {0, "0.000"},
        // Rounds to zero: no sign is shown on zero.
        {-0.0004, "0.000"},
        {0.0005, "0.001"},
        // Exact binary halves round away from zero, not to the even digit.
        {0.0625, "0.063"},
        {-0.0625, "-0.063"},
        {2.0625, "2.063"},
        {0.1875, "0.188"},
        {1e20, "100000000000000000000.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, "#.###"), c.text) << "value " << c.value;
    }
}

TEST(FormatNumber, OtherPictures) {
    // 2.5 is an exact half, so rounding to the even digit would give 2 here.
    EXPECT_EQ(FormatNumber(2.5, "#"), "3");
    EXPECT_EQ(FormatNumber(-2.5, "#"), "-3");
    EXPECT_EQ(FormatNumber(3.14159, "#.##"), "3.14");
    // Unused integer places are filled with blanks from the left.
    EXPECT_EQ(FormatNumber(1.5, "###.#"), "  1.5");
    // Values without digits ignore the picture and keep their plain names.
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "#.###"), "inf");
    EXPECT_EQ(FormatNumber(std::nan(""), "#.###"), "nan");
}

}  // namespace
