/*
 * Drives KSC to LRC, SRT and SSA: after the path check, the script is read line by line inside
 * RunConversion and each add statement goes to the caller's writer, so a throw becomes the
 * invalid-KSC failure.
 */
#include "convert/ksc_conversion.h"

#include "convert/messages.h"
#include "core/text_codec.h"

namespace corvane {

Outcome ConvertKsc(const ConversionPaths& paths,
                   std::u32string_view output_extension, KscEndTest end_test,
                   const std::function<void(LineWriter&)>& write_header,
                   const KscStatementWriter& write) {
  if (!PathsFit(paths, U"ksc", output_extension)) {
    return Outcome::Refused(std::u32string(kWrongPathsMessage));
  }

  return RunConversion(std::u32string(kInvalidKscMessage), [&] {
    LineReader in(ToNativePath(paths.input));
    LineWriter out(ToNativePath(paths.output));
    if (write_header) write_header(out);
    // The header lines are read and dropped before any line is offered to ReadKscStatement.
    for (size_t i = 0; i < kKscHeaderLines; ++i) in.ReadLine();

    long long line_number = 0;
    auto take_line = [&] {
      ++line_number;
      if (auto statement = ReadKscStatement(in.ReadLine())) {
        write(out, line_number, *statement);
      }
    };
    if (end_test == KscEndTest::kBeforeEachLine) {
      while (!in.AtEnd()) take_line();
    } else {
      do take_line();
      while (!in.AtEnd());
    }
    // The output is closed inside the wrapped work, so anything Close throws also becomes the
    // failure outcome.
    out.Close();
    return Outcome::Done();
  });
}

}  // namespace corvane
