#ifndef CORVANE_TESTS_SUPPORT_WRITTEN_BYTES_H_
#define CORVANE_TESTS_SUPPORT_WRITTEN_BYTES_H_

#include <string>

#include "core/line_io.h"
#include "support/temp_folder.h"

namespace corvane::testing {

// The bytes a format writer produces: write(LineWriter&) runs against a file
// in a fresh temporary folder, in the given code page.
template <typename Write>
std::string WrittenBytes(Write write, const TextCodec& codec = SystemCodec()) {
  TempFolder folder;
  {
    LineWriter out(folder / "out", codec);
    write(out);
    out.Close();
  }
  return ReadBytes(folder / "out");
}

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_WRITTEN_BYTES_H_
