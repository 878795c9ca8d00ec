/*
 * Splits a LineReader's lines into fields on demand. line_ holds the current line, position_ marks
 * where the next field starts, and in_line_ says whether any of the line is still unread.
 * ReadField and ReadWholeNumber consume fields one at a time. ReadLine takes the rest of the
 * current line or, when none is left, a fresh line.
 */
#include "core/field_reader.h"

#include "core/errors.h"
#include "core/numbers.h"

namespace corvane {

void FieldReader::EnsureLine() {
  // A new line is fetched only when none is in hand, so fields keep coming from the same line
  // until it is used up.
  if (in_line_) return;
  line_ = lines_.ReadLine();
  position_ = 0;
  in_line_ = true;
}

std::u32string FieldReader::ReadField() {
  EnsureLine();
  while (position_ < line_.size() && line_[position_] == U' ') ++position_;

  std::u32string field;
  size_t end;
  // For example, ` "a,b" x,7` reads "a,b"; the " x" is dropped at the comma, and the next read
  // gives "7".
  if (position_ < line_.size() && line_[position_] == U'"') {
    const size_t close = line_.find(U'"', position_ + 1);
    const size_t value_end =
        close == std::u32string::npos ? line_.size() : close;
    field = line_.substr(position_ + 1, value_end - position_ - 1);
    // Whatever stands between the closing quote and the comma is dropped.
    end = value_end == line_.size() ? value_end : line_.find(U',', value_end);
  } else {
    end = line_.find(U',', position_);
    field = line_.substr(position_, end == std::u32string::npos
                                        ? std::u32string::npos
                                        : end - position_);
  }
  // With no comma, the line is used up. After a trailing comma, as in "x,", position_ equals the
  // size, so the next read returns an empty field.
  if (end == std::u32string::npos || end >= line_.size()) {
    in_line_ = false;
  } else {
    position_ = end + 1;
  }
  return field;
}

long long FieldReader::ReadWholeNumber() {
  const std::u32string field = ReadField();
  const std::optional<int> value = WholeTextInt32(field);
  // The error text carries the offending field. A valid value is widened from int to long long.
  if (!value) throw Failure("not a number: " + ToUtf8(field));
  return *value;
}

std::u32string FieldReader::ReadLine() {
  if (in_line_) {
    in_line_ = false;
    // After a trailing comma, this line returns an empty string rather than the next line.
    return line_.substr(position_);
  }
  return lines_.ReadLine();
}

}  // namespace corvane
