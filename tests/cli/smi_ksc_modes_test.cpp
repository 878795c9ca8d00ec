/*
 * Runs the SAMI and KSC modes through RunMode, which swaps the two file names for paths inside a
 * fresh ConversionFiles folder, and checks statuses, messages and output. Each case writes the
 * fixture inputs anew, so no case sees another case's files. Success writes "Done!" on standard
 * output. A failed conversion exits with 1 and a refused request with 2, each with something on
 * standard error.
 */
#include <gtest/gtest.h>

#include <bit>

#include "core/text_codec.h"
#include "support/command_line_run.h"
#include "support/conversion_files.h"

namespace corvane::cli {
namespace {

using testing::ConversionFiles;

// Two captions, A at 1000 ms and B at 3000 ms, in a minimal SAMI body with CR LF line ends.
const std::string kSmi =
    "<SAMI>\r\n<BODY>\r\n<SYNC Start=1000><P Class=ENCC>A\r\n"
    "<SYNC Start=3000><P Class=ENCC>B\r\n</BODY>\r\n</SAMI>\r\n";
// One karaoke.add line: start 12.349 s, end 15.670 s, with the text split into one bracketed piece
// per syllable.
const std::string kKsc =
    "karaoke := CreateKaraokeObject;\r\nkaraoke.rows := 2;\r\n"
    "karaoke.clear;\r\n"
    "karaoke.add('00:12.349', '00:15.670', '[H][e][y]', '1107,1107,1107');\r\n";

// mode, input, output, then the options.
testing::CommandLineRun RunMode(const ConversionFiles& files,
                                std::vector<std::string> arguments) {
  // Index 1 is the input and index 2 the output. Both become full paths in the folder, while the
  // mode and options stay as given.
  arguments[1] = ToUtf8(files.Path(arguments[1]));
  arguments[2] = ToUtf8(files.Path(arguments[2]));
  return testing::RunCommandLineIn(files, arguments);
}

TEST(SmiKscModesTest, EachModeConvertsWithItsOptions) {
  struct Case {
    std::vector<std::string> arguments;
    std::string expected_end;  // the output's last bytes
  } cases[] = {
      {{"smi2lrc", "in.smi", "o.lrc"}, "[00:01.00]A \r\n[00:03.00]B \r\n"},
      {{"smi2srt", "in.smi", "o.srt"},
       "2\r\n00:00:03,009 --> 00:00:13,000\r\nB \r\n\r\n"},
      {{"smi2srt", "in.smi", "o.srt", "--last-line", "75"},
       "2\r\n00:00:03,009 --> 00:01:18,000\r\nB \r\n\r\n"},
      {{"smi2ssa", "in.smi", "o.ssa", "--last-line", "0.5"},
       "Dialogue: 0,0:00:03.00,0:00:03.50,*Default,NTP,0000,0000,0000,,B "
       "\r\n"},
      {{"ksc2lrc", "in.ksc", "o.lrc"}, "[00:12.34]Hey\r\n"},
      {{"ksc2srt", "in.ksc", "o.srt"},
       "1\r\n00:00:12,349 --> 00:00:15,670\r\nHey\r\n\r\n"},
      {{"ksc2ssa", "in.ksc", "o.ssa"},
       "Dialogue: 0,0:00:12.34,0:00:15.67,*Default,NTP,0000,0000,0000,,Hey"
       "\r\n"},
  };
  for (const Case& c : cases) {
    // Labels each failure with the mode and the output name.
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments.back());
    ConversionFiles files;
    files.Write("in.smi", kSmi);
    files.Write("in.ksc", kKsc);
    const testing::CommandLineRun run = RunMode(files, c.arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Done!\n");
    EXPECT_EQ(run.err, "");
    const std::string output = files.Read(c.arguments[2]);
    EXPECT_TRUE(output.ends_with(c.expected_end)) << output;
  }
}

// SAMI files saved by Windows tools in UTF-16, Chinese captions in GBK, and
// scripts with LF line ends.
TEST(SmiKscModesTest, RealShapedFilesConvertWhole) {
  // Lines end in LF, the second Start value is quoted, and the first caption's bytes are UTF-8 for
  // the encoders below to turn into each case's form.
  const std::string smi =
      "<SAMI>\n<BODY>\n<SYNC Start=1000><P "
      "Class=CNCC>\xE4\xBD\xA0\xE5\xA5\xBD\n"
      "<SYNC Start=\"3000\"><P Class=CNCC>B\n</BODY>\n</SAMI>\n";
  const std::string lrc =
      "[00:01.00]\xE4\xBD\xA0\xE5\xA5\xBD \r\n[00:03.00]B \r\n";
  // Every case must produce exactly the expected bytes. The KSC case's karaoke.add has a different
  // last field from kKsc but still yields the same SRT block.
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> arguments;
    std::string expected;
  } cases[] = {
      {"UTF-16LE with its mark",
       "\xFF\xFE" + MakeUtf16Codec(std::endian::little)->Encode(FromUtf8(smi)),
       {"smi2lrc", "in.smi", "o.lrc"},
       lrc},
      {"UTF-16BE with its mark",
       "\xFE\xFF" + MakeUtf16Codec(std::endian::big)->Encode(FromUtf8(smi)),
       {"smi2lrc", "in.smi", "o.lrc"},
       lrc},
      {"GBK named by the user",
       MakeCodecForName("GBK")->Encode(FromUtf8(smi)),
       {"smi2lrc", "in.smi", "o.lrc", "--encoding", "GBK"},
       lrc},
      {"LF line ends",
       "karaoke := CreateKaraokeObject;\nkaraoke.rows := 2;\nkaraoke.clear;\n"
       "karaoke.add('00:12.349', '00:15.670', '[H][e][y]', '1,1,1105');\n",
       {"ksc2srt", "in.ksc", "o.srt"},
       "1\r\n00:00:12,349 --> 00:00:15,670\r\nHey\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConversionFiles files;
    files.Write(c.arguments[1], c.input);
    EXPECT_EQ(RunMode(files, c.arguments).status, 0);
    // The whole output is compared, not only its end.
    EXPECT_EQ(files.Read(c.arguments[2]), c.expected);
  }
}

TEST(SmiKscModesTest, FailuresAndRefusals) {
  // An empty prefix matches any message, so the two --last-line refusals need only status 2 and a
  // non-empty error, which the EXPECT_NE below checks.
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;  // the start of standard error
  } cases[] = {
      {{"smi2lrc", "missing.smi", "o.lrc"},
       1,
       "Invalid SMI File or Disk I/O Error!\n"},
      {{"ksc2srt", "header.ksc", "o.srt"},
       1,
       "Invalid KSC File or Disk I/O Error.\n"},
      {{"ksc2lrc", "in.ksc", "o.srt"},
       2,
       "Please select the right file For Input & output\n"},
      {{"ksc2lrc", "in.ksc", "o.lrc", "--last-line", "5"}, 2, ""},
      {{"smi2lrc", "in.smi", "o.lrc", "--last-line", "5"}, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
    ConversionFiles files;
    files.Write("in.smi", kSmi);
    files.Write("in.ksc", kKsc);
    // header.ksc holds three plain lines and no karaoke.add, and converting it fails with 1.
    files.Write("header.ksc", "a\r\nb\r\nc\r\n");
    const testing::CommandLineRun run = RunMode(files, c.arguments);
    EXPECT_EQ(run.status, c.status);
    // Neither a failure nor a refusal prints anything on standard output.
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    EXPECT_NE(run.err, "");
  }
}

}  // namespace
}  // namespace corvane::cli
