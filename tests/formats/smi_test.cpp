/*
 * Checks the exact bytes WriteSmi produces for both SmiForm values by comparing whole files, each
 * a fixed SAMI head and tail around the expected sync lines. The Smi helper runs the writer
 * through WrittenBytes with a chosen codec, so a test can swap in a codec that cannot encode the
 * ideographic space and see how the closing caption changes.
 */
#include "formats/smi.h"

#include <gtest/gtest.h>

#include "support/written_bytes.h"

namespace corvane {
namespace {

using testing::WrittenBytes;

const std::string kHead =
    "<SAMI>\r\n"
    "<head>\r\n"
    "<style type=\"text/css\"><!--\r\n"
    "p     { background-color: #000000; text-align: center; font-size: 24pt; "
    "font-family: Times New Roman; font-weight: bold; }\r\n"
    ".FRCC { lang: ZH-CN; }\r\n"
    "--></style>\r\n"
    "</head>\r\n"
    "<body>\r\n";
const std::string kTail = "</body>\r\n</SAMI>\r\n";
const std::string kIdeographicSpace = "\xE3\x80\x80";

std::string Smi(SmiForm form, const std::vector<TimedLine>& captions,
                const TextCodec& codec = SystemCodec()) {
  return WrittenBytes([&](LineWriter& out) { WriteSmi(out, form, captions); },
                      codec);
}

TEST(SmiWriteTest, WritesBothForms) {
  // The first three fields are minutes, seconds and hundredths, as the sync starts show: {1, 23,
  // 45} gives 1·60000 + 23·1000 + 45·10 = 83450 ms.
  const std::vector<TimedLine> three = {
      {0, 1, 0, U"A"}, {0, 2, 50, U"B"}, {1, 23, 45, U"C"}};
  EXPECT_EQ(Smi(SmiForm::kSingleLine, three),
            kHead +
                "<sync start=1000><p class=EGCC>A\r\n"
                "<sync start=2500><p class=EGCC>B\r\n"
                "<sync start=83450><p class=EGCC>C\r\n" +
                kTail);
  // The rows alternate so a lyric keeps its row from blue (next) to white
  // (current); the last is shown with a blank and closed 5 s later.
  EXPECT_EQ(Smi(SmiForm::kDoubleLines, three),
            kHead +
                "<sync start=1000><p class=EGCC><font color=#FFFFFF>A</font>"
                "<br><font color=#6888E0>B</font>\r\n"
                "<sync start=2500><p class=EGCC><font color=#6888E0>C</font>"
                "<br><font color=#FFFFFF>B</font>\r\n"
                "<sync start=83450><p class=EGCC><font color=#FFFFFF>C</font>"
                "<br><font color=#6888E0> </font>\r\n"
                "<sync start=88450><p class=EGCC>" +
                kIdeographicSpace + "\r\n" + kTail);
}

// Even with no captions, the double form writes its closing sync 5 s after zero, at 5000, while
// the single-line form writes only the head and tail.
TEST(SmiWriteTest, NoCaptions) {
  EXPECT_EQ(Smi(SmiForm::kDoubleLines, {}),
            kHead + "<sync start=5000><p class=EGCC>" + kIdeographicSpace +
                "\r\n" + kTail);
  EXPECT_EQ(Smi(SmiForm::kSingleLine, {}), kHead + kTail);
}

// A code page without the ideographic space.
class NoIdeographicSpace : public TextCodec {
 public:
  std::u32string Decode(std::string_view bytes) const override {
    return utf8_->Decode(bytes);
  }
  bool IsUtf8() const override { return false; }

 protected:
  // Returning false for U+3000 is what makes the writer fall back; every other character is
  // encoded as UTF-8.
  bool AppendEncoded(char32_t c, std::string& bytes) const override {
    if (c == U'\u3000') return false;
    bytes += utf8_->Encode(std::u32string(1, c));
    return true;
  }

 private:
  std::unique_ptr<TextCodec> utf8_ = MakeUtf8Codec();
};

// The closing sync lands at 1000 + 5000 = 6000 and holds a plain space where the ideographic space
// would be.
TEST(SmiWriteTest, ClosingCaptionFallsBackToABlank) {
  EXPECT_EQ(Smi(SmiForm::kDoubleLines, {{0, 1, 0, U"A"}}, NoIdeographicSpace()),
            kHead +
                "<sync start=1000><p class=EGCC><font color=#FFFFFF>A</font>"
                "<br><font color=#6888E0> </font>\r\n"
                "<sync start=6000><p class=EGCC> \r\n" +
                kTail);
}

}  // namespace
}  // namespace corvane
