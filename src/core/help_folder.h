#ifndef CORVANE_CORE_HELP_FOLDER_H_
#define CORVANE_CORE_HELP_FOLDER_H_

#include <filesystem>
#include <optional>

namespace corvane {

// The page that opens the HTML help.
inline constexpr char kHelpIndexPage[] = "index.html";

// The folder that holds the HTML help pages: the first of "help" in the
// program folder, "help" beside the executable (a build tree) and
// "../share/corvane/help" from the executable's folder (an installed program)
// that contains kHelpIndexPage; nothing when none does.
std::optional<std::filesystem::path> FindHelpFolder(
    const std::filesystem::path& program_folder,
    const std::filesystem::path& executable_folder);

}  // namespace corvane

#endif  // CORVANE_CORE_HELP_FOLDER_H_
