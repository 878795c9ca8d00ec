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
  const std::string mark =
      order == std::endian::little ? "\xFF\xFE" : "\xFE\xFF";
  return mark + MakeUtf16Codec(order)->Encode(FromUtf8(utf8));
}

std::string SrtBlock(int index, const char* start, const char* end,
                     const char* text) {
  return std::to_string(index) + "\r\n" + start + " --> " + end + "\r\n" +
         text + "\r\n\r\n";
}

// Files shaped like those found in lyrics collections, each converted with
// every line and every time.
TEST(RealFilesTest, ConvertWithAllTheirLinesAndTimes) {
  const std::string ab_srt = SrtBlock(1, "00:00:01,009", "00:00:02,500", "A") +
                             SrtBlock(2, "00:00:02,509", "00:00:12,500", "B");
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConversionFiles files;
    files.Write("in.lrc", c.input);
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
    EXPECT_EQ(files.Read(output), c.expected);
  }
}

TEST(RealFilesTest, TheEncodingHoldsForOneRunOnly) {
  ConversionFiles files;
  files.Write("in.lrc", "[00:01.00]\xB8\xE8\r\n");
  const std::vector<std::string> convert = {
      "lrc2txt", ToUtf8(files.Path("in.lrc")), ToUtf8(files.Path("out.txt"))};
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
  const CommandLineRun run = RunCommandLineIn(
      files, {"lrc2srt", ToUtf8(files.Path("in.lrc")),
              ToUtf8(files.Path("out.srt")), "--encoding", "NO-SUCH-SET"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("unknown encoding NO-SUCH-SET"), std::string::npos);
  EXPECT_FALSE(files.Exists("out.srt"));
}

bool FfmpegInstalled() {
  return std::system("ffmpeg -version >/dev/null 2>&1") == 0;
}

// What ffmpeg makes of a subtitle file, as SRT; empty when it cannot read
// it.
std::string ReadWithFfmpeg(const std::filesystem::path& path) {
  const std::string command =
      "ffmpeg -nostdin -v error -i '" + path.string() + "' -f srt - 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof(buffer), pipe)) output += buffer;
  return pclose(pipe) == 0 ? output : "";
}

TEST(RealFilesTest, FfmpegOpensTheSsaWeWrite) {
  if (!FfmpegInstalled()) GTEST_SKIP() << "ffmpeg is not installed";
  ConversionFiles files;
  files.Write("in.lrc", "[ti:Song]\n[00:01.00]Hello, world\n[00:03.50]歌名\n");
  ASSERT_EQ(RunCommandLineIn(files, {"lrc2ssa", ToUtf8(files.Path("in.lrc")),
                                     ToUtf8(files.Path("out.ssa"))})
                .status,
            0);
  EXPECT_EQ(ReadWithFfmpeg(files.folder() / "out.ssa"),
            "1\n00:00:01,000 --> 00:00:03,500\nHello, world\n\n"
            "2\n00:00:03,500 --> 00:00:13,500\n歌名\n\n");
}

}  // namespace
}  // namespace corvane::cli
