/*
 * Finds the help folder by testing three candidates in order and returning the first holding the
 * index page as a regular file.
 */
#include "core/help_folder.h"

#include <system_error>

namespace corvane {

std::optional<std::filesystem::path> FindHelpFolder(
    const std::filesystem::path& program_folder,
    const std::filesystem::path& executable_folder) {
  const std::filesystem::path candidates[] = {
      program_folder / "help",
      executable_folder / "help",
      (executable_folder / ".." / "share" / "corvane" / "help")
          .lexically_normal(),
  };
  for (const std::filesystem::path& folder : candidates) {
    // The error code keeps an unreadable candidate from throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / kHelpIndexPage, error)) {
      return folder;
    }
  }
  return std::nullopt;
}

}  // namespace corvane
