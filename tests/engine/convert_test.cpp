/*
 * Checks the conversion between texts and whole numbers in both directions. StrToInt takes leading
 * blanks, one sign and decimal digits, or hexadecimal digits after a dollar sign, and must fit 32
 * bits; other texts raise EConvertError, which carries the refused text unchanged. IntToStr writes
 * plain decimal and covers the 64-bit range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "runtime/convert.h"
#include "runtime/failure.h"

namespace {

struct Accepted {
    const char* text;
    std::int32_t value;
};

void PrintTo(const Accepted& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

class AcceptedText : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedText, ReadsAsItsNumber) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// Eight hexadecimal digits are taken as a 32-bit pattern, so $FFFFFFFF is -1 and a minus before it
// gives 1. Leading zeros do not count towards the length.
INSTANTIATE_TEST_SUITE_P(
    Conversion, AcceptedText,
    testing::Values(Accepted{"0", 0}, Accepted{"35", 35}, Accepted{"  7", 7}, Accepted{"+12", 12},
                    Accepted{"-12", -12}, Accepted{" -0", 0}, Accepted{"007", 7},
                    Accepted{"2147483647", 2147483647},
                    Accepted{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                    Accepted{"$1F", 31}, Accepted{"$1f", 31}, Accepted{"-$10", -16},
                    Accepted{"$7FFFFFFF", 2147483647}, Accepted{"$FFFFFFFF", -1},
                    Accepted{"$80000000", std::numeric_limits<std::int32_t>::min()},
                    Accepted{"$000000001", 1}, Accepted{"-$FFFFFFFF", 1},
                    Accepted{"00000000000000000000042", 42}));

class RefusedText : public testing::TestWithParam<const char*> {};

TEST_P(RefusedText, RaisesTheConversionFailureNamingTheTextUnchanged) {
    const std::string text = GetParam();
    try {
        StrToInt(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
        EXPECT_EQ(e.Text(), text);
    }
}

// Only spaces may lead, so a tab is refused, as are trailing blanks and a blank after the sign.
// $100000000 needs 33 bits.
INSTANTIATE_TEST_SUITE_P(Conversion, RefusedText,
                         testing::Values("", " ", "   ", "+", "-", "$", "-$", "12 ", "1 2", "a",
                                         "12a", "0x10", "$G", "2147483648", "-2147483649",
                                         "$100000000", "99999999999999999999", "- 1", "+-1", "\t1",
                                         "1.5", "1e3", "Buch"));

TEST(Conversion, NamesARefusedTextWholeWhateverItHolds) {
    using namespace std::string_literals;
    // The s suffix keeps NUL bytes inside the string. In the first text the octal escape ends
    // after three digits, leaving the bytes 1, NUL, 2.
    for (const std::string& text : {"1\0002"s, "\0"s, "12\n"s, "7\t8\t9"s, "\x01\x7f\r"s}) {
        try {
            StrToInt(text);
            FAIL() << "accepted a text of " << text.size() << " bytes";
        } catch (const EFailure& e) {
            // Message() is compared whole, since what() would end at the first NUL and hide the
            // rest.
            EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
            // what() is a C string: the same message up to its first NUL byte.
            EXPECT_EQ(std::string(e.what()), e.Message().substr(0, e.Message().find('\0')));
        }
    }
}

TEST(Conversion, RefusesEveryTextWithTheBaseFailureToo) {
    EXPECT_THROW(StrToInt("x"), EFailure);
}

TEST(Conversion, WritesDecimalTextWithoutBlanksOrLeadingZeros) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(44), "44");
    EXPECT_EQ(IntToStr(-5536), "-5536");
    EXPECT_EQ(IntToStr(60000), "60000");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

}  // namespace
