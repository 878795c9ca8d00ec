/*
 * Converts SMI to SSA through ConvertSmi: a variant-A header, then dialogues whose last one ends
 * after the length typed in last_line_seconds.
 */
#include "convert/from_smi.h"
#include "convert/smi_conversion.h"
#include "convert/timed_outputs.h"
#include "formats/smi_reader.h"
#include "formats/ssa.h"

namespace corvane {

Outcome ConvertSmiToSsa(const ConversionPaths& paths,
                        const SmiTimedOptions& options,
                        const std::filesystem::path& work_folder) {
  return ConvertSmi(
      paths, U"ssa", kMaxCaptionsWithEndRecord, work_folder,
      [&](LineWriter& out, const std::vector<TimedLine>& captions) {
        WriteSsaHeader(out, SsaHeader::kVariantA);
        // The header comes before this check, so a file without captions still gets it.
        if (captions.empty()) return;
        WriteTimedSsaDialogues(
            out, captions,
            EndOfLastCaption(captions.back(), options.last_line_seconds));
      });
}

}  // namespace corvane
