#ifndef CORVANE_CORE_LINE_IO_H_
#define CORVANE_CORE_LINE_IO_H_

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_codec.h"

namespace corvane {

// Reads a text file line by line. A line ends at CR or at CR LF; a lone LF
// stays in the line; a last line without an end is still a line; an empty
// file has no lines. When the code page is UTF-8, a byte-order mark at the
// very start is the code page's signature and is skipped.
class LineReader {
 public:
  // Throws Failure when the file cannot be opened or read.
  explicit LineReader(const std::filesystem::path& path,
                      const TextCodec& codec = SystemCodec());
  // Reads lines out of text already in memory (same rules).
  static LineReader FromBytes(std::string bytes,
                              const TextCodec& codec = SystemCodec());

  bool AtEnd() const { return position_ >= bytes_.size(); }
  // Throws Failure past the last line.
  std::u32string ReadLine();

 private:
  LineReader(std::string bytes, const TextCodec& codec);

  std::string bytes_;
  size_t position_ = 0;
  const TextCodec* codec_;
};

// Creates or replaces a text file and writes lines that each end with CR LF,
// the last one too. No byte-order mark is written.
class LineWriter {
 public:
  enum class Mode {
    kDirect,
    // Writes beside the file and replaces it only when Close succeeds, so a
    // file rewritten in place is never lost half-way.
    kReplaceOnClose,
  };

  // Throws Failure when the file cannot be created.
  explicit LineWriter(const std::filesystem::path& path,
                      const TextCodec& codec = SystemCodec(),
                      Mode mode = Mode::kDirect);
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;
  void WriteLine(std::u32string_view line);
  // The code page the lines are written in.
  const TextCodec& codec() const { return *codec_; }
  // Throws Failure when what was written cannot be stored. The destructor
  // closes silently (dropping an unfinished replacement); call Close to
  // learn about errors.
  void Close();

 private:
  std::filesystem::path target_;
  std::filesystem::path written_;  // target_, or the replacement beside it
  std::ofstream file_;
  const TextCodec* codec_;
  bool replaced_ = false;
};

// The output of a conversion that may be asked to write over its own input
// (read whole and closed by then): replaced only once complete.
LineWriter OpenOutputOverInput(const std::filesystem::path& input,
                               const std::filesystem::path& output);

// Every line of a file, by LineReader's rules.
std::vector<std::u32string> ReadAllLines(const std::filesystem::path& path);

}  // namespace corvane

#endif  // CORVANE_CORE_LINE_IO_H_
