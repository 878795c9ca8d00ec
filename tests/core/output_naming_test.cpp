/*
 * Tests how an output path is built from an input path and an OutputNaming. The new extension
 * replaces the last four characters, which must be a dot and three more. A given folder, possibly
 * empty, replaces the input's folder. kNewLrc adds "-new" to the name only when writing beside the
 * input. ProposedSaveName is the looser form used for a save dialog.
 */
#include "core/output_naming.h"

#include <gtest/gtest.h>

#include "core/text_codec.h"

namespace corvane {
namespace {

const OutputNaming kSrt{U"srt"};
const OutputNaming kNewLrc{U"lrc", true};
const OutputNaming kSmi{U"smi", false, true};

TEST(DeriveOutputPathTest, FollowsTheInputAsItIsTyped) {
  const std::u32string typed = U"/a/song.lrc";
  std::u32string output = U"unchanged";
  std::vector<std::u32string> outputs;
  // Feeds the path one character longer each round, as it would arrive while being typed. Each
  // round keeps the last path that was derived.
  for (size_t length = 1; length <= typed.size(); ++length) {
    if (auto derived = DeriveOutputPath(typed.substr(0, length), kSrt, {})) {
      output = *derived;
    }
    outputs.push_back(output);
  }
  // Nothing until the fourth character from the end is the dot.
  EXPECT_EQ(outputs[6], U"unchanged");  // "/a/song"
  EXPECT_EQ(outputs[7], U"unchanged");  // "/a/song."
  EXPECT_EQ(outputs[8], U"unchanged");  // "/a/song.l"
  EXPECT_EQ(outputs[9], U"unchanged");  // "/a/song.lr"
  // Length 11 is the whole "/a/song.lrc", the first prefix whose fourth-last character is a dot.
  EXPECT_EQ(outputs[10], U"/a/song.srt");
}

TEST(DeriveOutputPathTest, Table) {
  // nullopt as the folder means the output goes beside the input.
  const std::optional<std::u32string> beside;
  const std::optional<std::u32string> out_folder = U"/out/";
  struct Case {
    std::u32string input;
    OutputNaming naming;
    std::optional<std::u32string> folder;
    std::optional<std::u32string> output;
  } cases[] = {
      {U"/a/song.lrc", kSrt, beside, U"/a/song.srt"},
      {U"/a/song.lrcx", kSrt, beside, std::nullopt},
      {U".lrc", kSrt, beside, std::nullopt},
      {U"a.lrc", kSrt, beside, U"a.srt"},
      {U"/a/song.lrc", kSrt, out_folder, U"/out/song.srt"},
      {U"song.lrc", kSrt, out_folder, U"/out/song.srt"},
      {U"/a/song.lrc", kSrt, U"/out", U"/out/song.srt"},
      {U"/a/song.lrc", kNewLrc, U"/out", U"/out/song.lrc"},
      {U"/a/song.lrc", kSrt, U"", U"song.srt"},
      {U"/a/song.lrc", kNewLrc, beside, U"/a/song-new.lrc"},
      {U"/a/song.lrc", kNewLrc, out_folder, U"/out/song.lrc"},
      {U"/a/歌.lrc", kSmi, beside, U"/a/歌.smi"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeriveOutputPath(c.input, c.naming, c.folder), c.output)
        << ToUtf8(c.input);
  }
}

TEST(ProposedSaveNameTest, Table) {
  EXPECT_EQ(ProposedSaveName(U"/a/song.lrc", kSrt), U"/a/song.srt");
  EXPECT_EQ(ProposedSaveName(U"/a/song.lrc", kSmi), U"/a/song.smi");
  // The last four characters are cut even when they hold no dot: "/a/songlrc" loses "glrc".
  EXPECT_EQ(ProposedSaveName(U"/a/songlrc", kSmi), U"/a/son.smi");
  EXPECT_EQ(ProposedSaveName(U"/a/song.lrc", kNewLrc), U"/a/song-new.lrc");
  // Inputs shorter than four characters give an empty name.
  EXPECT_EQ(ProposedSaveName(U"", kSrt), U"");
  EXPECT_EQ(ProposedSaveName(U"ab", kSrt), U"");
  EXPECT_EQ(ProposedSaveName(U"abc", kSmi), U"");
}

}  // namespace
}  // namespace corvane
