/*
 * Tests FieldReader over bytes held in memory; field, number and line reads share one position, so
 * each read starts where the last one ended.
 */
#include "core/field_reader.h"

#include <gtest/gtest.h>

#include "core/errors.h"

namespace corvane {
namespace {

FieldReader ReaderOf(std::string bytes) {
  return FieldReader(LineReader::FromBytes(std::move(bytes)));
}

TEST(FieldReaderTest, FieldsEndAtCommasOrLineEnds) {
  // Worked: leading spaces are dropped, the quoted "c,d" keeps its comma, the " x" after the
  // closing quote is dropped up to the next comma, and ReadLine keeps the comma in its text.
  FieldReader reader = ReaderOf("  a,b\r\n\"c,d\" x,e\r\nlast line, kept\r\n");
  EXPECT_EQ(reader.ReadField(), U"a");
  EXPECT_EQ(reader.ReadField(), U"b");
  EXPECT_EQ(reader.ReadField(), U"c,d");
  EXPECT_EQ(reader.ReadField(), U"e");
  EXPECT_EQ(reader.ReadLine(), U"last line, kept");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_THROW(reader.ReadField(), Failure);
}

TEST(FieldReaderTest, NumbersAreWholeAndRoundHalfToEven) {
  // "01" gives 1, " 7" gives 7, an empty line gives 0, "2.5" rounds half to even to 2, and "1a"
  // throws.
  FieldReader reader = ReaderOf("01\r\n 7\r\n\r\n2.5\r\n1a\r\n");
  EXPECT_EQ(reader.ReadWholeNumber(), 1);
  EXPECT_EQ(reader.ReadWholeNumber(), 7);
  EXPECT_EQ(reader.ReadWholeNumber(), 0);
  EXPECT_EQ(reader.ReadWholeNumber(), 2);
  EXPECT_THROW(reader.ReadWholeNumber(), Failure);
}

TEST(FieldReaderTest, ACommaInAValueShiftsTheLaterReads) {
  // A minutes value "1," leaves an empty field behind it on its line.
  FieldReader reader = ReaderOf("1,\r\n23\r\n45\r\ntext\r\n");
  EXPECT_EQ(reader.ReadWholeNumber(), 1);
  EXPECT_EQ(reader.ReadWholeNumber(), 0);
  EXPECT_EQ(reader.ReadWholeNumber(), 23);
  EXPECT_EQ(reader.ReadLine(), U"45");
}

TEST(FieldReaderTest, ReadLineAfterAFieldEndingAtACommaTakesTheRest) {
  // After a field that ends at a comma, ReadLine returns the rest of that same line, not the next
  // line.
  FieldReader reader = ReaderOf("a,b c\r\nd\r\n");
  EXPECT_EQ(reader.ReadField(), U"a");
  EXPECT_EQ(reader.ReadLine(), U"b c");
  EXPECT_EQ(reader.ReadLine(), U"d");
}

}  // namespace
}  // namespace corvane
