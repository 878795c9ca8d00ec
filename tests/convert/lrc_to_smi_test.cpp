/*
 * Checks conversion from LRC to SAMI captions in the double-lines and single-line forms, comparing
 * the whole file against a fixed head, the expected sync lines and a fixed tail. Bad paths are
 * refused before any work file exists, and a malformed tag fails while leaving the work file in
 * place.
 */
#include <gtest/gtest.h>

#include "convert/from_lrc.h"
#include "support/conversion_files.h"
#include "support/printers.h"

namespace corvane {
namespace {

using testing::ConversionFiles;

const std::string kHead =
    "<SAMI>\r\n<head>\r\n<style type=\"text/css\"><!--\r\n"
    "p     { background-color: #000000; text-align: center; font-size: 24pt; "
    "font-family: Times New Roman; font-weight: bold; }\r\n"
    ".FRCC { lang: ZH-CN; }\r\n--></style>\r\n</head>\r\n<body>\r\n";
const std::string kTail = "</body>\r\n</SAMI>\r\n";
// These are the UTF-8 bytes of the ideographic space U+3000, the text of the closing blank caption
// in the double-lines form.
const std::string kIdeographicSpace = "\xE3\x80\x80";

// In double lines, each caption shows the current line in white and the next in another colour,
// and a blank caption follows 5000 ms after the last start. For example, B at 2500 puts the final
// sync at 7500, and with no timed lines it lands at 5000. The single-line form writes one caption
// per line and no closing blank.
TEST(LrcToSmiTest, WritesTheExpectedBytes) {
  const LrcToSmiOptions kSingle{true, SmiForm::kSingleLine};
  struct Case {
    const char* name;
    std::string lrc;
    LrcToSmiOptions options;
    std::string captions;
  } cases[] = {
      {"double lines",
       "[00:02.50]B\r\n[00:01.00]A\r\n",
       {},
       "<sync start=1000><p class=EGCC><font color=#FFFFFF>A</font><br>"
       "<font color=#6888E0>B</font>\r\n"
       "<sync start=2500><p class=EGCC><font color=#6888E0> </font><br>"
       "<font color=#FFFFFF>B</font>\r\n"
       "<sync start=7500><p class=EGCC>" +
           kIdeographicSpace + "\r\n"},
      {"single line", "[00:02.50]B\r\n[00:01.00]A\r\n", kSingle,
       "<sync start=1000><p class=EGCC>A\r\n"
       "<sync start=2500><p class=EGCC>B\r\n"},
      {"no timed lines",
       "[ti:Song]\r\n",
       {},
       "<sync start=5000><p class=EGCC>" + kIdeographicSpace + "\r\n"},
      {"no timed lines, single line", "", kSingle, ""},
      // Shifted before sorting: B and C both fall to zero and then sort in
      // the order the exchange sort leaves them.
      {"offset before sorting",
       "[offset:2000]\r\n[00:05.00]A\r\n[00:01.50]B\r\n[00:01.00]C\r\n",
       kSingle,
       "<sync start=0><p class=EGCC>B\r\n"
       "<sync start=0><p class=EGCC>C\r\n"
       "<sync start=3000><p class=EGCC>A\r\n"},
      {"offset ignored",
       "[offset:2000]\r\n[01:23.45]A\r\n",
       {false, SmiForm::kSingleLine},
       "<sync start=83450><p class=EGCC>A\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConversionFiles files;
    files.Write("song.lrc", c.lrc);
    EXPECT_EQ(ConvertLrcToSmi({files.Path("song.lrc"), files.Path("song.smi")},
                              c.options, files.folder()),
              Outcome::Done(U"Done!"));
    // Only the captions vary between cases; the head and tail are the same in both forms.
    EXPECT_EQ(files.Read("song.smi"), kHead + c.captions + kTail);
    EXPECT_FALSE(files.Exists("corvane.tmp"));
  }
}

TEST(LrcToSmiTest, RefusesBadPaths) {
  ConversionFiles files;
  files.Write("song.lrc", "[00:01.00]A\r\n");
  EXPECT_EQ(
      ConvertLrcToSmi({files.Path("song.lrc"), files.Path("song.sami")}, {},
                      files.folder()),
      Outcome::Refused(U"Please select the right file For Input & output"));
  // The refusal comes before any work file is created.
  EXPECT_FALSE(files.Exists("corvane.tmp"));
}

TEST(LrcToSmiTest, FailureLeavesTheWorkFile) {
  ConversionFiles files;
  files.Write("song.lrc", "[00:01.00]A\r\n[0x:01.00]B\r\n");
  EXPECT_EQ(ConvertLrcToSmi({files.Path("song.lrc"), files.Path("song.smi")},
                            {}, files.folder()),
            Outcome::Failed(U"Invalid LRC File or Disk I/O Error."));
  EXPECT_TRUE(files.Exists("corvane.tmp"));
}

}  // namespace
}  // namespace corvane
