/*
 * Each add statement becomes an SRT block numbered by its line after the header, so numbers skip
 * where short lines were dropped.
 */
#include <algorithm>

#include "convert/from_ksc.h"
#include "convert/ksc_conversion.h"
#include "formats/srt.h"

namespace corvane {
namespace {

// "00:mm:ss,zzz".
std::u32string KscSrtTime(const KscTime& time) {
  // The hour is always written as 00 and every point becomes SRT's comma, so a time written as
  // "01:02.500" gives "00:01:02,500".
  std::u32string text = U"00:" + time.Milliseconds();
  std::replace(text.begin(), text.end(), U'.', U',');
  return text;
}

}  // namespace

Outcome ConvertKscToSrt(const ConversionPaths& paths,
                        const std::filesystem::path& /*work_folder*/) {
  return ConvertKsc(paths, U"srt", KscEndTest::kAfterEachLine, nullptr,
                    [](LineWriter& out, long long line_number,
                       const KscStatement& statement) {
                      WriteSrtBlock(
                          out, line_number, KscSrtTime(statement.start),
                          KscSrtTime(statement.end), {statement.text});
                    });
}

}  // namespace corvane
