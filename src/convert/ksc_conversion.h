#ifndef CORVANE_CONVERT_KSC_CONVERSION_H_
#define CORVANE_CONVERT_KSC_CONVERSION_H_

#include <functional>
#include <string_view>

#include "convert/conversion.h"
#include "core/line_io.h"
#include "formats/ksc_reader.h"

namespace corvane {

// KSC to LRC looks for the end of the script before each line, so a script
// of its three header lines alone converts to nothing; KSC to SRT and SSA
// read a line first, so such a script fails.
enum class KscEndTest { kBeforeEachLine, kAfterEachLine };

// Writes one add statement; line_number counts the lines after the header,
// skipped short lines included, from 1.
using KscStatementWriter = std::function<void(
    LineWriter& out, long long line_number, const KscStatement& statement)>;

// The steps KSC to LRC, SRT and SSA share: the path check, the input read,
// the output created and begun by write_header (when given), the header
// lines skipped, then every add statement written in file order.
Outcome ConvertKsc(const ConversionPaths& paths,
                   std::u32string_view output_extension, KscEndTest end_test,
                   const std::function<void(LineWriter&)>& write_header,
                   const KscStatementWriter& write);

}  // namespace corvane

#endif  // CORVANE_CONVERT_KSC_CONVERSION_H_
