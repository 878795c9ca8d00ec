/*
 * Merges many LRC files into one text output for LRC Combine. RunCombine opens the output before
 * reading any input, then reads each input whole with ReadLrcText and hands it to AppendFile,
 * which writes the path, header items and lyric items through WriteItems, then the separator
 * lines. A file that cannot be read is counted and reported and the run goes on; the output is
 * closed after every input was tried, and the two work files ReadLrcText uses are deleted only
 * when that close succeeds.
 */
#include "batch/lrc_combine.h"

#include <exception>
#include <optional>
#include <system_error>

#include "convert/lrc_text.h"
#include "core/errors.h"
#include "core/line_io.h"
#include "core/numbers.h"
#include "core/text_codec.h"
#include "core/work_files.h"

namespace corvane {
namespace {

constexpr std::u32string_view kNoOutputMessage = U"Please select output TXT!";
constexpr std::u32string_view kNoInputMessage =
    U"Please select LRC source file!";
constexpr std::u32string_view kOutputNotWrittenMessage =
    U"Cannot write output TXT!";
constexpr std::u32string_view kSomeFailedMessage =
    U"转换Finish,但部分文件转换出错";

std::u32string Count(size_t n) {
  return NumberToPlainText(static_cast<double>(n));
}

std::u32string InvalidFileMessage(size_t index, const std::u32string& input) {
  return U"No. " + Count(index + 1) + U" is aInvalid file!\r\n(Filepath:" +
         input + U")";
}

// A time component of a label: below 10 with a "0" in front; a text that is
// no number stays as it was found.
std::u32string LabelField(const std::u32string& found) {
  const std::optional<double> value = WholeTextNumber(found);
  if (!value) return found;
  const std::u32string plain = NumberToPlainText(*value);
  // With texts "3", "7" and "45", LyricItem puts "[03:07.45]" in front of the text; a value of 10
  // or more gets no "0".
  return *value < 10 ? U"0" + plain : plain;
}

std::u32string LyricItem(const TextRecord& r, bool time_label) {
  if (!time_label) return r.text;
  return U"[" + LabelField(r.minutes) + U":" + LabelField(r.seconds) + U"." +
         LabelField(r.hundredths) + U"]" + r.text;
}

// Items on lines of their own, or all on one line, each followed by two
// blanks.
void WriteItems(LineWriter& out, const std::vector<std::u32string>& items,
                bool enter_between_lines) {
  if (enter_between_lines) {
    for (const std::u32string& item : items) out.WriteLine(item);
    return;
  }
  // With enter_between_lines off, items "a" and "b" become the one line "a  b  "; an empty item
  // list still writes one empty line, while with the option on it writes nothing.
  std::u32string line;
  for (const std::u32string& item : items) line += item + U"  ";
  out.WriteLine(line);
}

void AppendFile(LineWriter& out, const std::u32string& input,
                const LrcText& lrc, const CombineOptions& options) {
  if (options.include_path) out.WriteLine(input);
  if (options.keep_header) {
    WriteItems(out, lrc.header_items, options.enter_between_lines);
  }
  std::vector<std::u32string> lyrics;
  lyrics.reserve(lrc.records.size());
  for (const TextRecord& r : lrc.records) {
    lyrics.push_back(LyricItem(r, options.time_label));
  }
  WriteItems(out, lyrics, options.enter_between_lines);
  // An empty line, then the words and another empty line when there are words, separate this file
  // from the next.
  out.WriteLine(U"");
  if (!options.words.empty()) {
    out.WriteLine(options.words);
    out.WriteLine(U"");
  }
}

}  // namespace

RunResult RunCombine(const std::vector<std::u32string>& inputs,
                     const std::u32string& output,
                     const CombineOptions& options, RunReport& report,
                     const std::filesystem::path& work_folder) {
  if (output.empty()) {
    return {RunResult::Kind::kRefused, std::u32string(kNoOutputMessage)};
  }
  if (inputs.empty()) {
    return {RunResult::Kind::kRefused, std::u32string(kNoInputMessage)};
  }
  std::optional<LineWriter> out;
  try {
    // Opening the output first means a path that cannot be created refuses the run before any
    // input is read.
    out.emplace(ToNativePath(output));
  } catch (const Failure&) {
    return {RunResult::Kind::kRefused,
            std::u32string(kOutputNotWrittenMessage)};
  }

  size_t failed = 0;
  for (size_t i = 0; i < inputs.size(); ++i) {
    try {
      // The whole file is read before AppendFile writes anything, so a file that fails to read
      // leaves nothing of itself in the output.
      const LrcText lrc =
          ReadLrcText(ToNativePath(inputs[i]), work_folder, options.keep_header,
                      HeaderLabels::kEnglish);
      AppendFile(*out, inputs[i], lrc, options);
    } catch (const std::exception&) {
      ++failed;
      report.ReportInvalidFile(InvalidFileMessage(i, inputs[i]));
    }
    report.ShowProgress(static_cast<double>(i + 1) * 100.0 /
                        static_cast<double>(inputs.size()));
  }
  try {
    out->Close();
  } catch (const Failure&) {
    return {RunResult::Kind::kEnded, std::u32string(kOutputNotWrittenMessage),
            failed};
  }

  for (std::string_view name : {kRecordWorkFile, kHeaderWorkFile}) {
    std::error_code ignored;
    std::filesystem::remove(WorkFilePath(work_folder, name), ignored);
  }
  return {RunResult::Kind::kFinished,
          failed > 0
              ? std::u32string(kSomeFailedMessage)
              : Count(inputs.size()) + U" file(s) successfully combined!",
          failed};
}

}  // namespace corvane
