/*
 * Converts SMI to LRC, reading at most kSmiTableSlots captions. Each caption becomes one line: its
 * time as an LRC tag followed directly by its text, with no end time written.
 */
#include "convert/from_smi.h"
#include "convert/smi_conversion.h"
#include "formats/smi_reader.h"

namespace corvane {

Outcome ConvertSmiToLrc(const ConversionPaths& paths,
                        const std::filesystem::path& work_folder) {
  return ConvertSmi(
      paths, U"lrc", kSmiTableSlots, work_folder,
      [](LineWriter& out, const std::vector<TimedLine>& captions) {
        for (const TimedLine& c : captions) {
          out.WriteLine(FormatLrcTag(c.minutes, c.seconds, c.hundredths) +
                        c.text);
        }
      });
}

}  // namespace corvane
