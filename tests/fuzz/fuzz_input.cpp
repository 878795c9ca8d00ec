/*
 * Writes each fuzz input into a temporary folder made once per process, next to a "work" subfolder
 * that is created for the input and removed with its FuzzInput. The folder and the last input stay
 * until exit.
 */
#include "fuzz/fuzz_input.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "core/text_codec.h"

namespace corvane::fuzz {
namespace {

// Removed at exit with what the last input left in it.
class ProcessFolder {
 public:
  // mkdtemp fills in XXXXXX in place, so pattern becomes the created folder's path.
  ProcessFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvane-fuzz-XXXXXX")
            .string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot create a folder for the fuzz inputs");
    }
    path_ = pattern;
  }
  ~ProcessFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A function-local static, made on first use and destroyed at exit.
const std::filesystem::path& Folder() {
  static const ProcessFolder folder;
  return folder.path();
}

}  // namespace

FuzzInput::FuzzInput(const uint8_t* data, size_t size,
                     std::string_view input_name)
    : input_(Folder() / input_name), work_folder_(Folder() / "work") {
  std::ofstream file(input_, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data),
             static_cast<std::streamsize>(size));
  std::filesystem::create_directory(work_folder_);
}

FuzzInput::~FuzzInput() {
  std::error_code ignored;
  std::filesystem::remove_all(work_folder_, ignored);
}

// The output sits beside the input, not in the work folder.
ConversionPaths FuzzInput::Paths(std::string_view output_name) const {
  return {FromUtf8(input_.string()),
          FromUtf8((input_.parent_path() / output_name).string())};
}

}  // namespace corvane::fuzz
