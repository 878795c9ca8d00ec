/*
 * Tests the number helpers: reading a number at the start of text or from the whole text, printing
 * numbers with or without a leading blank, two-digit padding, the three whole-number rounding
 * rules, and the checked conversions and sums that throw Failure instead of overflowing.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/errors.h"

namespace corvane {
namespace {

// One row of the LeadingNumber table: the input text and the value it must read as.
struct LeadingCase {
  std::u32string text;
  double value;
};

TEST(LeadingNumberTest, ReadsTheNumberAtTheStart) {
  // Blanks, tabs and line ends inside the digits are skipped, so " 5 0\t0\n" reads as 500. Reading
  // stops at the first character that cannot continue the number, so "2E-1x" gives 0.2 and "1.2.3"
  // gives 1.2. "&H" and "&O" prefixes read hexadecimal and octal. A digit outside the base, as in
  // "&O9", gives 0.
  const LeadingCase cases[] = {
      {U"500", 500},     {U"+500", 500},  {U" 500 ", 500}, {U"5 0\t0\n", 500},
      {U"-1234", -1234}, {U"500]", 500},  {U"abc", 0},     {U"", 0},
      {U"10.29", 10.29}, {U".5", 0.5},    {U"1.", 1},      {U"-", 0},
      {U"1e3", 1000},    {U"2E-1x", 0.2}, {U"1e", 1},      {U"&H1F", 31},
      {U"&h1fz", 31},    {U"&O17", 15},   {U"&O9", 0},     {U"&X1", 0},
      {U"12:34", 12},    {U"1.2.3", 1.2}, {U"--1", 0},     {U"60.5", 60.5},
  };
  for (const LeadingCase& c : cases) {
    EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value);
  }
}

// Unlike LeadingNumber, any leftover character gives nullopt. Empty text still reads as 0, not
// nullopt.
TEST(WholeTextNumberTest, AcceptsOnlyTextThatIsAllNumber) {
  EXPECT_EQ(WholeTextNumber(U"01"), 1.0);
  EXPECT_EQ(WholeTextNumber(U" 7 "), 7.0);
  EXPECT_EQ(WholeTextNumber(U""), 0.0);
  EXPECT_EQ(WholeTextNumber(U"-5"), -5.0);
  EXPECT_EQ(WholeTextNumber(U"0."), 0.0);
  EXPECT_EQ(WholeTextNumber(U"1a"), std::nullopt);
  EXPECT_EQ(WholeTextNumber(U"2]"), std::nullopt);
  EXPECT_EQ(WholeTextNumber(U":2"), std::nullopt);
  EXPECT_EQ(WholeTextNumber(U"+"), std::nullopt);
}

TEST(NumberToTextTest, BlankOrMinusInFrontAndNoPointForWholeNumbers) {
  // Values that are not negative get a blank in front, where a minus sign would otherwise go.
  // Whole values print with no decimal point.
  EXPECT_EQ(NumberToText(5), U" 5");
  EXPECT_EQ(NumberToText(-5), U"-5");
  EXPECT_EQ(NumberToText(0), U" 0");
  EXPECT_EQ(NumberToText(83), U" 83");
  EXPECT_EQ(NumberToText(1.5), U" 1.5");
  EXPECT_EQ(NumberToPlainText(12), U"12");
  // Negative zero prints without a sign.
  EXPECT_EQ(NumberToPlainText(-0.0), U"0");
  EXPECT_EQ(NumberToPlainText(-999999999999999), U"-999999999999999");
  // Fifteen nines still print in full, but 1e15 switches to exponent form.
  EXPECT_EQ(NumberToPlainText(1e15), U"1e+15");
}

TEST(TwoDigitsTest, ZeroInFrontBelowTen) {
  EXPECT_EQ(TwoDigits(0), U"00");
  EXPECT_EQ(TwoDigits(9), U"09");
  EXPECT_EQ(TwoDigits(10), U"10");
  EXPECT_EQ(TwoDigits(75), U"75");
  EXPECT_EQ(TwoDigits(100), U"100");
  // The zero is added for any value below ten, so -5 becomes "0-5".
  EXPECT_EQ(TwoDigits(-5), U"0-5");
}

TEST(WholeNumberRulesTest, FloorTruncateAndBankersRounding) {
  // IntFloor rounds toward minus infinity, Fix toward zero, and RoundHalfEven sends exact halves
  // to the even neighbour.
  EXPECT_EQ(IntFloor(-4.5), -5);
  EXPECT_EQ(IntFloor(4.5), 4);
  EXPECT_EQ(Fix(-4.5), -4);
  EXPECT_EQ(Fix(4.9), 4);
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.6), 3);
}

TEST(WholeNumberRulesTest, WhatAWholeNumberCannotHoldFails) {
  // Each value here is outside the long long range: 9223372036854775808 is 2^63, one past the
  // largest. Infinity and NaN are included too.
  const double kTooLarge[] = {1e300, -1e300, 9223372036854775808.0,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
  for (double value : kTooLarge) {
    EXPECT_THROW(IntFloor(value), Failure) << value;
    EXPECT_THROW(Fix(value), Failure) << value;
    EXPECT_THROW(RoundHalfEven(value), Failure) << value;
  }
  // -2^63 is exactly the smallest long long, so it converts.
  EXPECT_EQ(Fix(-9223372036854775808.0), std::numeric_limits<long long>::min());

  EXPECT_EQ(WholeTextInt32(U" 2147483647 "), 2147483647);
  EXPECT_EQ(WholeTextInt32(U"-2147483647"), -2147483647);
  // Text that is not a whole number is still accepted and made whole: "2.5" gives 2.
  EXPECT_EQ(WholeTextInt32(U"2.5"), 2);
  // -2147483648 is refused as text, even though CheckedSum below may produce it. A trailing comma
  // or a quote on either side also refuses the text.
  for (const char32_t* not_int32 :
       {U"2147483648", U"-2147483648", U"1e300", U"1,", U"\"5", U"5\""}) {
    EXPECT_EQ(WholeTextInt32(not_int32), std::nullopt);
  }

  // A sum must fit in 32 bits. The operands may be wider, but 1<<40 still fails.
  EXPECT_EQ(CheckedSum(2147483600, 47), 2147483647);
  EXPECT_EQ(CheckedSum(-5, -2147483643), -2147483648);
  EXPECT_THROW(CheckedSum(2147483647, 1), Failure);
  EXPECT_THROW(CheckedSum(0, 1LL << 40), Failure);
  EXPECT_THROW(CheckedSum(-2147483647 - 1, -1), Failure);
}

}  // namespace
}  // namespace corvane
