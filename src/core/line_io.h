#ifndef CORVANE_CORE_LINE_IO_H_
#define CORVANE_CORE_LINE_IO_H_

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_codec.h"

namespace corvane {

// Reads a text file line by line. A line ends at CR LF, at CR or at a lone
// LF; a last line without an end is still a line; an empty file has no
// lines. The whole file is decoded when it is opened.
class LineReader {
 public:
  // A user's file: a UTF-8, UTF-16LE or UTF-16BE byte-order mark at the very
  // start names its encoding and is not text; without one the file is read
  // in InputCodec(). Throws Failure when the file cannot be opened or read.
  explicit LineReader(const std::filesystem::path& path);
  // A file in a known code page, byte for byte: no mark is looked for.
  LineReader(const std::filesystem::path& path, const TextCodec& codec);
  // A work file Corvane wrote itself: read back in SystemCodec(), the code
  // page it was written in, whatever the user chose for their files.
  static LineReader WorkFile(const std::filesystem::path& path);
  // Text already in memory, by the same rules as the two constructors.
  static LineReader FromBytes(std::string_view bytes);
  static LineReader FromBytes(std::string_view bytes, const TextCodec& codec);

  bool AtEnd() const { return position_ >= text_.size(); }
  // Throws Failure past the last line.
  std::u32string ReadLine();

 private:
  explicit LineReader(std::u32string text) : text_(std::move(text)) {}

  std::u32string text_;
  size_t position_ = 0;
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

// Every line of a user's file, or of a reader, by LineReader's rules.
std::vector<std::u32string> ReadAllLines(const std::filesystem::path& path);
std::vector<std::u32string> ReadAllLines(LineReader reader);

}  // namespace corvane

#endif  // CORVANE_CORE_LINE_IO_H_
