#ifndef CORVANE_TESTS_FUZZ_FUZZ_INPUT_H_
#define CORVANE_TESTS_FUZZ_FUZZ_INPUT_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "convert/conversion.h"

namespace corvane::fuzz {

// One fuzz input written as a file, with an output path beside it and a
// private work folder, all inside a folder that lasts the whole process.
// Conversions take paths, so a reader is fuzzed through the same files a
// user would give it.
class FuzzInput {
 public:
  // input_name: the input's file name, such as "in.lrc".
  FuzzInput(const uint8_t* data, size_t size, std::string_view input_name);
  ~FuzzInput();
  FuzzInput(const FuzzInput&) = delete;
  FuzzInput& operator=(const FuzzInput&) = delete;

  // The input and an output file named output_name, as a user types them.
  ConversionPaths Paths(std::string_view output_name) const;
  // The run's own work folder, emptied after the input.
  const std::filesystem::path& work_folder() const { return work_folder_; }

 private:
  std::filesystem::path input_;
  std::filesystem::path work_folder_;
};

}  // namespace corvane::fuzz

#endif  // CORVANE_TESTS_FUZZ_FUZZ_INPUT_H_
