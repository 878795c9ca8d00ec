/*
 * Tests RunBatch for the modes that read LRC files, through the BatchRunTest fixture. Inputs are
 * written into a temporary folder, and Run passes them with the out folder, the RecordingHost and
 * a work folder. Each test then reads the result kind and message, the bytes in out, the progress
 * and invalid-file reports the host recorded, and which work files remain. Some modes are checked
 * byte for byte, others against the single-file conversions given the same options.
 */
#include "batch/batch_run.h"

#include <gtest/gtest.h>

#include "batch/batch_run_fixture.h"
#include "convert/from_lrc.h"
#include "core/text_codec.h"
#include "support/conversion_files.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::ConversionFiles;
using testing::ReadBytes;
using testing::RecordingHost;
using testing::TempFolder;

// Has a header, an offset of 500 and lines out of time order; in SRT, A at 1.00 becomes 0.509 to
// 1.500: start moved back by the offset with 9 ms added, end at B's moved start.
constexpr char kSongA[] =
    "[ti:Blue Moon]\r\n[ar:Someone]\r\n[offset:500]\r\n"
    "[00:02.00]B\r\n[00:01.00]A\r\n";
// No offset, so its SRT times show that the offset of kSongA does not carry over to the next file.
constexpr char kSongB[] = "[00:05.00]C\r\n";
// A time that is not a number fails every LRC conversion.
constexpr char kBadLrc[] = "[1a:00.00]x\r\n";

// In the lrc2srt case the last line B runs from 1.509 to 11.500, ending 10 s after its moved
// start.
TEST_F(BatchRunTest, LrcModesWriteEachFileAndEndWithTheirMessage) {
  struct Case {
    const char* mode;
    const char* output_a;
    std::string bytes_a;
    const char* output_b;
    std::string bytes_b;
    std::u32string message;
    bool stays_open;
  } cases[] = {
      {"lrc2txt", "a.txt", "Song:Blue Moon\r\nSinger:Someone\r\nA\r\nB\r\n",
       "b.txt", "C\r\n", U"2files converted sucessfully!", false},
      {"lrc2srt", "a.srt",
       "1\r\n00:00:00,509 --> 00:00:01,500\r\nA\r\n\r\n"
       "2\r\n00:00:01,509 --> 00:00:11,500\r\nB\r\n\r\n",
       "b.srt",  // the first file's offset does not carry over
       "1\r\n00:00:05,009 --> 00:00:15,000\r\nC\r\n\r\n",
       U"2个文件全部All Done!", false},
      {"lrc-arrange", "a-new.lrc",
       "[ti:Blue Moon] \r\n[ar:Someone] \r\n[offset:500] \r\n"
       "[00:01.00]A\r\n[00:02.00]B\r\n",
       "b-new.lrc", "[00:05.00]C\r\n", U"2个文件全部All Done!", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    files_.Write("a.lrc", kSongA);
    files_.Write("b.lrc", kSongB);
    // A fresh host per mode, so reports from the previous case are not counted again.
    host_ = RecordingHost();
    const RunResult result = Run(c.mode, {"a.lrc", "b.lrc"});
    EXPECT_EQ(result.kind, RunResult::Kind::kFinished);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(result.window_stays_open, c.stays_open);
    EXPECT_EQ(Output(c.output_a), c.bytes_a);
    EXPECT_EQ(Output(c.output_b), c.bytes_b);
    // Two files give 50 then 100: one entry after each file, as a percent of the list.
    EXPECT_EQ(host_.progress, (std::vector<double>{50, 100}));
    EXPECT_TRUE(host_.invalid_files.empty());
    EXPECT_FALSE(WorkFileLeft("corvane.tmp"));
    EXPECT_FALSE(WorkFileLeft("corvane2.tmp"));
  }
}

// SMI, SSA and KSC write exactly what their single-file twins write with
// the same options; only the form of SMI is fixed.
TEST_F(BatchRunTest, LrcModesWriteWhatTheirTwinsWrite) {
  files_.Write("a.lrc", kSongA);
  // The same two settings are passed to each twin below, so any difference comes from the mode
  // itself.
  host_.options.keep_offset = false;
  host_.options.last_line = U"2.5";
  struct Case {
    const char* mode;
    const char* output;
    std::function<Outcome(const ConversionPaths&)> twin;
    std::u32string message;
  } cases[] = {
      {"lrc2smi", "a.smi",
       [&](const ConversionPaths& p) {
         return ConvertLrcToSmi(p, {false, SmiForm::kDoubleLines},
                                files_.folder());
       },
       U"1个文件全部All Done!"},
      {"lrc2ssa", "a.ssa",
       [&](const ConversionPaths& p) {
         return ConvertLrcToSsa(p, {false, U"2.5"}, files_.folder());
       },
       U"1个文件全部All Done!"},
      {"lrc2ksc", "a.ksc",
       [&](const ConversionPaths& p) {
         return ConvertLrcToKsc(p, {false, U"2.5"}, files_.folder());
       },
       U"1个文件全部All Done!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const RunResult result = Run(c.mode, {"a.lrc"});
    EXPECT_EQ(result.message, c.message);
    EXPECT_TRUE(result.window_stays_open);
    // c.output + 2 skips "a.", so a.smi gives twin.smi, keeping the twin's file apart from the
    // run's output.
    const std::string twin = std::string("twin.") + (c.output + 2);
    // The twin's work files go to the inputs' folder, leaving the batch work folder alone.
    ASSERT_TRUE(c.twin({files_.Path("a.lrc"), files_.Path(twin)}).done());
    EXPECT_EQ(Output(c.output), files_.Read(twin));
  }
}

// The name loses its last four characters whatever they are, so notes.txt becomes notes.srt.
TEST_F(BatchRunTest, ListedFilesAreConvertedWhateverTheirExtension) {
  files_.Write("notes.txt", kSongB);
  const RunResult result = Run("lrc2srt", {"notes.txt"});
  EXPECT_EQ(result.message, U"1个文件全部All Done!");
  EXPECT_EQ(Output("notes.srt"),
            "1\r\n00:00:05,009 --> 00:00:15,000\r\nC\r\n\r\n");
}

// Both inputs map to out/a.txt, and the later file overwrites the earlier one.
TEST_F(BatchRunTest, SameBaseNameTwiceLeavesTheLaterFile) {
  std::filesystem::create_directory(files_.folder() / "other");
  files_.Write("a.lrc", "[00:01.00]First\r\n");
  files_.Write("other/a.lrc", "[00:01.00]Second\r\n");
  Run("lrc2txt", {"a.lrc", "other/a.lrc"});
  EXPECT_EQ(Output("a.txt"), "Second\r\n");
}

TEST_F(BatchRunTest, ReportingModesNameEachBadFileAndGoOn) {
  files_.Write("a.lrc", kSongB);
  files_.Write("c.lrc", kSongB);
  const struct {
    const char* mode;
    const char* output_a;
    const char* output_c;
  } cases[] = {
      {"lrc2txt", "a.txt", "c.txt"},
      {"lrc2srt", "a.srt", "c.srt"},
      {"lrc-arrange", "a-new.lrc", "c-new.lrc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    host_ = RecordingHost();
    // missing.lrc is second in the list, so the message names it as No.2 and the run goes on to
    // c.lrc; progress still has one entry per listed file.
    const RunResult result = Run(c.mode, {"a.lrc", "missing.lrc", "c.lrc"});
    EXPECT_EQ(result.kind, RunResult::Kind::kFinished);
    EXPECT_EQ(result.message, U"Finished, but found anInvalid fileIn the list");
    EXPECT_FALSE(result.window_stays_open);
    EXPECT_EQ(host_.invalid_files, std::vector<std::u32string>{
                                       U"No.2is aInvalid file!\r\n(File path:" +
                                       files_.Path("missing.lrc") + U")"});
    EXPECT_EQ(host_.progress.size(), 3u);
    EXPECT_TRUE(OutputExists(c.output_a));
    EXPECT_TRUE(OutputExists(c.output_c));
    EXPECT_FALSE(WorkFileLeft("corvane.tmp"));
  }
}

TEST_F(BatchRunTest, BadLyricsAreReportedNotPassedOffAsConverted) {
  files_.Write("bad.lrc", kBadLrc);
  // A time that fails to parse must count as an invalid file, not a converted one.
  for (const char* mode : {"lrc2srt", "lrc-arrange"}) {
    SCOPED_TRACE(mode);
    host_ = RecordingHost();
    const RunResult result = Run(mode, {"bad.lrc"});
    EXPECT_EQ(result.message, U"Finished, but found anInvalid fileIn the list");
    EXPECT_EQ(host_.invalid_files.size(), 1u);
  }
}

TEST_F(BatchRunTest, OtherModesEndAtTheFirstFailureAndKeepTheirWorkFiles) {
  files_.Write("a.lrc", kSongB);
  files_.Write("bad.lrc", kBadLrc);
  for (const char* mode : {"lrc2smi", "lrc2ssa", "lrc2ksc"}) {
    SCOPED_TRACE(mode);
    host_ = RecordingHost();
    // The run stops at bad.lrc, second of three, so only the first file's 100/3 was shown, nothing
    // goes to the invalid-file list and corvane.tmp stays in the work folder.
    const RunResult result = Run(mode, {"a.lrc", "bad.lrc", "a.lrc"});
    EXPECT_EQ(result.kind, RunResult::Kind::kEnded);
    EXPECT_EQ(result.message, U"非法源文件或Disk I/O Error!");
    EXPECT_EQ(host_.progress, (std::vector<double>{100.0 / 3}));
    EXPECT_TRUE(host_.invalid_files.empty());
    EXPECT_TRUE(WorkFileLeft("corvane.tmp"));
  }
}

// Each case is refused before any output or progress: no mode or no files, or a last line outside
// 0 to 60 for lrc2srt and lrc2ssa; no mode with a file gives an empty message.
TEST_F(BatchRunTest, RefusalsComeBeforeAnyFile) {
  files_.Write("a.lrc", kSongB);
  struct Case {
    const char* mode;  // null: none chosen yet
    std::vector<std::string> files;
    std::u32string last_line;
    std::u32string message;
  } cases[] = {
      {"lrc2txt", {}, U"10", U"Please select a file!"},
      {nullptr, {}, U"10", U"Please select a file!"},
      {nullptr, {"a.lrc"}, U"10", U""},
      {"lrc2srt", {"a.lrc"}, U"61", U"PleaseInput a number 0-60"},
      {"lrc2srt", {"a.lrc"}, U"-1", U"PleaseInput a number 0-60"},
      {"lrc2ssa", {"a.lrc"}, U"75", U"PleaseInput a number 0-60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.message));
    host_.options.last_line = c.last_line;
    std::vector<std::u32string> inputs;
    for (const std::string& name : c.files) inputs.push_back(files_.Path(name));
    // Calls RunBatch directly because Run cannot pass a null mode.
    const RunResult result =
        RunBatch(c.mode ? FindBatchMode(c.mode) : nullptr, inputs,
                 files_.Path("out"), host_, work_.path());
    EXPECT_EQ(result.kind, RunResult::Kind::kRefused);
    EXPECT_EQ(result.message, c.message);
  }
  EXPECT_TRUE(std::filesystem::is_empty(files_.folder() / "out"));
  EXPECT_TRUE(host_.progress.empty());
}

// The only line starts at 10.00, so its end is 10 s plus the length: abc gives 10.000 and 60 gives
// 1:10.000; for KSC, 75 gives 85 s as 01:25.000 with 85000 - 10009 = 74991 last, and -20 gives -10
// s shown as 00:00.000 with -10009 last.
TEST_F(BatchRunTest, LastLineDurations) {
  files_.Write("a.lrc", "[00:10.00]A\r\n");
  struct Case {
    const char* mode;
    std::u32string last_line;
    const char* output;
    std::string bytes;
  } cases[] = {
      {"lrc2srt", U"abc", "a.srt",
       "1\r\n00:00:10,009 --> 00:00:10,000\r\nA\r\n\r\n"},
      {"lrc2srt", U"60", "a.srt",
       "1\r\n00:00:10,009 --> 00:01:10,000\r\nA\r\n\r\n"},
      {"lrc2ksc", U"75", "a.ksc",
       "karaoke := CreateKaraokeObject;\r\nkaraoke.rows := 2;\r\n"
       "karaoke.clear;\r\n"
       "karaoke.add('00:10.009', '01:25.000', '[A]', '74991');\r\n"},
      // Seconds past 119 carry whole into minutes.
      {"lrc2ksc", U"150.5", "a.ksc",
       "karaoke := CreateKaraokeObject;\r\nkaraoke.rows := 2;\r\n"
       "karaoke.clear;\r\n"
       "karaoke.add('00:10.009', '02:40.500', '[A]', '150491');\r\n"},
      // An end before the start stops at 0:00.00.
      {"lrc2ksc", U"-20", "a.ksc",
       "karaoke := CreateKaraokeObject;\r\nkaraoke.rows := 2;\r\n"
       "karaoke.clear;\r\n"
       "karaoke.add('00:10.009', '00:00.000', '[A]', '-10009');\r\n"},
  };
  // lrc2ksc accepts 75, although lrc2srt and lrc2ssa refuse anything above 60.
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.last_line));
    host_.options.last_line = c.last_line;
    EXPECT_EQ(Run(c.mode, {"a.lrc"}).kind, RunResult::Kind::kFinished);
    EXPECT_EQ(Output(c.output), c.bytes);
  }
}

TEST_F(BatchRunTest, KscEndBeyondAnyTimeEndsTheRun) {
  files_.Write("a.lrc", "[00:10.00]A\r\n");
  // A length this large ends the run with kEnded instead of finishing it.
  host_.options.last_line = U"1e300";
  EXPECT_EQ(Run("lrc2ksc", {"a.lrc"}).kind, RunResult::Kind::kEnded);
}

TEST_F(BatchRunTest, OffsetIsReadForEveryFileTheRestAtTheStart) {
  files_.Write("a.lrc", "[offset:500]\r\n[00:10.00]A\r\n");
  files_.Write("b.lrc", "[offset:500]\r\n[00:10.00]B\r\n");
  host_.options.last_line = U"1";
  // The hook runs before the second file. a.srt keeps the offset: 10.00 - 0.5 = 9.5, plus 9 ms,
  // gives 09,509 to 10,500. b.srt drops it and gives 10,009 to 11,000, its length still the 1 read
  // at the start.
  host_.before_file = [](size_t file, BatchOptions& options) {
    if (file != 1) return;
    options.keep_offset = false;
    options.last_line = U"5";  // too late: read once, at the start
  };
  Run("lrc2srt", {"a.lrc", "b.lrc"});
  EXPECT_EQ(Output("a.srt"), "1\r\n00:00:09,509 --> 00:00:10,500\r\nA\r\n\r\n");
  EXPECT_EQ(Output("b.srt"), "1\r\n00:00:10,009 --> 00:00:11,000\r\nB\r\n\r\n");
}

TEST_F(BatchRunTest, HeaderOptionUntickedDropsTheHeader) {
  files_.Write("a.lrc", kSongA);
  // Without the header the Song and Singer lines of kSongA go, leaving the sorted lyrics only.
  host_.options.keep_header = false;
  Run("lrc2txt", {"a.lrc"});
  EXPECT_EQ(Output("a.txt"), "A\r\nB\r\n");
}

}  // namespace
}  // namespace corvane
