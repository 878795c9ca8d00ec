/*
 * Tests the text codecs and the line reader and writer. Undecodable bytes become escape characters
 * 0xDC00 plus the byte, so Encode restores the original bytes. Codecs are made by charset with a
 * UTF-8 fallback, by iconv name, or for UTF-16. Lines split at CR LF, CR or LF, and a byte order
 * mark at the start picks the encoding. The global input encoding applies to user files but not
 * work files. Written lines end in CR LF with no signature.
 */
#include "core/text_codec.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "core/errors.h"
#include "core/line_io.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(TextCodecTest, Utf8CharactersAreCodePoints) {
  auto codec = MakeUtf8Codec();
  // The four-byte emoji decodes to one code point.
  EXPECT_EQ(codec->Decode("a\xE6\xAD\x8C\xF0\x9F\x8E\xB5"), U"a歌🎵");
  EXPECT_EQ(codec->Encode(U"歌名："), "\xE6\xAD\x8C\xE5\x90\x8D\xEF\xBC\x9A");
}

TEST(TextCodecTest, BytesThatDoNotDecodeSurviveTheRoundTrip) {
  // Each sample is invalid UTF-8: a stray byte, an overlong form, an encoded surrogate, a cut-off
  // sequence, and a value past U+10FFFF.
  const std::string samples[] = {
      "\xFF",
      "\xC0\x80",
      "\xED\xA0\x80",
      "\xE6\xAD",
      "\xF4\x90\x80\x80",
      "\xB8\xE8\xC3\xFB",  // GBK bytes read as UTF-8
  };
  auto codec = MakeUtf8Codec();
  for (const std::string& bytes : samples) {
    EXPECT_EQ(codec->Encode(codec->Decode(bytes)), bytes);
  }
  // Byte 0xFF becomes 0xDC00 + 0xFF.
  EXPECT_EQ(codec->Decode("\xFF"), std::u32string(1, 0xDCFF));
}

TEST(TextCodecTest, RandomBytesRoundTripInEveryCodec) {
  // The fixed seed makes the random bytes the same on every run.
  std::mt19937 random(42);
  std::uniform_int_distribution<int> byte(0, 255);
  std::unique_ptr<TextCodec> codecs[] = {MakeUtf8Codec(),
                                         MakeCodecForCharset("GB18030"),
                                         MakeCodecForCharset("GBK")};
  for (const auto& codec : codecs) {
    for (int round = 0; round < 200; ++round) {
      std::string bytes;
      for (int i = 0; i < 64; ++i) bytes += static_cast<char>(byte(random));
      ASSERT_EQ(codec->Encode(codec->Decode(bytes)), bytes);
    }
  }
}

TEST(TextCodecTest, GbkCodecCountsChineseCharactersAsOne) {
  auto gbk = MakeCodecForCharset("GBK");
  ASSERT_FALSE(gbk->IsUtf8());
  EXPECT_EQ(gbk->Decode("\xB8\xE8\xC3\xFB"), U"歌名");
  EXPECT_EQ(gbk->Encode(U"歌名"), "\xB8\xE8\xC3\xFB");
  // A character GBK cannot hold is written as "?", so text does not always survive Encode.
  EXPECT_EQ(gbk->Encode(U"🎵"), "?");
}

TEST(TextCodecTest, SetsThatCannotHoldChineseFallBackToUtf8) {
  // ASCII, Latin-1 and unknown charsets cannot hold Chinese, so each falls back to UTF-8.
  EXPECT_TRUE(MakeCodecForCharset("ANSI_X3.4-1968")->IsUtf8());
  EXPECT_TRUE(MakeCodecForCharset("ISO-8859-1")->IsUtf8());
  EXPECT_TRUE(MakeCodecForCharset("no-such-charset")->IsUtf8());
  EXPECT_TRUE(MakeCodecForCharset("utf8")->IsUtf8());
}

// Reads all lines from raw bytes through the default input encoding.
std::vector<std::u32string> LinesOf(std::string_view bytes) {
  return ReadAllLines(LineReader::FromBytes(bytes));
}

TEST(TextCodecTest, NamedEncodingsAreWhatIconvKnows) {
  EXPECT_EQ(MakeCodecForName("CP1252")->Decode("caf\xE9"), U"café");
  EXPECT_EQ(MakeCodecForName("big5")->Decode("\xBA\x71"), U"歌");
  EXPECT_EQ(
      MakeCodecForName("UTF-16LE")->Decode(std::string_view("[\0\x4C\x6B", 4)),
      U"[歌");
  EXPECT_EQ(MakeCodecForName("UTF-32BE")->Decode(std::string("\0\0\0A", 4)),
            U"A");
  EXPECT_EQ(MakeCodecForName("UTF-32BE")->Encode(U"A"),
            std::string("\0\0\0A", 4));
  // Unlike MakeCodecForCharset, an unknown or empty name gives null rather than a fallback.
  EXPECT_EQ(MakeCodecForName("no-such-charset"), nullptr);
  EXPECT_EQ(MakeCodecForName(""), nullptr);
}

TEST(TextCodecTest, Utf16KeepsBadUnitsAsEscapesAndStaysAligned) {
  auto le = MakeUtf16Codec(std::endian::little);
  auto be = MakeUtf16Codec(std::endian::big);
  EXPECT_EQ(le->Decode("\x3C\xD8\xB5\xDF"), U"🎵");
  EXPECT_EQ(be->Decode("\xD8\x3C\xDF\xB5"), U"🎵");
  EXPECT_EQ(be->Encode(U"Ab"), std::string("\0A\0b", 4));
  // A lone surrogate, then "A", then an odd last byte.
  const std::string bad(
      "\x00\xDC"
      "A\x00\x7F",
      5);
  // The bytes form LE units 0xDC00, then 'A', then a lone 0x7F. The lone low surrogate yields one
  // escape per byte (0xDC00, 0xDCDC). The odd byte yields 0xDC7F, so 'A' is still read on a unit
  // boundary.
  EXPECT_EQ(le->Decode(bad), (std::u32string{0xDC00, 0xDCDC, U'A', 0xDC7F}));
  EXPECT_EQ(le->Encode(le->Decode(bad)), bad);
}

TEST(LineReaderTest, LinesEndAtCrLfCrOrLf) {
  using Lines = std::vector<std::u32string>;
  // A final terminator adds no empty line, but "\r\r\n" and "\n\r" each end two lines.
  EXPECT_EQ(LinesOf(""), Lines{});
  EXPECT_EQ(LinesOf("a"), Lines{U"a"});
  EXPECT_EQ(LinesOf("a\r\n"), Lines{U"a"});
  EXPECT_EQ(LinesOf("a\r\nb"), (Lines{U"a", U"b"}));
  EXPECT_EQ(LinesOf("a\rb\r"), (Lines{U"a", U"b"}));
  EXPECT_EQ(LinesOf("a\nb\n"), (Lines{U"a", U"b"}));
  EXPECT_EQ(LinesOf("\r\n\r\n"), (Lines{U"", U""}));
  EXPECT_EQ(LinesOf("\n\n"), (Lines{U"", U""}));
  EXPECT_EQ(LinesOf("a\r\r\nb"), (Lines{U"a", U"", U"b"}));
  EXPECT_EQ(LinesOf("a\n\rb"), (Lines{U"a", U"", U"b"}));
  EXPECT_EQ(LinesOf("a\nb\r\nc\rd"), (Lines{U"a", U"b", U"c", U"d"}));
}

TEST(LineReaderTest, AByteOrderMarkNamesTheEncoding) {
  using Lines = std::vector<std::u32string>;
  EXPECT_EQ(LinesOf("\xEF\xBB\xBF[ti:x]\r\nb"), (Lines{U"[ti:x]", U"b"}));
  // Only at the very start.
  EXPECT_EQ(LinesOf("a\r\n\xEF\xBB\xBF"), (Lines{U"a", U"\uFEFF"}));
  // FF FE selects UTF-16LE. The UTF-16 CR and LF units end the line like single-byte ones.
  EXPECT_EQ(LinesOf(std::string_view("\xFF\xFE[\0\x4C\x6B\r\0\n\0b\0", 12)),
            (Lines{U"[歌", U"b"}));
  // FE FF selects big-endian. The ninth byte 'b' has no partner and comes back as escape 0xDC62.
  EXPECT_EQ(LinesOf(std::string_view("\xFE\xFF\0[\x6B\x4C\0\nb", 9)),
            (Lines{U"[歌", U"\xDC62"}));
}

TEST(LineReaderTest, TheInputEncodingReadsUsersFilesButNotWorkFiles) {
  TempFolder folder;
  WriteBytes(folder / "song.lrc", "\xB8\xE8\r\n");
  // SetInputEncoding sets global state used by later reads. An unknown name returns false and
  // keeps the current codec. An empty name restores the system codec.
  ASSERT_TRUE(SetInputEncoding("GBK"));
  EXPECT_EQ(ReadAllLines(folder / "song.lrc"),
            std::vector<std::u32string>{U"歌"});
  // A mark still wins over the chosen encoding.
  EXPECT_EQ(ReadAllLines(LineReader::FromBytes("\xEF\xBB\xBF\xE6\xAD\x8C")),
            std::vector<std::u32string>{U"歌"});
  // Work files are read back in the code page they were written in.
  EXPECT_EQ(ReadAllLines(LineReader::WorkFile(folder / "song.lrc")),
            std::vector<std::u32string>{SystemCodec().Decode("\xB8\xE8")});

  EXPECT_FALSE(SetInputEncoding("no-such-charset"));
  EXPECT_FALSE(InputCodec().IsUtf8());  // unchanged
  ASSERT_TRUE(SetInputEncoding(""));
  EXPECT_EQ(&InputCodec(), &SystemCodec());
}

TEST(LineReaderTest, ReadingPastTheEndOrAMissingFileFails) {
  LineReader reader = LineReader::FromBytes("a");
  reader.ReadLine();
  // Reading past the last line throws Failure, and opening a missing file throws at construction.
  EXPECT_THROW(reader.ReadLine(), Failure);
  EXPECT_THROW(LineReader("/nonexistent/corvane/file"), Failure);
}

TEST(LineWriterTest, EveryLineEndsWithCrLfAndNoSignatureIsWritten) {
  TempFolder folder;
  LineWriter writer(folder / "out.txt");
  writer.WriteLine(U"歌");
  writer.WriteLine(U"");
  writer.WriteLine(std::u32string(1, 0xDCFF));
  writer.Close();
  // The escape 0xDCFF is written back as the raw byte 0xFF.
  EXPECT_EQ(ReadBytes(folder / "out.txt"), "\xE6\xAD\x8C\r\n\r\n\xFF\r\n");
  EXPECT_THROW(LineWriter(folder / "missing-folder" / "x"), Failure);
}

TEST(LineIoTest, AnyFileCopiesLineByLineToTheSameBytes) {
  TempFolder folder;
  const std::string bytes = "x\xFFy\r\n\xE6\xAD\x8C\r\nlast\r\n";
  WriteBytes(folder / "in.txt", bytes);
  LineReader reader(folder / "in.txt");
  LineWriter writer(folder / "out.txt");
  while (!reader.AtEnd()) writer.WriteLine(reader.ReadLine());
  writer.Close();
  EXPECT_EQ(ReadBytes(folder / "out.txt"), bytes);
}

}  // namespace
}  // namespace corvane
