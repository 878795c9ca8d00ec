#ifndef CORVANE_CORE_LINE_IO_H_
#define CORVANE_CORE_LINE_IO_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_handle.h"
#include "core/text_codec.h"

namespace corvane {

// Reads a text file line by line. A line ends at CR or at CR LF; a lone LF
// stays in the line; a last line without an end is still a line; an empty
// file has no lines. When the code page is UTF-8, a byte-order mark at the
// very start is the code page's signature and is skipped. The file is read
// as the lines are taken, so only the current line needs to fit in memory.
class LineReader {
 public:
  // Throws Failure when the file cannot be opened or read, or when it is not
  // a regular file (a folder, a FIFO, a socket or a device).
  explicit LineReader(const std::filesystem::path& path,
                      const TextCodec& codec = SystemCodec());
  // Reads lines out of text already in memory (same rules).
  static LineReader FromBytes(std::string bytes,
                              const TextCodec& codec = SystemCodec());

  bool AtEnd() const { return position_ >= bytes_.size() && !file_; }
  // Throws Failure past the last line.
  std::u32string ReadLine();

 private:
  LineReader(FileHandle file, std::string bytes, const TextCodec& codec);
  // Appends the next part of the file to bytes_, dropping the lines already
  // taken; closes file_ at the file's end.
  void ReadMore();
  // Where the current line ends in bytes_: its CR, or the end of the file.
  size_t FindLineEnd();

  FileHandle file_;  // open until the file's end has been read
  std::string bytes_;
  size_t position_ = 0;
  const TextCodec* codec_;
};

// Creates or replaces a text file and writes lines that each end with CR LF,
// the last one too. No byte-order mark is written.
//
// The lines go to a new file beside the target, which replaces the target
// only when Close succeeds: until then, and whenever writing fails, the
// target keeps its old content. A replaced file keeps its permissions; a
// target that is a symbolic link is followed, so the file it points to is
// replaced and the link stays.
class LineWriter {
 public:
  // Throws Failure when the new file cannot be created beside the target, or
  // when the target exists but is not a regular file the user may write.
  explicit LineWriter(const std::filesystem::path& path,
                      const TextCodec& codec = SystemCodec());
  // Without a successful Close, removes the new file; the target stays as
  // it was.
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  // Throws Failure when the line cannot be stored.
  void WriteLine(std::u32string_view line);
  // The code page the lines are written in.
  const TextCodec& codec() const { return *codec_; }
  // Stores every line and puts the new file in the target's place. Throws
  // Failure when that fails; the target is then unchanged.
  void Close();

 private:
  void Flush();

  std::filesystem::path target_;   // with symbolic links followed
  std::filesystem::path written_;  // the new file; empty once it replaced
  FileHandle file_;
  std::string buffer_;
  const TextCodec* codec_;
};

// Every line of a file, by LineReader's rules.
std::vector<std::u32string> ReadAllLines(const std::filesystem::path& path);

}  // namespace corvane

#endif  // CORVANE_CORE_LINE_IO_H_
