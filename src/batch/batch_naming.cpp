/*
 * Builds the path texts a batch run uses, splitting and joining only at '/' and never touching the
 * file system.
 */
#include "batch/batch_naming.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr char32_t kSeparator = U'/';

}  // namespace

std::u32string WithTrailingSeparator(std::u32string folder) {
  if (folder.empty() || folder.back() != kSeparator) folder += kSeparator;
  return folder;
}

std::u32string FolderOf(std::u32string_view path) {
  const size_t last = path.rfind(kSeparator);
  if (last == std::u32string_view::npos) return {};
  return std::u32string(path.substr(0, last + 1));
}

std::u32string BatchOutputPath(std::u32string_view input,
                               std::u32string_view output_folder,
                               std::u32string_view ending) {
  const size_t last = input.rfind(kSeparator);
  const size_t name_start = last == std::u32string_view::npos ? 0 : last + 1;
  // A name of four characters or fewer leaves an empty base name.
  const size_t name_end =
      std::max(name_start, input.size() - std::min<size_t>(4, input.size()));
  // For input "/a/song.lrc", output_folder "/out/" and ending ".txt": name_start is 3 and name_end
  // is 11 − 4 = 7, so the result is "/out/song.txt"; a path with no '/' takes its name from
  // position 0.
  return std::u32string(output_folder) +
         std::u32string(input.substr(name_start, name_end - name_start)) +
         std::u32string(ending);
}

}  // namespace corvane
