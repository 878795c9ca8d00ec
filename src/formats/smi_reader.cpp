#include "formats/smi_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/work_files.h"

namespace corvane {
namespace {

constexpr double kLatestHundredths =
    6000.0 * std::numeric_limits<int>::max() + 5999;

std::u32string LowerAscii(std::u32string_view text) {
  std::u32string lower(text);
  for (char32_t& c : lower) {
    if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
  }
  return lower;
}

// The tag has to begin the line: its first character is not looked at.
bool BeginsWithSyncTag(std::u32string_view line) {
  return line.size() > 17 && LowerAscii(line.substr(1, 10)) == U"sync start";
}

// Only these two spellings choose the double-line form.
bool HoldsLineBreak(std::u32string_view line) {
  return line.find(U"<br>") != std::u32string_view::npos ||
         line.find(U"<BR>") != std::u32string_view::npos;
}

std::optional<size_t> ClosingBodyTag(std::u32string_view line) {
  const size_t at = std::min(line.find(U"</body>"), line.find(U"</BODY>"));
  if (at == std::u32string_view::npos) return std::nullopt;
  return at;
}

// A line's time: the characters from the 13th, just after "<sync start=",
// up to the line's first ">".
TimedLine CaptionLineTime(std::u32string_view line) {
  constexpr size_t kValueStart = 12;
  const size_t close = std::min(line.find(U'>'), line.size());
  const std::u32string_view value =
      close > kValueStart ? line.substr(kValueStart, close - kValueStart)
                          : std::u32string_view();
  return SplitSmiTime(SyncStartValue(value));
}

// A text starts after a ">" followed by anything but "<" or a blank, and runs
// to the next "<". The line's last character never belongs to a text: it
// closes the caption line.
std::u32string NextText(std::u32string_view line, size_t& position) {
  for (size_t p = position; p + 1 < line.size(); ++p) {
    if (line[p] != U'>' || line[p + 1] == U'<' || line[p + 1] == U' ') {
      continue;
    }
    const size_t start = p + 1;
    const size_t end = std::min(line.find(U'<', start), line.size() - 1);
    position = end;
    return std::u32string(line.substr(start, end - start));
  }
  position = line.size();
  return U"";
}

// The program's double-line files show every lyric twice running, once as
// the next lyric and once as the current one. Counting repeats among the last
// two entries folds each pair back into one entry, while a lyric met a third
// and fourth time is taken as the same words sung again.
class DistinctTexts {
 public:
  void Enter(const std::u32string& text) {
    const size_t n = entries_.size();
    if (n >= 2) {
      for (size_t i : {n - 2, n - 1}) {
        if (entries_[i].text != text) continue;
        if (++entries_[i].count == 4) Append(text, 2);
        return;
      }
    }
    Append(text, 1);
  }
  std::u32string TextOf(size_t caption) const {
    return caption < entries_.size() ? entries_[caption].text : U"";
  }

 private:
  struct Entry {
    std::u32string text;
    int count;
  };
  void Append(const std::u32string& text, int count) {
    if (entries_.size() == kSmiTableSlots) throw Failure("too many texts");
    entries_.push_back({text, count});
  }
  std::vector<Entry> entries_;
};

void AddCaption(std::vector<TimedLine>& captions, size_t caption_limit,
                TimedLine caption) {
  if (captions.size() == caption_limit) throw Failure("too many captions");
  captions.push_back(std::move(caption));
}

std::u32string CaptionText(std::u32string_view text) {
  constexpr std::u32string_view kNbsp = U"&nbsp;";
  std::u32string caption;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, kNbsp.size()) == kNbsp) {
      caption += U' ';
      i += kNbsp.size() - 1;
    } else {
      caption += text[i];
    }
  }
  return caption + U' ';
}

// A completed tag in the single-line stream.
void TakeTag(std::u32string_view tag, std::vector<TimedLine>& captions,
             size_t caption_limit, std::u32string& text) {
  constexpr size_t kLongTag = 11;
  if (tag.size() < kLongTag) {
    if (LowerAscii(tag) == U"br") text += U' ';
    return;
  }
  if (LowerAscii(tag.substr(0, 10)) != U"sync start") return;
  // The text before the first SYNC tag belongs to no caption.
  if (!captions.empty()) captions.back().text = CaptionText(text);
  text.clear();
  AddCaption(captions, caption_limit,
             SplitSmiTime(SyncStartValue(tag.substr(11))));
}

}  // namespace

TimedLine SplitSmiTime(double milliseconds) {
  const double total = std::floor(milliseconds / 10);
  if (!(total >= 0 && total <= kLatestHundredths)) {
    throw Failure("SYNC time out of range");
  }
  const long long hundredths = static_cast<long long>(total);
  TimedLine time;
  time.minutes = static_cast<int>(hundredths / 6000);
  time.seconds = static_cast<int>(hundredths / 100 % 60);
  time.hundredths = static_cast<int>(hundredths % 100);
  return time;
}

double SyncStartValue(std::u32string_view value) {
  const size_t first = value.find_first_not_of(U" \t");
  if (first != std::u32string_view::npos &&
      (value[first] == U'"' || value[first] == U'\'')) {
    value.remove_prefix(first + 1);  // the closing quote ends the number
  }
  return LeadingNumber(value);
}

SmiForm CopySmiCaptions(LineReader& in, LineWriter& work) {
  std::optional<SmiForm> form;
  while (!in.AtEnd()) {
    const std::u32string line = in.ReadLine();
    if (!form) {
      if (!BeginsWithSyncTag(line)) continue;
      form =
          HoldsLineBreak(line) ? SmiForm::kDoubleLines : SmiForm::kSingleLine;
    }
    if (const std::optional<size_t> close = ClosingBodyTag(line)) {
      if (*close > 0)
        work.WriteLine(std::u32string_view(line).substr(0, *close));
      break;
    }
    work.WriteLine(line);
  }
  return form.value_or(SmiForm::kSingleLine);
}

std::vector<TimedLine> ReadSmiDoubleLines(LineReader& work,
                                          size_t caption_limit) {
  std::vector<TimedLine> captions;
  DistinctTexts texts;
  while (!work.AtEnd()) {
    const std::u32string line = work.ReadLine();
    AddCaption(captions, caption_limit, CaptionLineTime(line));
    size_t position = 0;
    const std::u32string first = NextText(line, position);
    const std::u32string second = NextText(line, position);
    texts.Enter(first);
    texts.Enter(second);
  }
  for (size_t i = 0; i < captions.size(); ++i) {
    captions[i].text = texts.TextOf(i);
  }
  return captions;
}

std::vector<TimedLine> ReadSmiSingleLine(LineReader& work,
                                         size_t caption_limit) {
  std::vector<TimedLine> captions;
  std::u32string text;
  std::u32string tag;
  bool in_tag = false;
  // Tags may span lines, and a caption's lines join without a separator.
  while (!work.AtEnd()) {
    for (char32_t c : work.ReadLine()) {
      if (in_tag) {
        if (c == U'>') {
          in_tag = false;
          TakeTag(tag, captions, caption_limit, text);
        } else {
          tag += c;
        }
      } else if (c == U'<') {
        in_tag = true;
        tag.clear();
      } else {
        text += c;
      }
    }
  }
  if (!captions.empty()) captions.back().text = CaptionText(text);
  return captions;
}

std::vector<TimedLine> ReadSmi(const std::filesystem::path& input,
                               const std::filesystem::path& work_folder,
                               size_t caption_limit) {
  const std::filesystem::path work_file =
      WorkFilePath(work_folder, kSmiWorkFile);
  SmiForm form;
  {
    LineReader in(input);
    LineWriter work(work_file);
    form = CopySmiCaptions(in, work);
    work.Close();
  }
  LineReader back = LineReader::WorkFile(work_file);
  return form == SmiForm::kDoubleLines ? ReadSmiDoubleLines(back, caption_limit)
                                       : ReadSmiSingleLine(back, caption_limit);
}

}  // namespace corvane
