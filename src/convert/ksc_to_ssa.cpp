/*
 * Writes the first SSA header form, then one dialogue per add statement, with start and end in
 * hundredths behind a fixed 0 hour.
 */
#include "convert/from_ksc.h"
#include "convert/ksc_conversion.h"
#include "formats/ssa.h"

namespace corvane {

Outcome ConvertKscToSsa(const ConversionPaths& paths,
                        const std::filesystem::path& /*work_folder*/) {
  return ConvertKsc(
      paths, U"ssa", KscEndTest::kAfterEachLine,
      [](LineWriter& out) { WriteSsaHeader(out, SsaHeader::kVariantA); },
      [](LineWriter& out, long long, const KscStatement& statement) {
        WriteSsaDialogue(out, U"0:" + statement.start.Hundredths(),
                         U"0:" + statement.end.Hundredths(), statement.text);
      });
}

}  // namespace corvane
