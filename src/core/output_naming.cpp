/*
 * Derives output and save-dialog names from an input path by cutting characters off its end and
 * adding an extension or suffix, beside the input or, through JoinFolderAndName, in the user's
 * folder.
 */
#include "core/output_naming.h"

#include <filesystem>

namespace corvane {
namespace {

constexpr char32_t kSeparator = std::filesystem::path::preferred_separator;

std::u32string DropLast(std::u32string_view text, size_t count) {
  return std::u32string(text.substr(0, text.size() - count));
}

}  // namespace

std::optional<std::u32string> DeriveOutputPath(
    std::u32string_view input, const OutputNaming& naming,
    const std::optional<std::u32string>& user_folder) {
  // The fourth-last character must be a dot with at least one character before it: "a.srt" passes,
  // ".srt" does not.
  if (input.size() < 5 || input[input.size() - 4] != U'.') return std::nullopt;
  if (!user_folder) {
    // DropLast by 3 keeps the dot: "song.lrc" with extension "srt" gives "song.srt".
    return naming.new_lrc_suffix ? NewLrcBeside(input)
                                 : DropLast(input, 3) + naming.extension;
  }
  // Only the name after the last separator goes into the user's folder.
  const size_t separator = input.rfind(kSeparator);
  const std::u32string_view name = separator == std::u32string_view::npos
                                       ? input
                                       : input.substr(separator + 1);
  // The name ends in ".xxx", so it has at least four characters.
  return JoinFolderAndName(*user_folder,
                           naming.new_lrc_suffix
                               ? DropLast(name, 4) + U".lrc"
                               : DropLast(name, 3) + naming.extension);
}

std::u32string JoinFolderAndName(std::u32string_view folder,
                                 std::u32string_view name) {
  std::u32string path(folder);
  if (!path.empty() && path.back() != kSeparator) path += kSeparator;
  return path + std::u32string(name);
}

std::u32string ProposedSaveName(std::u32string_view input,
                                const OutputNaming& naming) {
  if (naming.new_lrc_suffix) return NewLrcBeside(input);
  if (naming.save_name_drops_dot) {
    // Dropping four characters removes the dot too, so the dot is written back: "song.lrc" gives
    // "song.smi".
    return input.size() < 4 ? U"" : DropLast(input, 4) + U".smi";
  }
  return input.size() < 3 ? U"" : DropLast(input, 3) + naming.extension;
}

std::u32string NewLrcBeside(std::u32string_view input) {
  return input.size() < 4 ? U"" : DropLast(input, 4) + U"-new.lrc";
}

}  // namespace corvane
