#ifndef CORVANE_CORE_OUTPUT_NAMING_H_
#define CORVANE_CORE_OUTPUT_NAMING_H_

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// How a converter window names its output after its input.
struct OutputNaming {
  // "srt", "ssa", "smi", "ksc", "txt" or "lrc": replaces the input's
  // three-letter extension.
  std::u32string extension;
  // LRC Arrange and LRC 2-to-1 write "song-new.lrc" beside "song.lrc" (and
  // "song.lrc" in a user-defined folder).
  bool new_lrc_suffix = false;
  // LRC to SMI proposes its save name from the input without its last four
  // characters, followed by ".smi".
  bool save_name_drops_dot = false;
};

// The output path for an input path, or nullopt when the input does not yet
// end in a dot and three characters (the output then keeps its text).
// user_folder is the options' output folder text, joined to the name by
// JoinFolderAndName; nullopt means beside the input.
std::optional<std::u32string> DeriveOutputPath(
    std::u32string_view input, const OutputNaming& naming,
    const std::optional<std::u32string>& user_folder);

// A folder as the user typed it, followed by a file name: one separator
// goes between them unless the folder already ends with one. An empty
// folder leaves the name alone.
std::u32string JoinFolderAndName(std::u32string_view folder,
                                 std::u32string_view name);

// The name the save dialog proposes, made from the input path; empty when
// the input is too short to make one.
std::u32string ProposedSaveName(std::u32string_view input,
                                const OutputNaming& naming);

// The input path without its extension, followed by "-new.lrc": what LRC
// 2-to-1 proposes after its input is browsed, wherever outputs go.
std::u32string NewLrcBeside(std::u32string_view input);

}  // namespace corvane

#endif  // CORVANE_CORE_OUTPUT_NAMING_H_
