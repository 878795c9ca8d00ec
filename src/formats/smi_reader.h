#ifndef CORVANE_FORMATS_SMI_READER_H_
#define CORVANE_FORMATS_SMI_READER_H_

#include <filesystem>
#include <string_view>
#include <vector>

#include "core/line_io.h"
#include "formats/lrc.h"
#include "formats/smi.h"

namespace corvane {

// Captions, and the double-line reader's distinct texts, each fill a table
// of 5000 slots; a conversion that adds an end record has one slot fewer.
inline constexpr size_t kSmiTableSlots = 5000;
inline constexpr size_t kMaxCaptionsWithEndRecord = kSmiTableSlots - 1;

// A SYNC start in milliseconds split into minutes, seconds and hundredths
// (fractions of a hundredth dropped). Throws Failure for a negative time or
// one whose minutes a TimedLine cannot hold.
TimedLine SplitSmiTime(double milliseconds);

// The number a SYNC start value holds: the leading number of the characters
// after "start=", read inside the quotes when the value is quoted.
double SyncStartValue(std::u32string_view value);

// Copies the caption part of an SMI file to work: from the first line that
// begins with a SYNC tag (and is longer than 17 characters) up to the text
// before "</body>" or "</BODY>". The form is the double-line one when that
// first SYNC line holds "<br>" or "<BR>". A file without such a line copies
// nothing, and then either form reads back no captions.
SmiForm CopySmiCaptions(LineReader& in, LineWriter& work);

// The captions of a copied caption part, one per line; each line's first two
// texts go through a list of distinct texts that turns the program's own
// double-line files back into one lyric per caption. Throws Failure beyond
// caption_limit captions or kSmiTableSlots distinct texts.
std::vector<TimedLine> ReadSmiDoubleLines(LineReader& work,
                                          size_t caption_limit);

// The captions of a copied caption part read as one stream of tags and text:
// each SYNC tag starts a caption; "<br>" and the caption's end become one
// blank, as does every "&nbsp;". Throws Failure beyond caption_limit.
std::vector<TimedLine> ReadSmiSingleLine(LineReader& work,
                                         size_t caption_limit);

// The captions of an SMI file, through the work file smicon.tmp in
// work_folder, which stays for the caller to delete once its output is
// written.
std::vector<TimedLine> ReadSmi(const std::filesystem::path& input,
                               const std::filesystem::path& work_folder,
                               size_t caption_limit);

}  // namespace corvane

#endif  // CORVANE_FORMATS_SMI_READER_H_
