/*
 * Checks conversions from SAMI to LRC, SRT and SSA. Inputs are either made by the project's own
 * SMI writer, in single-line or double-lines form, or written by hand in the style of other tools.
 * Each golden case is converted in a fresh folder and compared byte for byte, with smicon.tmp
 * expected to be gone. A shared table of the three conversions then drives tests for refused
 * paths, failing inputs that leave the work file, and the number of captions each conversion can
 * hold.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "convert/from_smi.h"
#include "formats/smi.h"
#include "support/conversion_files.h"
#include "support/printers.h"
#include "support/ssa_header_bytes.h"
#include "support/written_bytes.h"

namespace corvane {
namespace {

using testing::ConversionFiles;
using testing::kSsaHeaderVariantA;

// Captures what WriteSmi writes for the lyrics, so the readers are checked against files in the
// writer's own form.
std::string OwnSmi(SmiForm form, const std::vector<TimedLine>& lyrics) {
  return testing::WrittenBytes(
      [&](LineWriter& out) { WriteSmi(out, form, lyrics); });
}

std::string SingleLine(const std::vector<TimedLine>& lyrics) {
  return OwnSmi(SmiForm::kSingleLine, lyrics);
}

// Upper-case tags, quoted times, &nbsp;, a line break and a tag spanning
// lines, as other tools write them.
const std::string kOtherToolSmi =
    "<SAMI>\r\n<HEAD>\r\n<TITLE>Song</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
    "<SYNC Start=\"1500\"><P Class=KRCC>\r\n"
    "Hello&nbsp;world<BR>again\r\n"
    "<SYNC Start=\"62000\"><P\r\nClass=KRCC>&nbsp;\r\n"
    "</BODY>\r\n</SAMI>\r\n";

// last_line is the length text for the last caption, used by the SRT and SSA cases only.
struct Golden {
  const char* name;
  std::string smi;
  std::u32string last_line;
  std::string output;
};

void ExpectOutputs(
    const Golden& c, const char* output_name,
    const std::function<Outcome(const ConversionPaths&,
                                const std::filesystem::path&)>& convert) {
  SCOPED_TRACE(c.name);
  ConversionFiles files;
  files.Write("in.smi", c.smi);
  EXPECT_EQ(
      convert({files.Path("in.smi"), files.Path(output_name)}, files.folder()),
      Outcome::Done(U"Done!"));
  EXPECT_EQ(files.Read(output_name), c.output);
  EXPECT_FALSE(files.Exists("smicon.tmp"));
}

// Captions keep their file order and times, and 6000000 ms becomes 100:00.00 because minutes are
// not wrapped. Each caption's text gains a trailing space, except those from the double-lines
// form, whose closing blank caption becomes an empty record 5 s after the last. &nbsp; and <BR>
// become spaces, and a tag split over two lines is still read, while a SYNC tag that does not
// begin its line is ignored.
TEST(SmiToLrcTest, WritesTheExpectedBytes) {
  const Golden cases[] = {
      {"own single line file", SingleLine({{0, 1, 23, U"A"}, {1, 4, 56, U"B"}}),
       U"", "[00:01.23]A \r\n[01:04.56]B \r\n"},
      {"own double lines file",
       OwnSmi(SmiForm::kDoubleLines,
              {{0, 1, 0, U"A"}, {0, 2, 0, U"B"}, {0, 3, 0, U"C"}}),
       U"", "[00:01.00]A\r\n[00:02.00]B\r\n[00:03.00]C\r\n[00:08.00]\r\n"},
      {"unsorted, past 100 minutes",
       "<SYNC Start=6000000><P>late\r\n<SYNC Start=10><P>early\r\n", U"",
       "[100:00.00]late \r\n[00:00.01]early \r\n"},
      {"another tool's file", kOtherToolSmi, U"",
       "[00:01.50]Hello world again \r\n[01:02.00]  \r\n"},
      {"no line begins with a SYNC tag",
       "<SAMI><BODY>\r\n  <SYNC Start=1000><P>A\r\n", U"", ""},
  };
  for (const Golden& c : cases) {
    ExpectOutputs(c, "out.lrc", ConvertSmiToLrc);
  }
}

// Each start gets a trailing 9 in the milliseconds and ends at the next start; the last caption
// ends after the length. For example, 30.60 plus 0.4 gives 31.00. Digits past the hundredths are
// cut, so 0.409 acts as 0.40; 150.75 carries to 03:01.35, and -0.7 borrows to 29.90. A length
// below zero cannot end before 00:00, and text that is not a number ends at the start.
TEST(SmiToSrtTest, WritesTheExpectedBytes) {
  const std::vector<TimedLine> last_at_30_60 = {{0, 30, 60, U"x"}};
  auto last_block = [](const char* end) {
    return "1\r\n00:00:30,609 --> " + std::string(end) + "\r\nx \r\n\r\n";
  };
  const Golden cases[] = {
      {"own single line file", SingleLine({{0, 1, 23, U"A"}, {0, 4, 56, U"B"}}),
       U"10",
       "1\r\n00:00:01,239 --> 00:00:04,560\r\nA \r\n\r\n"
       "2\r\n00:00:04,569 --> 00:00:14,560\r\nB \r\n\r\n"},
      {"own double lines file",
       OwnSmi(SmiForm::kDoubleLines, {{0, 1, 0, U"A"}, {0, 2, 0, U"B"}}), U"1",
       "1\r\n00:00:01,009 --> 00:00:02,000\r\nA\r\n\r\n"
       "2\r\n00:00:02,009 --> 00:00:07,000\r\nB\r\n\r\n"
       "3\r\n00:00:07,009 --> 00:00:08,000\r\n\r\n\r\n"},
      {"a length that carries into the minutes",
       SingleLine({{0, 59, 50, U"x"}}), U"10.5",
       "1\r\n00:00:59,509 --> 00:01:10,000\r\nx \r\n\r\n"},
      {"hundredths carried", SingleLine(last_at_30_60), U"0.4",
       last_block("00:00:31,000")},
      {"further decimals cut off", SingleLine(last_at_30_60), U"0.409",
       last_block("00:00:31,000")},
      {"a length that is no number ends at the start",
       SingleLine(last_at_30_60), U"abc", last_block("00:00:30,600")},
      {"above 60 seconds, carried fully", SingleLine(last_at_30_60), U"150.75",
       last_block("00:03:01,350")},
      {"negative, borrowed", SingleLine(last_at_30_60), U"-0.7",
       last_block("00:00:29,900")},
      {"negative, never before zero", SingleLine(last_at_30_60), U"-1e300",
       last_block("00:00:00,000")},
      {"minutes not carried into hours", SingleLine({{62, 3, 45, U"x"}}), U"10",
       "1\r\n00:62:03,459 --> 00:62:13,450\r\nx \r\n\r\n"},
      {"no captions", "<SAMI>\r\n</SAMI>\r\n", U"10", ""},
  };
  for (const Golden& c : cases) {
    ExpectOutputs(c, "out.srt", [&](auto& paths, auto& work) {
      return ConvertSmiToSrt(paths, {c.last_line}, work);
    });
  }
}

// The same timing rules are written as SSA Dialogue lines; with no captions only the header is
// written.
TEST(SmiToSsaTest, WritesTheExpectedBytes) {
  const std::string kStyle = ",*Default,NTP,0000,0000,0000,,";
  const Golden cases[] = {
      {"own single line file", SingleLine({{0, 1, 23, U"A"}, {0, 4, 56, U"B"}}),
       U"10",
       kSsaHeaderVariantA + "Dialogue: 0,0:00:01.23,0:00:04.56" + kStyle +
           "A \r\n" + "Dialogue: 0,0:00:04.56,0:00:14.56" + kStyle + "B \r\n"},
      {"hundredths carried, minutes past an hour",
       SingleLine({{75, 30, 60, U"x"}}), U"0.4",
       kSsaHeaderVariantA + "Dialogue: 0,0:75:30.60,0:75:31.00" + kStyle +
           "x \r\n"},
      {"no captions: the header alone", "", U"10", kSsaHeaderVariantA},
  };
  for (const Golden& c : cases) {
    ExpectOutputs(c, "out.ssa", [&](auto& paths, auto& work) {
      return ConvertSmiToSsa(paths, {c.last_line}, work);
    });
  }
}

using Convert = std::function<Outcome(const ConversionPaths&,
                                      const std::filesystem::path&)>;
// caption_limit is how many captions the conversion holds; SRT and SSA hold one fewer than LRC.
struct SmiConversion {
  const char* output;
  Convert convert;
  int caption_limit;
};

const SmiConversion kConversions[] = {
    {"out.lrc", ConvertSmiToLrc, 5000},
    {"out.srt",
     [](auto& paths, auto& work) { return ConvertSmiToSrt(paths, {}, work); },
     4999},
    {"out.ssa",
     [](auto& paths, auto& work) { return ConvertSmiToSsa(paths, {}, work); },
     4999},
};

TEST(SmiConversionsTest, RefuseBadPaths) {
  for (const SmiConversion& c : kConversions) {
    ConversionFiles files;
    files.Write("in.smi", SingleLine({{0, 1, 0, U"A"}}));
    EXPECT_EQ(
        c.convert({files.Path("in.smi"), files.Path("out.txt")},
                  files.folder()),
        Outcome::Refused(U"Please select the right file For Input & output"));
    // An input extension other than smi is refused as well.
    EXPECT_EQ(
        c.convert({files.Path("in.sam"), files.Path(c.output)}, files.folder()),
        Outcome::Refused(U"Please select the right file For Input & output"));
    EXPECT_FALSE(files.Exists("smicon.tmp"));
  }
}

// A negative start and a start too large for any record both fail with the SMI message and leave
// smicon.tmp behind.
TEST(SmiConversionsTest, FailWithTheirMessageAndLeaveTheWorkFile) {
  struct Case {
    const char* name;
    std::string smi;
  } cases[] = {
      {"a negative time", "<SYNC Start=-10><P>A\r\n"},
      {"a time beyond any record", "<SYNC Start=1e300><P>A\r\n"},
  };
  for (const SmiConversion& conversion : kConversions) {
    SCOPED_TRACE(conversion.output);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      ConversionFiles files;
      files.Write("in.smi", c.smi);
      EXPECT_EQ(conversion.convert(
                    {files.Path("in.smi"), files.Path(conversion.output)},
                    files.folder()),
                Outcome::Failed(U"Invalid SMI File or Disk I/O Error!"));
      EXPECT_TRUE(files.Exists("smicon.tmp"));
    }
    // No input to read, or none that a reader could wait on for ever.
    ConversionFiles files;
    // A named pipe, a folder and a missing file each stand where the input should be, and all fail
    // without creating the output.
    ASSERT_EQ(mkfifo((files.folder() / "fifo.smi").c_str(), 0600), 0);
    std::filesystem::create_directory(files.folder() / "folder.smi");
    for (const char* input : {"missing.smi", "fifo.smi", "folder.smi"}) {
      EXPECT_EQ(
          conversion.convert({files.Path(input), files.Path(conversion.output)},
                             files.folder()),
          Outcome::Failed(U"Invalid SMI File or Disk I/O Error!"))
          << input;
    }
    EXPECT_FALSE(files.Exists(conversion.output));
  }
}

// A length of 1e300 seconds for SRT, or 1e13 for SSA, pushes the last end beyond any time that can
// be written, and the run fails.
TEST(SmiConversionsTest, EndBeyondAnyTimeFails) {
  ConversionFiles files;
  files.Write("in.smi", SingleLine({{0, 1, 0, U"A"}}));
  EXPECT_EQ(ConvertSmiToSrt({files.Path("in.smi"), files.Path("out.srt")},
                            {U"1e300"}, files.folder())
                .kind,
            Outcome::Kind::kFailed);
  EXPECT_EQ(ConvertSmiToSsa({files.Path("in.smi"), files.Path("out.ssa")},
                            {U"1e13"}, files.folder())
                .kind,
            Outcome::Kind::kFailed);
}

TEST(SmiConversionsTest, HoldTheirCaptionsAndFailBeyond) {
  for (const SmiConversion& c : kConversions) {
    SCOPED_TRACE(c.output);
    std::string smi;
    // All captions share one time, so only their count decides the outcome.
    for (int i = 0; i < c.caption_limit; ++i) smi += "<SYNC Start=1><P>x\r\n";
    ConversionFiles files;
    files.Write("in.smi", smi);
    const ConversionPaths paths{files.Path("in.smi"), files.Path(c.output)};
    // The same paths are reused, so rewriting the input with one more caption must turn Done into
    // Failed.
    EXPECT_TRUE(c.convert(paths, files.folder()).done());
    files.Write("in.smi", smi + "<SYNC Start=1><P>x\r\n");
    EXPECT_EQ(c.convert(paths, files.folder()).kind, Outcome::Kind::kFailed);
  }
}

}  // namespace
}  // namespace corvane
