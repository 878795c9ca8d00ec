#ifndef CORVANE_TESTS_SUPPORT_CRLF_LINES_H_
#define CORVANE_TESTS_SUPPORT_CRLF_LINES_H_

#include <initializer_list>
#include <string>
#include <string_view>

namespace corvane::testing {

// A file's bytes from its lines, each ended with CR LF.
inline std::string CrlfLines(std::initializer_list<std::string_view> lines) {
  std::string bytes;
  for (std::string_view line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_CRLF_LINES_H_
