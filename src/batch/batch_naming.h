#ifndef CORVANE_BATCH_BATCH_NAMING_H_
#define CORVANE_BATCH_BATCH_NAMING_H_

#include <string>
#include <string_view>

namespace corvane {

// The folder text with the path separator at its end; an empty text
// becomes the separator alone.
std::u32string WithTrailingSeparator(std::u32string folder);

// The folder part of a path, up to and including its last separator;
// empty when it has none.
std::u32string FolderOf(std::u32string_view path);

// Where a batch run writes the output of input: output_folder, then the
// input's name without the last four characters of the path (a dot and a
// three-letter extension, never tested), then ending. output_folder is
// joined as it is.
std::u32string BatchOutputPath(std::u32string_view input,
                               std::u32string_view output_folder,
                               std::u32string_view ending);

}  // namespace corvane

#endif  // CORVANE_BATCH_BATCH_NAMING_H_
