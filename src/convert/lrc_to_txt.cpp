#include "convert/from_lrc.h"
#include "convert/lrc_text.h"
#include "convert/messages.h"
#include "core/line_io.h"
#include "core/text_codec.h"
#include "core/work_files.h"

namespace corvane {

Outcome ConvertLrcToTxt(const ConversionPaths& paths, bool keep_header,
                        const std::filesystem::path& work_folder,
                        HeaderLabels labels) {
  if (!PathsFit(paths, U"lrc", U"txt")) {
    return Outcome::Refused(std::u32string(kWrongPathsMessage));
  }

  return RunConversion(std::u32string(kInvalidLrcMessage), [&] {
    const LrcText lrc = ReadLrcText(ToNativePath(paths.input), work_folder,
                                    keep_header, labels);
    LineWriter out(ToNativePath(paths.output));
    for (const std::u32string& item : lrc.header_items) out.WriteLine(item);
    for (const TextRecord& r : lrc.records) out.WriteLine(r.text);
    out.Close();
    DeleteWorkFile(WorkFilePath(work_folder, kRecordWorkFile));
    DeleteWorkFile(WorkFilePath(work_folder, kHeaderWorkFile));
    return Outcome::Done();
  });
}

}  // namespace corvane
