/*
 * Reads an LRC file for plain-text output: records are expanded with the extended tag scan into
 * corvane.tmp and read back as text, never as numbers, then ordered by the character ranks of each
 * time component. The four labelled headers are relabelled on the way into their work file and
 * read back as comma-separated items.
 */
#include "convert/lrc_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "convert/lrc_pipeline.h"
#include "convert/record_sort.h"
#include "core/field_reader.h"
#include "core/line_io.h"
#include "core/work_files.h"

namespace corvane {
namespace {

// One of the four headers plain-text output keeps, with its label in each language.
struct HeaderLabel {
  std::u32string_view tag;
  std::u32string_view chinese;
  std::u32string_view english;
};

constexpr std::array<HeaderLabel, 4> kHeaderLabels = {{
    {U"ti", U"歌名：", U"Song:"},
    {U"ar", U"歌手：", U"Singer:"},
    {U"al", U"专辑：", U"Album:"},
    {U"by", U"编辑：", U"Author:"},
}};

char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

// The labelled value of a [ti:], [ar:], [al:] or [by:] line (the tag in any
// letter case), or nothing for every other header line.
std::optional<std::u32string> LabelledHeader(std::u32string_view line,
                                             HeaderLabels labels) {
  if (line.size() < 3) return std::nullopt;
  // The tag is the second and third characters, after the opening bracket, so "[TI:x]" matches ti.
  const std::u32string tag = {Lower(line[1]), Lower(line[2])};
  for (const HeaderLabel& header : kHeaderLabels) {
    if (tag != header.tag) continue;
    // The value starts at the fifth character, past "[al:", and stops at the first "]" or the
    // line's end: "[al:Best]" gives "Album:Best" with English labels.
    std::u32string_view value = line.substr(std::min<size_t>(4, line.size()));
    value = value.substr(0, value.find(U']'));
    const std::u32string_view label =
        labels == HeaderLabels::kChinese ? header.chinese : header.english;
    return std::u32string(label) + std::u32string(value);
  }
  return std::nullopt;
}

// Times are never parsed here: each component sorts by its characters, so a
// three-digit minute comes first ([100:..] before [99:..]).
std::vector<SortKey> TextSortKeys(const std::vector<TextRecord>& records) {
  // Each component is ranked by its text across all records, and those ranks are the numbers the
  // exchange sort compares.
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
  std::vector<SortKey> keys(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    keys[i] = {minutes[i], seconds[i], hundredths[i]};
  }
  return keys;
}

}  // namespace

LrcText ReadLrcText(const std::filesystem::path& input,
                    const std::filesystem::path& work_folder, bool keep_header,
                    HeaderLabels labels) {
  const std::filesystem::path header_file =
      WorkFilePath(work_folder, kHeaderWorkFile);
  LrcExpansion expansion;
  {
    LineWriter headers(header_file);
    expansion = ExpandLrcRecords(
        input, work_folder, kLrcTableSlots, ScanTagsExtended,
        [&](const std::u32string& line) {
          if (!keep_header) return;
          // Header lines other than the four labelled ones are dropped even when headers are kept.
          if (const auto labelled = LabelledHeader(line, labels)) {
            headers.WriteLine(*labelled);
          }
        });
    // Closed at the end of its block, so the header file is whole before it is read back below.
    headers.Close();
  }

  LrcText result;
  // Sized from the expansion count, so exactly that many four-line groups are read from
  // corvane.tmp.
  result.records.resize(expansion.count);
  {
    LineReader back =
        LineReader::WorkFile(WorkFilePath(work_folder, kRecordWorkFile));
    for (size_t i = 0; i < result.records.size(); ++i) {
      TextRecord& r = result.records[i];
      r.minutes = back.ReadLine();
      r.seconds = back.ReadLine();
      r.hundredths = back.ReadLine();
      // The records of one line follow each other and share its text.
      std::u32string text = back.ReadLine();
      if (i > 0 && result.records[i - 1].text.str() == text) {
        r.text = result.records[i - 1].text;
      } else {
        r.text = std::move(text);
      }
    }
  }
  // Records whose three component texts are equal stay where the exchange sort leaves them, as in
  // SortRecords.
  ArrangeInOrder(result.records,
                 ExchangeSortOrder(TextSortKeys(result.records)));

  if (keep_header) {
    // A comma inside a value splits it over two items.
    FieldReader fields(LineReader::WorkFile(header_file));
    while (!fields.AtEnd()) result.header_items.push_back(fields.ReadField());
  }
  return result;
}

}  // namespace corvane
