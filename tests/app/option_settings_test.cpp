/*
 * Tests reading and writing OptionSettings through IniFile: defaults when no file exists, how the
 * Opt values map to the two flags, the None marker for music, the exact bytes written and the
 * [Input] Encoding key.
 */
#include "app/option_settings.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace corvane {
namespace {

class OptionSettingsTest : public ::testing::Test {
 protected:
  IniFile File() const { return IniFile(SettingsFilePath(folder_.path())); }
  void Put(std::string_view content) const {
    testing::WriteBytes(SettingsFilePath(folder_.path()), content);
  }
  std::string Content() const {
    return testing::ReadBytes(SettingsFilePath(folder_.path()));
  }

  testing::TempFolder folder_;
};

TEST_F(OptionSettingsTest, NoFileGivesTheDefaults) {
  const OptionSettings settings = ReadOptionSettings(File());
  EXPECT_FALSE(settings.output_to_user_folder);
  EXPECT_EQ(settings.output_folder, "");
  EXPECT_TRUE(settings.copy_output_path);
  EXPECT_EQ(settings.music, "");
  EXPECT_FALSE(std::filesystem::exists(SettingsFilePath(folder_.path())));
}

TEST_F(OptionSettingsTest, OptionValuesAreNumbersRoundedToTwo) {
  const struct {
    const char* value;
    bool second;
  } cases[] = {
      {"2", true},   {" 2", true},   {"2.4", true}, {"1.5", true},
      {"2.5", true}, {"2abc", true}, {"&H2", true}, {"1", false},
      {"3", false},  {"2.6", false}, {"x", false},  {"", false},
  };
  for (const auto& c : cases) {
    Put(std::string("[OutPut]\r\nOpt=") + c.value +
        "\r\n[ClipOut]\r\nOpt=" + c.value + "\r\n");
    const OptionSettings settings = ReadOptionSettings(File());
    EXPECT_EQ(settings.output_to_user_folder, c.second) << c.value;
    EXPECT_EQ(settings.copy_output_path, !c.second) << c.value;
  }
}

// Section and key names match without regard to case, so a single lower-case [output] section
// supplies both Opt and Path.
TEST_F(OptionSettingsTest, LowerCaseOutputSectionServesBothKeys) {
  Put("[output]\r\nopt=2\r\npath=/out/\r\n");
  const OptionSettings settings = ReadOptionSettings(File());
  EXPECT_TRUE(settings.output_to_user_folder);
  EXPECT_EQ(settings.output_folder, "/out/");
}

TEST_F(OptionSettingsTest, NoneMeansNoMusic) {
  Put("[Music]\r\nFile=None\r\n");
  EXPECT_EQ(ReadOptionSettings(File()).music, kNoMusic);
  EXPECT_FALSE(IsMusicSet(kNoMusic));
  EXPECT_FALSE(IsMusicSet(""));
  EXPECT_TRUE(IsMusicSet("/a/song.mp3"));
}

TEST_F(OptionSettingsTest, WritesTheFourKeysInOrder) {
  // The fields in braces are output_to_user_folder, output_folder, copy_output_path, music and
  // input_encoding; false for copying writes Opt=2 and an empty music writes None.
  WriteOptionSettings(File(), {true, "/out/", false, "", ""});
  EXPECT_EQ(Content(),
            "[OutPut]\r\nOpt=2\r\nPath=/out/\r\n\r\n"
            "[ClipOut]\r\nOpt=2\r\n\r\n"
            "[Music]\r\nFile=None\r\n");

  // An empty output_folder leaves the Path written before in place, and an empty input_encoding
  // adds no [Input] section when none was chosen before.
  WriteOptionSettings(File(), {false, "", true, "/m/song.wav", ""});
  EXPECT_EQ(Content(),
            "[OutPut]\r\nOpt=1\r\nPath=/out/\r\n\r\n"
            "[ClipOut]\r\nOpt=1\r\n\r\n"
            "[Music]\r\nFile=/m/song.wav\r\n");
}

TEST_F(OptionSettingsTest, TheInputEncodingIsWrittenOnceChosen) {
  EXPECT_EQ(ReadOptionSettings(File()).input_encoding, "");
  WriteOptionSettings(File(), {false, "", true, "", "GBK"});
  EXPECT_TRUE(Content().ends_with("\r\n[Input]\r\nEncoding=GBK\r\n"));
  EXPECT_EQ(ReadOptionSettings(File()).input_encoding, "GBK");
  // Back to the locale's: written, so that the next start knows.
  WriteOptionSettings(File(), {false, "", true, "", ""});
  EXPECT_TRUE(Content().ends_with("\r\n[Input]\r\nEncoding=Default\r\n"));
  EXPECT_EQ(ReadOptionSettings(File()).input_encoding, "");
}

}  // namespace
}  // namespace corvane
