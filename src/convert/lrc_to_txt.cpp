/*
 * Turns an LRC file into plain text, one line per timed record, with the title, artist, album and
 * editor header lines optionally placed first. The expansion writes each record to a work file as
 * four lines: minutes, seconds, hundredths and text. With keep_header it also writes the labelled
 * header values to a second work file. Both are read back, the records are put in exchange-sort
 * order on their time texts, and the output is written. The work files are deleted only after the
 * output has been closed.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "convert/from_lrc.h"
#include "convert/lrc_pipeline.h"
#include "convert/messages.h"
#include "convert/record_sort.h"
#include "core/field_reader.h"
#include "core/line_io.h"
#include "core/text_codec.h"
#include "core/work_files.h"

namespace corvane {
namespace {

struct HeaderLabel {
  std::u32string_view tag;
  std::u32string_view label;
};

constexpr std::array<HeaderLabel, 4> kHeaderLabels = {{
    {U"ti", U"歌名："},
    {U"ar", U"歌手："},
    {U"al", U"专辑："},
    {U"by", U"编辑："},
}};

// Folds only ASCII A to Z; any other character comes back unchanged.
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

// The labelled value of a [ti:], [ar:], [al:] or [by:] line (the tag in any
// letter case), or nothing for every other header line.
std::optional<std::u32string> LabelledHeader(std::u32string_view line) {
  // Three characters are the least that can hold the bracket and the two tag letters.
  if (line.size() < 3) return std::nullopt;
  // Characters 1 and 2 are taken as the tag, so "[Ti:Song]" gives "ti".
  const std::u32string tag = {Lower(line[1]), Lower(line[2])};
  for (const HeaderLabel& header : kHeaderLabels) {
    if (tag != header.tag) continue;
    // The value starts after the four characters of "[ti:"; the clamp makes a three-character line
    // give an empty value.
    std::u32string_view value = line.substr(std::min<size_t>(4, line.size()));
    // With no closing bracket, find gives npos and the rest of the line is kept.
    value = value.substr(0, value.find(U']'));
    return std::u32string(header.label) + std::u32string(value);
  }
  return std::nullopt;
}

// A record whose time components stay the characters found in its tag.
struct TextRecord {
  std::u32string minutes;
  std::u32string seconds;
  std::u32string hundredths;
  SharedText text;
};

// Times are never parsed here: each component sorts by its characters, so a
// three-digit minute comes first ([100:..] before [99:..]).
std::vector<SortKey> TextSortKeys(const std::vector<TextRecord>& records) {
  // Builds a view of one component for every record and ranks those views. Ranks compare as the
  // texts do, so minutes "03", "10" and "3" get ranks 0, 1 and 2.
  auto ranks_of = [&](std::u32string TextRecord::*component) {
    std::vector<std::u32string_view> texts;
    texts.reserve(records.size());
    for (const TextRecord& r : records) texts.push_back(r.*component);
    return Ranks<std::u32string_view>(texts);
  };
  const std::vector<std::int64_t> minutes = ranks_of(&TextRecord::minutes);
  const std::vector<std::int64_t> seconds = ranks_of(&TextRecord::seconds);
  const std::vector<std::int64_t> hundredths =
      ranks_of(&TextRecord::hundredths);
  // Record i's three ranks become its key, so keys[i] lines up with records[i].
  std::vector<SortKey> keys(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    keys[i] = {minutes[i], seconds[i], hundredths[i]};
  }
  return keys;
}

}  // namespace

Outcome ConvertLrcToTxt(const ConversionPaths& paths, bool keep_header,
                        const std::filesystem::path& work_folder) {
  if (!PathsFit(paths, U"lrc", U"txt")) {
    return Outcome::Refused(std::u32string(kWrongPathsMessage));
  }

  return RunConversion(std::u32string(kInvalidLrcMessage), [&] {
    const std::filesystem::path header_file =
        WorkFilePath(work_folder, kHeaderWorkFile);
    const std::filesystem::path record_file =
        WorkFilePath(work_folder, kRecordWorkFile);
    LrcExpansion expansion;
    {
      // This writer lives only in this block and is closed before the records are read back. It
      // creates the header work file even when keep_header is false, and that file is deleted at
      // the end either way.
      LineWriter headers(header_file);
      // Each line handed to the callback is dropped unless keep_header is set and the line is one
      // of the four labelled tags.
      expansion = ExpandLrcRecords(
          ToNativePath(paths.input), work_folder, kLrcTableSlots,
          ScanTagsExtended, [&](const std::u32string& line) {
            if (!keep_header) return;
            if (const auto labelled = LabelledHeader(line)) {
              headers.WriteLine(*labelled);
            }
          });
      headers.Close();
    }

    // The record work file holds four lines per record, read back in the same order they were
    // written.
    std::vector<TextRecord> records(expansion.count);
    {
      LineReader back = LineReader::WorkFile(record_file);
      for (size_t i = 0; i < records.size(); ++i) {
        TextRecord& r = records[i];
        r.minutes = back.ReadLine();
        r.seconds = back.ReadLine();
        r.hundredths = back.ReadLine();
        // The records of one line follow each other and share its text.
        std::u32string text = back.ReadLine();
        // Only the previous record is compared, so a text that returns after a different one is
        // stored again.
        if (i > 0 && records[i - 1].text.str() == text) {
          r.text = records[i - 1].text;
        } else {
          r.text = std::move(text);
        }
      }
    }
    // Only the order of the records changes here; their times stay text.
    ArrangeInOrder(records, ExchangeSortOrder(TextSortKeys(records)));

    LineWriter out(ToNativePath(paths.output));
    // Header items come before every lyric line.
    if (keep_header) {
      // A comma inside a value splits it over two lines.
      FieldReader fields(LineReader::WorkFile(header_file));
      while (!fields.AtEnd()) out.WriteLine(fields.ReadField());
    }
    // Only the text goes out; the time characters are dropped.
    for (const TextRecord& r : records) out.WriteLine(r.text);
    out.Close();
    // The work files are deleted only once the output has been written and closed.
    DeleteWorkFile(record_file);
    DeleteWorkFile(header_file);
    return Outcome::Done();
  });
}

}  // namespace corvane
