#include "convert/from_ksc.h"
#include "convert/ksc_conversion.h"

namespace corvane {

// Each add statement becomes one LRC line, its start time in hundredths inside brackets followed
// by the text; the end time is not written.
Outcome ConvertKscToLrc(const ConversionPaths& paths,
                        const std::filesystem::path& /*work_folder*/) {
  return ConvertKsc(
      paths, U"lrc", KscEndTest::kBeforeEachLine, nullptr,
      [](LineWriter& out, long long, const KscStatement& statement) {
        out.WriteLine(U"[" + statement.start.Hundredths() + U"]" +
                      statement.text);
      });
}

}  // namespace corvane
