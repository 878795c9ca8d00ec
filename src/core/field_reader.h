#ifndef CORVANE_CORE_FIELD_READER_H_
#define CORVANE_CORE_FIELD_READER_H_

#include <string>

#include "core/line_io.h"

namespace corvane {

// Reads a work file back as comma-separated fields and whole lines, in the
// way the work files were designed to be read: leading blanks are skipped, a
// field ends at a comma or at the end of its line, and a field that begins
// with a double quote runs to the next double quote (the quotes dropped).
// A field that ends at a comma leaves the rest of its line for the next read,
// so a value holding a comma shifts every later read.
class FieldReader {
 public:
  explicit FieldReader(LineReader lines) : lines_(std::move(lines)) {}

  bool AtEnd() const { return !in_line_ && lines_.AtEnd(); }
  // Throws Failure past the end of the file.
  std::u32string ReadField();
  // The field as a whole number (rounded half to even); throws Failure when
  // it is not a number. An empty field reads as 0.
  long long ReadWholeNumber();
  // The rest of the current line, or the next whole line.
  std::u32string ReadLine();

 private:
  void EnsureLine();

  LineReader lines_;
  std::u32string line_;
  size_t position_ = 0;
  bool in_line_ = false;
};

}  // namespace corvane

#endif  // CORVANE_CORE_FIELD_READER_H_
