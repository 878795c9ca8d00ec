#ifndef CORVANE_CONVERT_LRC_TEXT_H_
#define CORVANE_CONVERT_LRC_TEXT_H_

#include <filesystem>
#include <string>
#include <vector>

#include "core/shared_text.h"

namespace corvane {

// How the [ti:], [ar:], [al:] and [by:] header lines are labelled: in
// Chinese by the LRC to TXT window, in English by the batch tools.
enum class HeaderLabels { kChinese, kEnglish };

// A record whose time components stay the characters found in its tag.
struct TextRecord {
  std::u32string minutes;
  std::u32string seconds;
  std::u32string hundredths;
  SharedText text;  // the records of one line share its text
};

// An LRC file taken apart for plain text.
struct LrcText {
  std::vector<std::u32string> header_items;  // empty unless kept
  std::vector<TextRecord> records;           // sorted by their time texts
};

// Reads an LRC file as LRC to TXT does: the records found by the extended
// scan go through the work file corvane.tmp and are sorted by their time
// characters as text; with keep_header, the labelled header lines go
// through corvane2.tmp and come back as comma-separated items. Both work
// files are left for the caller to delete. Throws Failure.
LrcText ReadLrcText(const std::filesystem::path& input,
                    const std::filesystem::path& work_folder, bool keep_header,
                    HeaderLabels labels);

}  // namespace corvane

#endif  // CORVANE_CONVERT_LRC_TEXT_H_
