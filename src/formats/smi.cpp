#include "formats/smi.h"

#include <string>
#include <string_view>

#include "core/numbers.h"

namespace corvane {
namespace {

// The paragraphs name EGCC while the style block defines FRCC: a known
// mismatch, kept so that our files stay byte-identical to earlier ones.
constexpr std::u32string_view kHead[] = {
    U"<SAMI>",
    U"<head>",
    U"<style type=\"text/css\"><!--",
    U"p     { background-color: #000000; text-align: center; font-size: 24pt; "
    U"font-family: Times New Roman; font-weight: bold; }",
    U".FRCC { lang: ZH-CN; }",
    U"--></style>",
    U"</head>",
    U"<body>",
};

constexpr long long kClosingDelayMs = 5000;
constexpr char32_t kIdeographicSpace = U'\u3000';

std::u32string SyncStart(long long time_ms) {
  return U"<sync start=" + NumberToPlainText(static_cast<double>(time_ms)) +
         U"><p class=EGCC>";
}

std::u32string White(std::u32string_view text) {
  return U"<font color=#FFFFFF>" + std::u32string(text) + U"</font>";
}

std::u32string Blue(std::u32string_view text) {
  return U"<font color=#6888E0>" + std::u32string(text) + U"</font>";
}

// A lyric keeps its row while it turns from the next lyric (blue) into the
// current one (white), so the rows swap on every caption.
void WriteDoubleLines(LineWriter& out, const std::vector<TimedLine>& captions) {
  for (size_t i = 0; i < captions.size(); ++i) {
    const std::u32string& current = captions[i].text;
    const std::u32string next =
        i + 1 < captions.size() ? captions[i + 1].text : U" ";
    const bool odd_caption = (i + 1) % 2 == 1;
    out.WriteLine(SyncStart(SmiTime(captions[i])) +
                  (odd_caption ? White(current) + U"<br>" + Blue(next)
                               : Blue(next) + U"<br>" + White(current)));
  }
  const long long last_ms = captions.empty() ? 0 : SmiTime(captions.back());
  const char32_t space =
      out.codec().CanEncode(kIdeographicSpace) ? kIdeographicSpace : U' ';
  out.WriteLine(SyncStart(last_ms + kClosingDelayMs) + space);
}

}  // namespace

long long SmiTime(const TimedLine& caption) {
  return caption.minutes * 60000LL + caption.seconds * 1000LL +
         caption.hundredths * 10LL;
}

void WriteSmi(LineWriter& out, SmiForm form,
              const std::vector<TimedLine>& captions) {
  for (std::u32string_view line : kHead) out.WriteLine(line);
  if (form == SmiForm::kSingleLine) {
    for (const TimedLine& caption : captions) {
      out.WriteLine(SyncStart(SmiTime(caption)) + caption.text);
    }
  } else {
    WriteDoubleLines(out, captions);
  }
  out.WriteLine(U"</body>");
  out.WriteLine(U"</SAMI>");
}

}  // namespace corvane
