/*
 * Tests IniFile against a settings file in a temporary folder. Reads are checked across spellings,
 * line endings, quoting and missing pieces. Writes are checked in place or appended, with the rest
 * of the file keeping its bytes. Put and Content handle raw bytes, so each case states its exact
 * line endings.
 */
#include "app/ini_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace corvane {
namespace {

class IniFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Path() const {
    return SettingsFilePath(folder_.path());
  }
  void Put(std::string_view content) const {
    testing::WriteBytes(Path(), content);
  }
  std::string Content() const { return testing::ReadBytes(Path()); }

  testing::TempFolder folder_;
};

TEST_F(IniFileTest, SettingsFileHasABlankInItsName) {
  EXPECT_EQ(Path().filename(), "user. Ini");
}

struct ReadCase {
  const char* content;
  const char* section;
  const char* key;
  std::string expected;
};

TEST_F(IniFileTest, ReadsValues) {
  const std::string long_value(300, 'x');
  // Each case gives the file content, section, key and expected value. Section and key names match
  // regardless of case, blanks around names and values are trimmed, and surrounding quotes are
  // dropped. Only the first = splits. CR, LF and CRLF lines may mix, the first of duplicate keys
  // wins, and a key before any section or in another section reads as empty.
  const ReadCase cases[] = {
      {"[OutPut]\r\nOpt=2\r\n", "OutPut", "Opt", "2"},
      {"[output]\r\nopt=2\r\npath=/a/\r\n", "OutPut", "Opt", "2"},
      {"[output]\r\nopt=2\r\npath=/a/\r\n", "Output", "Path", "/a/"},
      {"  [ Music ]  \nFile = /a b/song.mp3  \n", "Music", "File",
       "/a b/song.mp3"},
      {"[Music]\nFile=\"/a/song.mp3\"\n", "Music", "File", "/a/song.mp3"},
      {"[Music]\nFile=a=b\n", "Music", "File", "a=b"},
      {"[A]\nk=1\n[B]\nk=2\n", "B", "k", "2"},
      {"[A]\rk=1\r[B]\rk=2\r", "B", "k", "2"},
      {"[A]\r\nk=1\n[B]\rk=2", "B", "k", "2"},
      {"[A]\nk=first\nk=second\n", "A", "k", "first"},
      {"[A]\nk=1\n[B]\n", "B", "k", ""},
      {"k=1\n[A]\n", "A", "k", ""},
      {"[A]\nother=1\n", "A", "k", ""},
      {"[A]\nk=1", "A", " ", ""},
      {"[A]\nk=1", "", "k", ""},
      {"[A]\r\nk=\r\n", "A", "k", ""},
      {"[Music]\r\nFile=/a/\xb8\xe8.mp3\r\n", "Music", "File",
       "/a/\xb8\xe8.mp3"},
  };
  for (const ReadCase& c : cases) {
    Put(c.content);
    EXPECT_EQ(IniFile(Path()).Read(c.section, c.key), c.expected)
        << c.content << " [" << c.section << "] " << c.key;
  }
  Put("[Output]\r\nPath=" + long_value + "\r\n");
  EXPECT_EQ(IniFile(Path()).Read("Output", "Path"), long_value);
  // The length 12 keeps the embedded NUL in the content; reading drops it, giving "ab".
  Put(std::string("[A]\r\nk=a\0b\r\n", 12));
  EXPECT_EQ(IniFile(Path()).Read("A", "k"), "ab");
}

TEST_F(IniFileTest, ReadWithoutAFileGivesEmptyAndCreatesNothing) {
  EXPECT_EQ(IniFile(Path()).Read("OutPut", "Opt"), "");
  EXPECT_FALSE(std::filesystem::exists(Path()));
  // Giving the folder itself instead of a file path also reads as empty.
  EXPECT_EQ(IniFile(folder_.path()).Read("OutPut", "Opt"), "");
}

struct WriteCase {
  const char* name;
  std::string before;
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

TEST_F(IniFileTest, WritesInPlaceOrAtTheEndOfItsSectionOrFile) {
  // After each write the bytes must match exactly and the value must read back. A new section is
  // written with CRLF lines, and with a blank line before it when the file has content. A replaced
  // or added key follows the spelling and line endings already in the file.
  const WriteCase cases[] = {
      {"new file", "", "Music", "File", "None", "[Music]\r\nFile=None\r\n"},
      {"replaces in place, keeps the file's spelling",
       "; mine\r\n[output]\r\nopt=1\r\nPATH=/old/\r\n\r\n[Music]\r\nFile=x\r\n",
       "Output", "Path", "/new/",
       "; "
       "mine\r\n[output]\r\nopt=1\r\nPATH=/new/\r\n\r\n[Music]\r\nFile=x\r\n"},
      {"adds the key after the section's last entry",
       "[OutPut]\r\nOpt=2\r\n\r\n[Music]\r\nFile=x\r\n", "Output", "Path",
       "/o/", "[OutPut]\r\nOpt=2\r\nPath=/o/\r\n\r\n[Music]\r\nFile=x\r\n"},
      {"adds the section at the end", "[A]\nk=1", "B", "k", "2",
       "[A]\nk=1\r\n\r\n[B]\r\nk=2\r\n"},
      {"keeps LF lines and other keys", "[A]\nx=1\nk=1\ny=1\n", "a", "K", "2",
       "[A]\nx=1\nk=2\ny=1\n"},
      {"keeps CR lines", "[A]\rx=1\rk=1\r", "A", "k", "2", "[A]\rx=1\rk=2\r"},
  };
  for (const WriteCase& c : cases) {
    std::filesystem::remove(Path());
    if (!c.before.empty()) Put(c.before);
    EXPECT_TRUE(IniFile(Path()).Write(c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(Content(), c.after) << c.name;
    EXPECT_EQ(IniFile(Path()).Read(c.section, c.key), c.value) << c.name;
  }
}

TEST_F(IniFileTest, BlankNamesOrValuesWriteNothing) {
  // An empty or blank-only section, key or value makes Write return false, and no file is created
  // or changed.
  const char* const cases[][3] = {
      {"", "k", "v"},   {" ", "k", "v"}, {"A", "", "v"},
      {"A", "\t", "v"}, {"A", "k", ""},  {"A", "k", "  "},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(IniFile(Path()).Write(c[0], c[1], c[2]));
  }
  EXPECT_FALSE(std::filesystem::exists(Path()));

  Put("[A]\r\nk=old\r\n");
  EXPECT_FALSE(IniFile(Path()).Write("A", "k", ""));
  EXPECT_EQ(Content(), "[A]\r\nk=old\r\n");
}

TEST_F(IniFileTest, AFailedWriteIsNotReported) {
  // The folder "missing" does not exist, yet Write is expected to return true while nothing can be
  // read back.
  const IniFile file(folder_.path() / "missing" / "user. Ini");
  EXPECT_TRUE(file.Write("A", "k", "v"));
  EXPECT_EQ(file.Read("A", "k"), "");
}

}  // namespace
}  // namespace corvane
