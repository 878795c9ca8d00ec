/*
 * Tests RunCombine, which joins several LRC files into one TXT file. Each test writes its inputs
 * into a ConversionFiles folder and runs them through the fixture's Combine helper. It then checks
 * the returned RunResult, the bytes of the output and what ProgressRecord collected. The cases
 * cover how each CombineOptions field shapes the layout, how an unreadable input is named and
 * skipped, that a second run replaces the output instead of adding to it, and which missing or
 * unwritable paths make a run refuse before anything is written.
 */
#include "batch/lrc_combine.h"

#include <gtest/gtest.h>

#include "core/text_codec.h"
#include "support/conversion_files.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::ConversionFiles;
using testing::TempFolder;

// Keeps every invalid-file message and progress value a run passes to its RunReport, in order, so
// a test can compare them once the run returns.
class ProgressRecord : public RunReport {
 public:
  std::vector<std::u32string> invalid_files;
  std::vector<double> progress;

  void ReportInvalidFile(const std::u32string& message) override {
    invalid_files.push_back(message);
  }
  void ShowProgress(double percent) override { progress.push_back(percent); }
};

class LrcCombineTest : public ::testing::Test {
 protected:
  // Turns bare names into paths inside the test folder and hands the work folder to the run as its
  // scratch space; passing an empty output name yields an empty output path, which the refusal
  // cases rely on.
  RunResult Combine(const std::vector<std::string>& names,
                    const CombineOptions& options,
                    const char* output = "all.txt") {
    std::vector<std::u32string> inputs;
    for (const std::string& name : names) inputs.push_back(files_.Path(name));
    return RunCombine(inputs, *output ? files_.Path(output) : U"", options,
                      report_, work_.path());
  }

  ConversionFiles files_;
  TempFolder work_;
  ProgressRecord report_;
};

// a.lrc holds its lines out of time order, and every expected layout lists One before Two, so
// lines are expected sorted by time. The printed labels ignore [offset:500]: [00:02.00] stays as
// written. The artist tag "X, Y" is split at the comma, giving "Singer:X  Y" on one line or X and
// Y on separate lines with enter. The short tag [00:07] comes out as [00:07.00].
TEST_F(LrcCombineTest, LayoutFollowsTheOptions) {
  files_.Write("a.lrc",
               "[ti:Blue Moon]\r\n[ar:X, Y]\r\n[offset:500]\r\n"
               "[01:05.30]Two\r\n[00:02.00]One\r\n");
  files_.Write("b.lrc", "[12:09.50]Late\r\n[00:07]Short\r\n");
  const std::string a_path = ToUtf8(files_.Path("a.lrc"));
  const std::string b_path = ToUtf8(files_.Path("b.lrc"));
  // Options: enter between lines, keep header, include path, time label,
  // words.
  struct Case {
    const char* name;
    // The brace initialisers follow the field order in the comment above, and {} leaves every flag
    // off and the words empty.
    CombineOptions options;
    std::string txt;
  } cases[] = {
      {"all off: one line per file, a blank line after it",
       {},
       "One  Two  \r\n\r\nShort  Late  \r\n\r\n"},
      {"enter between lines",
       {true, false, false, false, U""},
       "One\r\nTwo\r\n\r\nShort\r\nLate\r\n\r\n"},
      {"header on its own line; a file without one gives an empty line",
       {false, true, false, false, U""},
       "Song:Blue Moon  Singer:X  Y  \r\nOne  Two  \r\n\r\n"
       "\r\nShort  Late  \r\n\r\n"},
      {"header with enter",
       {true, true, false, false, U""},
       "Song:Blue Moon\r\nSinger:X\r\nY\r\nOne\r\nTwo\r\n\r\n"
       "Short\r\nLate\r\n\r\n"},
      {"time labels: fields below 10 padded, short tags with 00",
       {false, false, false, true, U""},
       "[00:02.00]One  [01:05.30]Two  \r\n\r\n"
       "[00:07.00]Short  [12:09.50]Late  \r\n\r\n"},
      {"time labels with enter",
       {true, false, false, true, U""},
       "[00:02.00]One\r\n[01:05.30]Two\r\n\r\n"
       "[00:07.00]Short\r\n[12:09.50]Late\r\n\r\n"},
      {"paths",
       {false, false, true, false, U""},
       a_path + "\r\nOne  Two  \r\n\r\n" + b_path +
           "\r\nShort  Late  \r\n\r\n"},
      {"words after every file",
       {false, false, false, false, U"-----"},
       "One  Two  \r\n\r\n-----\r\n\r\nShort  Late  \r\n\r\n-----\r\n\r\n"},
      {"everything",
       {true, true, true, true, U"~"},
       a_path +
           "\r\nSong:Blue Moon\r\nSinger:X\r\nY\r\n[00:02.00]One\r\n"
           "[01:05.30]Two\r\n\r\n~\r\n\r\n" +
           b_path + "\r\n[00:07.00]Short\r\n[12:09.50]Late\r\n\r\n~\r\n\r\n"},
  };
  // Every case writes to the same all.txt, so each comparison also shows that the previous case's
  // text was not kept.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult result = Combine({"a.lrc", "b.lrc"}, c.options);
    EXPECT_EQ(result.kind, RunResult::Kind::kFinished);
    EXPECT_EQ(result.message, U"2 file(s) successfully combined!");
    EXPECT_EQ(files_.Read("all.txt"), c.txt);
  }
  // Checked only after all nine runs, so no run may leave a scratch file behind in the work
  // folder.
  EXPECT_TRUE(std::filesystem::is_empty(work_.path()));
}

// b.lrc is never written, so the second of three inputs is missing. The message numbers it from 1,
// and the run still counts as finished. Progress gets one value per input, the bad one included,
// and the output holds only A and C.
TEST_F(LrcCombineTest, BadFileIsNamedAndSkipped) {
  files_.Write("a.lrc", "[00:01.00]A\r\n");
  files_.Write("c.lrc", "[00:01.00]C\r\n");
  const RunResult result = Combine({"a.lrc", "b.lrc", "c.lrc"}, {});
  EXPECT_EQ(result.kind, RunResult::Kind::kFinished);
  EXPECT_EQ(result.message, U"转换Finish,但部分文件转换出错");
  EXPECT_EQ(
      report_.invalid_files,
      std::vector<std::u32string>{U"No. 2 is aInvalid file!\r\n(Filepath:" +
                                  files_.Path("b.lrc") + U")"});
  EXPECT_EQ(report_.progress.size(), 3u);
  EXPECT_EQ(files_.Read("all.txt"), "A  \r\n\r\nC  \r\n\r\n");
}

// Two runs on the same output leave a single copy of A, so each run truncates the file rather than
// appending to it.
TEST_F(LrcCombineTest, EveryRunStartsTheOutputAfresh) {
  files_.Write("a.lrc", "[00:01.00]A\r\n");
  Combine({"a.lrc"}, {});
  Combine({"a.lrc"}, {});
  EXPECT_EQ(files_.Read("all.txt"), "A  \r\n\r\n");
}

// The first two rows show the output is checked before the inputs, because an empty list with no
// output gets the output message. The last row shows the output is opened before any input is
// read. None of the four creates all.txt or reports progress.
TEST_F(LrcCombineTest, RefusalsChangeNothing) {
  files_.Write("a.lrc", "[00:01.00]A\r\n");
  struct Case {
    std::vector<std::string> inputs;
    const char* output;
    std::u32string message;
  } cases[] = {
      {{}, "", U"Please select output TXT!"},
      {{"a.lrc"}, "", U"Please select output TXT!"},
      {{}, "all.txt", U"Please select LRC source file!"},
      {{"a.lrc"}, "no/such/folder/all.txt", U"Cannot write output TXT!"},
  };
  for (const Case& c : cases) {
    const RunResult result = Combine(c.inputs, {}, c.output);
    EXPECT_EQ(result.kind, RunResult::Kind::kRefused);
    EXPECT_EQ(result.message, c.message);
  }
  EXPECT_FALSE(files_.Exists("all.txt"));
  EXPECT_TRUE(report_.progress.empty());
}

}  // namespace
}  // namespace corvane
