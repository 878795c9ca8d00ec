#ifndef CORVANE_TESTS_FUZZ_FUZZ_FILES_H_
#define CORVANE_TESTS_FUZZ_FUZZ_FILES_H_

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "convert/conversion.h"
#include "core/text_codec.h"

namespace corvane::fuzz {

// One private folder for a fuzzing run's inputs, outputs and work files,
// removed when the run exits.
class FuzzFiles {
 public:
  static const FuzzFiles& Get() {
    static const FuzzFiles files;
    return files;
  }

  const std::filesystem::path& folder() const { return folder_; }
  // Empties the folder first: rewriting files in place makes ext4 flush
  // each one on close, which slows a run down a hundredfold.
  void WriteInput(std::string_view name, const std::string& bytes) const {
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      std::filesystem::remove_all(entry.path());
    }
    std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc) << bytes;
  }
  ConversionPaths Paths(std::string_view input, std::string_view output) const {
    return {FromUtf8((folder_ / input).string()),
            FromUtf8((folder_ / output).string())};
  }

 private:
  FuzzFiles() {
    std::string name =
        (std::filesystem::temp_directory_path() / "corvane-fuzz-XXXXXX")
            .string();
    if (mkdtemp(name.data()) == nullptr) std::abort();
    folder_ = name;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Get().folder(), ignored);
    });
  }

  std::filesystem::path folder_;
};

// A conversion handed any bytes may fail, but never refuse (its paths are
// right) nor end without its message.
inline void ExpectDoneOrFailed(const Outcome& outcome) {
  if (outcome.kind == Outcome::Kind::kRefused || outcome.message.empty()) {
    std::abort();
  }
}

}  // namespace corvane::fuzz

#endif  // CORVANE_TESTS_FUZZ_FUZZ_FILES_H_
