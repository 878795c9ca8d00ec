/*
 * Holds the steps shared by every conversion from SMI, and the end time given to the last caption.
 * ConvertSmi checks the extensions, reads the captions and lets the caller's writer fill the
 * output. It deletes the SMI work file only after the output is closed. EndOfLastCaption adds a
 * length typed in seconds to the last caption's time.
 */
#include "convert/smi_conversion.h"

#include <algorithm>
#include <cmath>

#include "convert/messages.h"
#include "core/numbers.h"
#include "core/text_codec.h"
#include "core/work_files.h"
#include "formats/smi.h"
#include "formats/smi_reader.h"

namespace corvane {

Outcome ConvertSmi(const ConversionPaths& paths,
                   std::u32string_view output_extension, size_t caption_limit,
                   const std::filesystem::path& work_folder,
                   const SmiCaptionWriter& write) {
  if (!PathsFit(paths, U"smi", output_extension)) {
    return Outcome::Refused(std::u32string(kWrongPathsMessage));
  }

  return RunConversion(std::u32string(kInvalidSmiMessage), [&] {
    const std::vector<TimedLine> captions =
        ReadSmi(ToNativePath(paths.input), work_folder, caption_limit);
    LineWriter out(ToNativePath(paths.output));
    write(out, captions);
    out.Close();
    DeleteWorkFile(WorkFilePath(work_folder, kSmiWorkFile));
    return Outcome::Done();
  });
}

TimedLine EndOfLastCaption(const TimedLine& last,
                           std::u32string_view length_seconds) {
  // Far beyond any time, yet small enough to compute with exactly.
  constexpr double kBeyondAnyTime = 1e15;
  // The clamp bounds a huge typed length before it is scaled to milliseconds.
  const double length = std::clamp(LeadingNumber(length_seconds),
                                   -kBeyondAnyTime, kBeyondAnyTime);
  const double whole = std::trunc(length);
  // For "2.567", whole is 2 and hundredths is 56, so 2560 ms are added and the third decimal is
  // dropped.
  const double hundredths = std::trunc(100 * (length - whole));
  const double end_ms =
      static_cast<double>(SmiTime(last)) + 1000 * whole + 10 * hundredths;
  // A negative length that reaches before zero is held at zero.
  return SplitSmiTime(std::max(end_ms, 0.0));
}

}  // namespace corvane
