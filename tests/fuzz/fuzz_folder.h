#ifndef CORVANE_TESTS_FUZZ_FUZZ_FOLDER_H_
#define CORVANE_TESTS_FUZZ_FUZZ_FOLDER_H_

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace corvane::fuzzing {

// A private folder for one fuzzing process: the input file and the work
// files of every run, removed when the process ends.
class FuzzFolder {
 public:
  FuzzFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvane-fuzz-XXXXXX")
            .string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    path_ = pattern;
  }
  ~FuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

  // The bytes as a file of that name in the folder.
  std::filesystem::path Write(const char* name, const uint8_t* data,
                              size_t size) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data),
               static_cast<std::streamsize>(size));
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace corvane::fuzzing

#endif  // CORVANE_TESTS_FUZZ_FUZZ_FOLDER_H_
