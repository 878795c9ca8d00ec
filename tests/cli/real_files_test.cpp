/*
 * Feeds the command line files shaped like real ones, with several line-end styles, byte-order
 * marks and encodings, and checks that every line and time survives the conversion. Each case gets
 * its own ConversionFiles folder, and the output name is picked from the mode so that the
 * extension check passes. Two tests hand the results to ffmpeg, when it is installed, to show that
 * another reader opens the SSA and SRT written here. They are skipped otherwise.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>

#include "core/text_codec.h"
#include "support/command_line_run.h"

namespace corvane::cli {
namespace {

using testing::CommandLineRun;
using testing::ConversionFiles;
using testing::RunCommandLineIn;

// Text as a Windows editor saves it: UTF-16 with its byte-order mark.
std::string Utf16WithMark(std::endian order, std::string_view utf8) {
  // The mark goes first, and the text follows in the same byte order.
  const std::string mark =
      order == std::endian::little ? "\xFF\xFE" : "\xFE\xFF";
  return mark + MakeUtf16Codec(order)->Encode(FromUtf8(utf8));
}

std::string SrtBlock(int index, const char* start, const char* end,
                     const char* text) {
  // Builds one SRT block, all with CR LF: the number, the time range, the text, and then the empty
  // line that ends the block.
  return std::to_string(index) + "\r\n" + start + " --> " + end + "\r\n" +
         text + "\r\n\r\n";
}

// Files shaped like those found in lyrics collections, each converted with
// every line and every time.
TEST(RealFilesTest, ConvertWithAllTheirLinesAndTimes) {
  // A at 1 s ends where B starts, at 2.5 s. B is the last line, so it lasts the default 10 s, to
  // 12.5 s. Each start time shows an extra 9 milliseconds.
  const std::string ab_srt = SrtBlock(1, "00:00:01,009", "00:00:02,500", "A") +
                             SrtBlock(2, "00:00:02,509", "00:00:12,500", "B");
  // In the short-tag case, [01:34] is read as 1:34.00 and the text is repeated for each tag. In
  // the next case only hundredths of 10.123 are kept, giving 10.12, so the start is written as
  // 10,129.
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> mode_and_options;
    std::string expected;
  } cases[] = {
      {"LF line ends",
       "[ti:Song]\n[00:01.00]A\n[00:02.50]B\n",
       {"lrc2srt"},
       ab_srt},
      {"CR line ends",
       "[ti:Song]\r[00:01.00]A\r[00:02.50]B\r",
       {"lrc2srt"},
       ab_srt},
      {"CR LF line ends",
       "[ti:Song]\r\n[00:01.00]A\r\n[00:02.50]B\r\n",
       {"lrc2srt"},
       ab_srt},
      {"mixed line ends, the last one missing",
       "[ti:Song]\n\n[00:01.00]A\r\n\r[00:02.50]B",
       {"lrc2srt"},
       ab_srt},
      {"UTF-16LE with its mark",
       Utf16WithMark(std::endian::little,
                     "[ti:歌]\r\n[00:01.00]A\r\n[00:02.50]B\r\n"),
       {"lrc2srt"},
       ab_srt},
      {"UTF-16BE with its mark and LF line ends",
       Utf16WithMark(std::endian::big, "[00:02.50]B\n[00:01.00]A\n"),
       {"lrc2srt"},
       ab_srt},
      {"GBK bytes in a UTF-8 locale, encoding named",
       "[ar:\xB8\xE8\xCA\xD6]\r\n[00:01.00]\xB8\xE8\xC3\xFB\r\n",
       {"lrc2txt", "--keep-header", "--encoding", "GBK"},
       "歌手：歌手\r\n歌名\r\n"},
      {"a short tag beside a long one",
       "[01:34][02:33.26]Both\n",
       {"lrc2srt", "--last-line", "1"},
       SrtBlock(1, "00:01:34,009", "00:02:33,260", "Both") +
           SrtBlock(2, "00:02:33,269", "00:02:34,260", "Both")},
      {"three fraction digits, then a second tag",
       "[00:10.123][00:20.45]x\n",
       {"lrc2srt", "--last-line", "1"},
       SrtBlock(1, "00:00:10,129", "00:00:20,450", "x") +
           SrtBlock(2, "00:00:20,459", "00:00:21,450", "x")},
      {"word-timed lines to TXT",
       "[00:03.250]<00:03.250>Second <00:03.900>line\n"
       "[00:01.000]<00:01.000>First <00:01.500>line\n",
       {"lrc2txt"},
       "<00:01.000>First <00:01.500>line\r\n"
       "<00:03.250>Second <00:03.900>line\r\n"},
      {"word-timed lines arranged",
       "[00:03.250]<00:03.250>B\n[00:01.000][00:05.000]A\n",
       {"lrc-arrange"},
       "[00:01.00]A\r\n[00:03.25]<00:03.250>B\r\n[00:05.00]A\r\n"},
  };
  // The word-timed cases keep the inline <...> tags in the text. lrc-arrange splits the line with
  // two tags into two lines and writes [00:03.250] as [00:03.25].
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConversionFiles files;
    files.Write("in.lrc", c.input);
    // lrc2txt and lrc-arrange need .txt and .lrc outputs, and every other mode here writes SRT.
    const std::string output = c.mode_and_options[0] == "lrc2txt" ? "out.txt"
                               : c.mode_and_options[0] == "lrc-arrange"
                                   ? "out.lrc"
                                   : "out.srt";
    std::vector<std::string> arguments = {c.mode_and_options[0],
                                          ToUtf8(files.Path("in.lrc")),
                                          ToUtf8(files.Path(output))};
    arguments.insert(arguments.end(), c.mode_and_options.begin() + 1,
                     c.mode_and_options.end());
    const CommandLineRun run = RunCommandLineIn(files, arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    // The whole output is compared, not only its end.
    EXPECT_EQ(files.Read(output), c.expected);
  }
}

// Subtitles as other systems and editors save them.
TEST(RealFilesTest, SubtitlesConvertWhateverSavedThem) {
  // \\N in the SSA text is a line break, which ssa2srt turns into a CR LF inside the block.
  const std::string ssa_events =
      "[Script Info]\r\nScriptType: v4.00+\r\n\r\n[Events]\r\n"
      "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, "
      "Effect, Text\r\n"
      "Dialogue: 0,0:00:01.00,0:00:02.50,Default,,0,0,0,,歌\\N词\r\n";
  // input_name and output_name carry the extensions each mode checks. In the last case the Format
  // line names only Start, End and Text, and the Dialogue line is read in that order.
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> mode_and_options;
    const char* input_name;
    const char* output_name;
    std::string expected;
  } cases[] = {
      {"SRT with a UTF-8 mark and LF line ends",
       "\xEF\xBB\xBF"
       "1\n00:00:01,000 --> 00:00:02,500\n歌\n\n"
       "2\n00:00:03,000 --> 00:00:04,000\nB\n",
       {"srt2lrc"},
       "in.srt",
       "out.lrc",
       "[00:01.00]歌  \r\n[00:03.00]B \r\n"},
      {"SRT in GBK, encoding named",
       "1\r\n00:00:01,000 --> 00:00:02,500\r\n\xB8\xE8\r\n\r\n",
       {"srt2ssa", "--encoding", "GBK"},
       "in.srt",
       "out.ssa",
       "Dialogue: 0,0:00:01.00,0:00:02.50,*Default,NTP,0000,0000,0000,,"
       "歌\r\n"},
      {"SSA in UTF-16LE with its mark",
       Utf16WithMark(std::endian::little, ssa_events),
       {"ssa2srt"},
       "in.ssa",
       "out.srt",
       SrtBlock(1, "00:00:01,000", "00:00:02,500", "歌\r\n词")},
      {"SSA with CR line ends",
       std::string("Format: Start, End, Text\rDialogue: 0:00:01.00,"
                   "0:00:02.50,A\r"),
       {"ssa2lrc"},
       "in.ssa",
       "out.lrc",
       "[00:01.00]A\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConversionFiles files;
    files.Write(c.input_name, c.input);
    std::vector<std::string> arguments = {c.mode_and_options[0],
                                          ToUtf8(files.Path(c.input_name)),
                                          ToUtf8(files.Path(c.output_name))};
    arguments.insert(arguments.end(), c.mode_and_options.begin() + 1,
                     c.mode_and_options.end());
    const CommandLineRun run = RunCommandLineIn(files, arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    // Only the end is compared, so any header the writer puts first is not checked.
    EXPECT_TRUE(files.Read(c.output_name).ends_with(c.expected))
        << files.Read(c.output_name);
  }
}

TEST(RealFilesTest, TheEncodingHoldsForOneRunOnly) {
  ConversionFiles files;
  files.Write("in.lrc", "[00:01.00]\xB8\xE8\r\n");
  const std::vector<std::string> convert = {
      "lrc2txt", ToUtf8(files.Path("in.lrc")), ToUtf8(files.Path("out.txt"))};
  // with_gbk is a copy, so convert itself has no --encoding.
  std::vector<std::string> with_gbk = convert;
  with_gbk.insert(with_gbk.end(), {"--encoding", "GBK"});
  ASSERT_EQ(RunCommandLineIn(files, with_gbk).status, 0);
  EXPECT_EQ(files.Read("out.txt"), "歌\r\n");
  // Without the option the locale's code page is back: the bytes pass as
  // they are.
  ASSERT_EQ(RunCommandLineIn(files, convert).status, 0);
  EXPECT_EQ(files.Read("out.txt"), "\xB8\xE8\r\n");
}

TEST(RealFilesTest, AnUnknownEncodingIsAUsageError) {
  ConversionFiles files;
  files.Write("in.lrc", "[00:01.00]A\r\n");
  // The option comes last, after the paths. The run is refused with 2 and no output file is
  // created.
  const CommandLineRun run = RunCommandLineIn(
      files, {"lrc2srt", ToUtf8(files.Path("in.lrc")),
              ToUtf8(files.Path("out.srt")), "--encoding", "NO-SUCH-SET"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("unknown encoding NO-SUCH-SET"), std::string::npos);
  EXPECT_FALSE(files.Exists("out.srt"));
}

bool FfmpegInstalled() {
  // A status of 0 means the shell ran ffmpeg and ffmpeg exited with 0.
  return std::system("ffmpeg -version >/dev/null 2>&1") == 0;
}

// What ffmpeg makes of a subtitle file, as SRT with LF line ends (it keeps
// CR LF between the lines of one subtitle); empty when it cannot read it.
std::string ReadWithFfmpeg(const std::filesystem::path& path) {
  // The single quotes keep spaces in the path from splitting it. "-f srt -" writes SRT to standard
  // output, and 2>&1 brings any errors into the same pipe.
  const std::string command =
      "ffmpeg -nostdin -v error -i '" + path.string() + "' -f srt - 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof(buffer), pipe)) output += buffer;
  // Removing every CR leaves LF line ends to compare, including those between the lines of one
  // subtitle.
  std::erase(output, '\r');
  // A non-zero status from pclose gives the empty string, so a file ffmpeg cannot read fails the
  // comparison.
  return pclose(pipe) == 0 ? output : "";
}

TEST(RealFilesTest, FfmpegOpensTheSsaWeWrite) {
  if (!FfmpegInstalled()) GTEST_SKIP() << "ffmpeg is not installed";
  ConversionFiles files;
  // The comma in "Hello, world" falls in the text field, which SSA puts last, and must not cut the
  // text there.
  files.Write("in.lrc", "[ti:Song]\n[00:01.00]Hello, world\n[00:03.50]歌名\n");
  ASSERT_EQ(RunCommandLineIn(files, {"lrc2ssa", ToUtf8(files.Path("in.lrc")),
                                     ToUtf8(files.Path("out.ssa"))})
                .status,
            0);
  // SSA times carry hundredths, so ffmpeg reads the start as 01,000 rather than the 01,009 this
  // tool writes in SRT. The last line runs the default 10 s, from 3.5 s to 13.5 s.
  EXPECT_EQ(ReadWithFfmpeg(files.folder() / "out.ssa"),
            "1\n00:00:01,000 --> 00:00:03,500\nHello, world\n\n"
            "2\n00:00:03,500 --> 00:00:13,500\n歌名\n\n");
}

// An SRT file from Linux to SSA, and that SSA back to SRT.
TEST(RealFilesTest, FfmpegOpensWhatWeMakeOfSubtitles) {
  if (!FfmpegInstalled()) GTEST_SKIP() << "ffmpeg is not installed";
  ConversionFiles files;
  // The input has two lines in one subtitle, a time past one minute, and a comma in the text, all
  // with LF line ends.
  files.Write("in.srt",
              "1\n00:00:01,230 --> 00:00:04,500\nHello\nWorld\n\n"
              "2\n00:01:00,000 --> 00:01:02,000\n歌, 好\n");
  ASSERT_EQ(RunCommandLineIn(files, {"srt2ssa", ToUtf8(files.Path("in.srt")),
                                     ToUtf8(files.Path("out.ssa"))})
                .status,
            0);
  ASSERT_EQ(RunCommandLineIn(files, {"ssa2srt", ToUtf8(files.Path("out.ssa")),
                                     ToUtf8(files.Path("out.srt"))})
                .status,
            0);
  // The SSA and the SRT made back from it read the same, so 1,230 survives the round trip at
  // hundredths precision.
  for (const char* name : {"out.ssa", "out.srt"}) {
    EXPECT_EQ(ReadWithFfmpeg(files.folder() / name),
              "1\n00:00:01,230 --> 00:00:04,500\nHello\nWorld\n\n"
              "2\n00:01:00,000 --> 00:01:02,000\n歌, 好\n\n")
        << name;
  }
}

}  // namespace
}  // namespace corvane::cli
