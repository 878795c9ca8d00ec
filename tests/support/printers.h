/*
 * Gives the compared records readable failure output through PrintTo overloads, which googletest
 * finds by argument-dependent lookup in namespace corvane. Text is converted to UTF-8 and quoted.
 */
#ifndef CORVANE_TESTS_SUPPORT_PRINTERS_H_
#define CORVANE_TESTS_SUPPORT_PRINTERS_H_

#include <ostream>

#include "convert/conversion.h"
#include "core/text_codec.h"
#include "formats/lrc.h"
#include "formats/srt.h"
#include "formats/ssa.h"

// Readable failure messages for the records the tests compare.
namespace corvane {

// Numbers print without padding, so minutes 1, seconds 5 and hundredths 3 show as 1:5.3 "text".
inline void PrintTo(const TimedLine& r, std::ostream* os) {
  *os << r.minutes << ":" << r.seconds << "." << r.hundredths << " \""
      << ToUtf8(r.text) << "\"";
}

// Prints the tag's fields as they stand, split by "|", without reading them as numbers.
inline void PrintTo(const TagFields& t, std::ostream* os) {
  *os << "[" << ToUtf8(t.minutes) << "|" << ToUtf8(t.seconds) << "|"
      << ToUtf8(t.hundredths) << "] \"" << ToUtf8(t.text) << "\"";
}

inline void PrintTo(const Outcome& outcome, std::ostream* os) {
  // Indexed by the kind's enum value, so the enum must keep the order Done, Refused, Failed.
  const char* kinds[] = {"Done", "Refused", "Failed"};
  *os << kinds[static_cast<int>(outcome.kind)] << " \""
      << ToUtf8(outcome.message) << "\"";
}

inline void PrintTo(const SrtBlock& b, std::ostream* os) {
  *os << "{\"" << ToUtf8(b.index_line) << "\" \"" << ToUtf8(b.timing_line)
      << "\"";
  // Each text line is quoted on its own, so empty lines still show.
  for (const std::u32string& line : b.text_lines) {
    *os << " \"" << ToUtf8(line) << "\"";
  }
  *os << "}";
}

inline void PrintTo(const SsaDialogue& d, std::ostream* os) {
  *os << "{\"" << ToUtf8(d.start) << "\" \"" << ToUtf8(d.end) << "\" \""
      << ToUtf8(d.text) << "\"}";
}

}  // namespace corvane

#endif  // CORVANE_TESTS_SUPPORT_PRINTERS_H_
