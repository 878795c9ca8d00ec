#include "core/work_files.h"

#include "core/errors.h"

namespace corvane {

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

}  // namespace corvane
