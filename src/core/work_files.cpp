#include "core/work_files.h"

#include <stdlib.h>

#include <string>

#include "core/errors.h"

namespace corvane {
namespace {

// Nothing can be created below a character device.
constexpr std::string_view kUnusableFolder = "/dev/null/corvane-run";

}  // namespace

std::filesystem::path WorkFilePath(const std::filesystem::path& work_folder,
                                   std::string_view name) {
  return work_folder / name;
}

void DeleteWorkFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::remove(path, error) || error) {
    throw Failure("cannot delete " + path.string());
  }
}

RunFolder::RunFolder(const std::filesystem::path& program_folder) {
  // mkdtemp picks a name nobody holds and makes the folder with mode 0700.
  std::string pattern = (program_folder / "corvane-run-XXXXXX").string();
  made_ = ::mkdtemp(pattern.data()) != nullptr;
  path_ = made_ ? std::filesystem::path(pattern)
                : std::filesystem::path(kUnusableFolder);
}

RunFolder::~RunFolder() {
  if (!made_) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace corvane
