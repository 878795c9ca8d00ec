#ifndef CORVANE_BENCHMARKS_BENCH_FILES_H_
#define CORVANE_BENCHMARKS_BENCH_FILES_H_

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace corvane::bench {

// A fresh temporary folder for a benchmark's inputs and outputs, removed
// with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX")
            .string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// "[mm:ss.xx]" for a time in hundredths of a second.
inline std::string LrcTag(int hundredths) {
  char tag[32];
  std::snprintf(tag, sizeof(tag), "[%02d:%02d.%02d]", hundredths / 6000 % 100,
                hundredths / 100 % 60, hundredths % 100);
  return tag;
}

// A lyric line's text, mixing Latin and Chinese characters.
inline std::string LyricText(int line) {
  return "Line " + std::to_string(line) + " \xE6\xAD\x8C\xE8\xAF\x8D words";
}

}  // namespace corvane::bench

#endif  // CORVANE_BENCHMARKS_BENCH_FILES_H_
