/*
 * Tests SAMI reading. CopySmiCaptions copies from the first SYNC line that starts its line up to a
 * closing body tag. It picks the two-line form when that first line holds "<BR>". ReadSmi reads
 * captions into TimedLines, up to a slot limit. SplitSmiTime turns milliseconds into minutes,
 * seconds and hundredths, and SyncStartValue reads a Start attribute.
 */
#include "formats/smi_reader.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "support/printers.h"
#include "support/temp_folder.h"
#include "support/written_bytes.h"

namespace corvane {
namespace {

using Captions = std::vector<TimedLine>;
using testing::TempFolder;
using testing::WrittenBytes;

// Writes captions the way the program itself does, in the given form.
std::string OwnSmi(SmiForm form, const Captions& lyrics) {
  return WrittenBytes([&](LineWriter& out) { WriteSmi(out, form, lyrics); });
}

// ReadSmi takes a file path and a folder for its work files, so the bytes are first written to a
// temp file. The limit defaults to the full table size.
Captions Read(const std::string& smi, size_t limit = kSmiTableSlots) {
  TempFolder folder;
  testing::WriteBytes(folder / "in.smi", smi);
  return ReadSmi(folder / "in.smi", folder.path(), limit);
}

TEST(SmiReadTest, CopiesTheCaptionPartAndChoosesTheFormByTheFirstSyncLine) {
  struct Case {
    const char* name;
    std::string smi;
    std::string work;
    SmiForm form;
  } cases[] = {
      {"from the first SYNC line to the closing tag",
       "<SAMI>\r\n<BODY>\r\n<SYNC Start=1000><P Class=ENCC>A\r\n"
       "<SYNC Start=2000><P Class=ENCC>B</BODY>\r\n</SAMI>\r\n",
       "<SYNC Start=1000><P Class=ENCC>A\r\n<SYNC Start=2000><P "
       "Class=ENCC>B\r\n",
       SmiForm::kSingleLine},
      {"nothing before a closing tag that begins its line",
       "<sync start=1000><p class=x>A<BR>B\r\n</body>\r\nafter\r\n",
       "<sync start=1000><p class=x>A<BR>B\r\n", SmiForm::kDoubleLines},
      {"<Br> does not choose two lines",
       "<sync start=1000><p class=x>A<Br>B\r\n",
       "<sync start=1000><p class=x>A<Br>B\r\n", SmiForm::kSingleLine},
      {"an indented or short SYNC line does not start the copy",
       " <SYNC Start=1000><P Class=ENCC>A\r\n<SYNC Start=1000>\r\n"
       "<SYNC Start=3000><P>C\r\n<SYNC Start=4000>\r\nD\r\n",
       "<SYNC Start=3000><P>C\r\n<SYNC Start=4000>\r\nD\r\n",
       SmiForm::kSingleLine},
      {"no SYNC line", "<SAMI>\r\n<BODY>\r\nHello\r\n</BODY>\r\n", "",
       SmiForm::kSingleLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineReader in = LineReader::FromBytes(c.smi);
    SmiForm form;
    EXPECT_EQ(
        WrittenBytes([&](LineWriter& out) { form = CopySmiCaptions(in, out); }),
        c.work);
    EXPECT_EQ(form, c.form);
  }
}

TEST(SmiReadTest, ReadsTheProgramsOwnFilesBack) {
  struct Case {
    const char* name;
    SmiForm form;
    Captions lyrics;
    Captions read;
  } cases[] = {
      {"single line: every text ends in a blank",
       SmiForm::kSingleLine,
       {{0, 1, 23, U"A"}, {0, 4, 56, U"B"}},
       {{0, 1, 23, U"A "}, {0, 4, 56, U"B "}}},
      {"double lines: the closing caption has no text",
       SmiForm::kDoubleLines,
       {{0, 1, 0, U"A"}, {0, 2, 0, U"B"}, {0, 3, 0, U"C"}},
       {{0, 1, 0, U"A"}, {0, 2, 0, U"B"}, {0, 3, 0, U"C"}, {0, 8, 0, U""}}},
      {"double lines: a lyric sung twice running comes back twice",
       SmiForm::kDoubleLines,
       {{0, 1, 0, U"A"}, {0, 2, 0, U"X"}, {0, 3, 0, U"X"}, {0, 4, 0, U"B"}},
       {{0, 1, 0, U"A"},
        {0, 2, 0, U"X"},
        {0, 3, 0, U"X"},
        {0, 4, 0, U"B"},
        {0, 9, 0, U""}}},
      // Rows that are empty or begin with a blank yield no text, so the
      // texts slide against their times.
      {"double lines: a lyric that begins with a blank",
       SmiForm::kDoubleLines,
       {{0, 1, 0, U" "}, {0, 2, 0, U"B"}, {0, 3, 0, U"C"}},
       {{0, 1, 0, U"B"}, {0, 2, 0, U""}, {0, 3, 0, U"C"}, {0, 8, 0, U"B"}}},
      {"minutes past an hour",
       SmiForm::kSingleLine,
       {{100, 0, 0, U"x"}},
       {{100, 0, 0, U"x "}}},
      {"no captions", SmiForm::kSingleLine, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(OwnSmi(c.form, c.lyrics)), c.read);
  }
}

TEST(SmiReadTest, ReadsCaptionsOfOtherTools) {
  struct Case {
    // 1500 ms reads as 0:01.50. Both "&nbsp;" and "<BR>" become blanks, and a blank is added at
    // the end, so "&nbsp;" alone gives two blanks.
    const char* name;
    std::string body;
    Captions read;
  } cases[] = {
      {"upper-case tags, a line break and &nbsp;",
       "<SYNC Start=1500><P Class=ENCC>\r\nHello&nbsp;world<BR>again\r\n"
       "<SYNC Start=3000><P Class=ENCC>&nbsp;\r\n",
       {{0, 1, 50, U"Hello world again "}, {0, 3, 0, U"  "}}},
      {"quoted times",
       "<SYNC Start=\"1000\"><P Class='ENCC'>A\r\n<SYNC Start='62500'>B\r\n",
       {{0, 1, 0, U"A "}, {1, 2, 50, U"B "}}},
      {"text and tags spanning lines",
       "<SYNC Start=1000><P "
       "Class=ENCC>Hel\r\nlo<font\r\ncolor=red>!</font>\r\n",
       {{0, 1, 0, U"Hello! "}}},
      {"quoted times in the double-line form",
       "<SYNC Start=\"1000\"><P>A<BR>B</P>\r\n"
       "<SYNC Start=\"2000\"><P>B<BR>C</P>\r\n",
       {{0, 1, 0, U"A"}, {0, 2, 0, U"B"}}},
      // The counting is made for the program's own files: here the empty
      // line's texts push C out of reach.
      {"every line of the double-line form counts, an empty one at 0",
       "<sync start=1000><p>A<br>B</p>\r\n\r\n<sync "
       "start=2000><p>B<br>C</p>\r\n",
       {{0, 1, 0, U"A"}, {0, 0, 0, U"B"}, {0, 2, 0, U""}}},
      {"the last character of a line is never text",
       "<SYNC Start=1000><P>A<BR>B\r\n",
       {{0, 1, 0, U"A"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read("<SAMI>\r\n<BODY>\r\n" + c.body + "</BODY>\r\n</SAMI>\r\n"),
              c.read);
  }
}

TEST(SmiReadTest, SplitsTimesAndRefusesTimesNoRecordCanHold) {
  // 3723459.9 ms is 3723.4599 s: 62 min, 3 s and 45 hundredths, with the rest dropped.
  EXPECT_EQ(SplitSmiTime(6000000), (TimedLine{100, 0, 0, U""}));
  EXPECT_EQ(SplitSmiTime(3723459.9), (TimedLine{62, 3, 45, U""}));
  EXPECT_EQ(SplitSmiTime(0), TimedLine{});
  // Negative and huge times throw Failure instead of producing a record.
  EXPECT_THROW(SplitSmiTime(-10), Failure);
  EXPECT_THROW(SplitSmiTime(1e300), Failure);

  EXPECT_EQ(SyncStartValue(U"1000"), 1000);
  // Leading blanks and a quote are skipped, and reading stops at the closing quote, ignoring later
  // attributes.
  EXPECT_EQ(SyncStartValue(U" \"1000\" End=\"5\""), 1000);
  EXPECT_EQ(SyncStartValue(U"'250'"), 250);
  // Text that is not a number gives 0.
  EXPECT_EQ(SyncStartValue(U"abc"), 0);
}

// A limit of three holds three captions, and two throws. Adding "<BR>" to the first line switches
// the file to the two-line form, and the same limits hold.
TEST(SmiReadTest, FailsBeyondItsTables) {
  std::string captions;
  for (int i = 0; i < 3; ++i) captions += "<SYNC Start=1000><P>x\r\n";
  EXPECT_EQ(Read(captions, 3).size(), 3u);
  EXPECT_THROW(Read(captions, 2), Failure);
  captions.replace(captions.find("<P>"), 3, "<P><BR>");
  EXPECT_EQ(Read(captions, 3).size(), 3u);
  EXPECT_THROW(Read(captions, 2), Failure);

  // Two new texts a line: the list of distinct texts fills before the
  // captions do.
  std::string distinct;
  // Each line adds two new texts, so 2500 lines fit within the default limit, but one more line
  // overflows it.
  for (int i = 0; i < 2500; ++i) {
    distinct += "<SYNC Start=1><P>a" + std::to_string(i) + "<BR>b" +
                std::to_string(i) + "</P>\r\n";
  }
  EXPECT_EQ(Read(distinct).size(), 2500u);
  EXPECT_THROW(Read(distinct + "<SYNC Start=1><P>c<BR>d</P>\r\n"), Failure);
}

}  // namespace
}  // namespace corvane
