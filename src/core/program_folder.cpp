#include "core/program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace corvane {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path exe =
      std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path(error);
  return exe.parent_path();
}

std::filesystem::path ProgramFolder() {
  std::filesystem::path exe_folder = ExecutableFolder();
  if (access(exe_folder.c_str(), W_OK) == 0) return exe_folder;

  std::filesystem::path data_home;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    data_home = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    data_home = std::filesystem::path(home) / ".local/share";
  } else {
    data_home = std::filesystem::temp_directory_path();
  }
  std::filesystem::path folder = data_home / "Corvane";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return folder;
}

}  // namespace corvane
