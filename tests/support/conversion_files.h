#ifndef CORVANE_TESTS_SUPPORT_CONVERSION_FILES_H_
#define CORVANE_TESTS_SUPPORT_CONVERSION_FILES_H_

#include <filesystem>
#include <string>
#include <string_view>

#include "core/text_codec.h"
#include "support/temp_folder.h"

namespace corvane::testing {

// A temporary folder that holds a conversion's input, output and work files,
// with paths as the user types them.
class ConversionFiles {
 public:
  const std::filesystem::path& folder() const { return folder_.path(); }
  std::u32string Path(std::string_view name) const {
    return FromUtf8((folder_ / name).string());
  }
  void Write(std::string_view name, std::string_view bytes) const {
    WriteBytes(folder_ / name, bytes);
  }
  std::string Read(std::string_view name) const {
    return ReadBytes(folder_ / name);
  }
  bool Exists(std::string_view name) const {
    return std::filesystem::exists(folder_ / name);
  }

 private:
  TempFolder folder_;
};

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_CONVERSION_FILES_H_
