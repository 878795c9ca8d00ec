#include "core/program_folder.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace corvane {
namespace {

bool Writable(const std::filesystem::path& folder) {
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

// An installed executable (bin/ beside share/corvane) shares its folder with
// every other program, even when the user running it (root, or a prefix in
// the home folder) may write there: settings and work files never go there.
bool IsInstalledLayout(const std::filesystem::path& executable_folder) {
  std::error_code ignored;
  return std::filesystem::is_directory(
      executable_folder / ".." / "share" / "corvane", ignored);
}

// Removes a temporary program folder at exit when nothing was kept in it.
struct TemporaryFolderCleanup {
  std::filesystem::path folder;
  ~TemporaryFolderCleanup() {
    if (!folder.empty()) rmdir(folder.c_str());
  }
};

}  // namespace

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path exe =
      std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path(error);
  return exe.parent_path();
}

std::filesystem::path PerUserDataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local/share";
  }
  return {};
}

ProgramFolderChoice ChooseProgramFolder(
    const std::filesystem::path& executable_folder,
    const std::filesystem::path& data_home) {
  if (Writable(executable_folder) && !IsInstalledLayout(executable_folder)) {
    return {executable_folder};
  }
  if (!data_home.empty()) {
    const std::filesystem::path folder = data_home / "Corvane";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (Writable(folder)) return {folder};
  }
  std::error_code error;
  const std::filesystem::path temp =
      std::filesystem::temp_directory_path(error);
  if (!error) {
    std::string pattern = (temp / "corvane-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) return {pattern, true};
  }
  return {executable_folder};
}

std::filesystem::path ProgramFolder() {
  static const ProgramFolderChoice choice =
      ChooseProgramFolder(ExecutableFolder(), PerUserDataHome());
  static const TemporaryFolderCleanup cleanup{
      choice.temporary ? choice.folder : std::filesystem::path()};
  return choice.folder;
}

}  // namespace corvane
