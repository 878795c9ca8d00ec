#ifndef CORVANE_CORE_LINE_IO_H_
#define CORVANE_CORE_LINE_IO_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_handle.h"
#include "core/text_codec.h"

namespace corvane {

// Reads a text file line by line. A line ends at CR LF, at CR or at a lone
// LF; a last line without an end is still a line; an empty file has no
// lines. A file in an ASCII-based code page is read and decoded as its
// lines are taken, so a work file far larger than memory reads back; one in
// UTF-16 or UTF-32 is decoded whole when it is opened.
class LineReader {
 public:
  // A user's file: a UTF-8, UTF-16LE or UTF-16BE byte-order mark at the very
  // start names its encoding and is not text; without one the file is read
  // in InputCodec(). Throws Failure when the file cannot be opened or read,
  // or when it is not a regular file (a folder, a FIFO, a socket, a device).
  explicit LineReader(const std::filesystem::path& path);
  // A file in a known code page, byte for byte: no mark is looked for.
  LineReader(const std::filesystem::path& path, const TextCodec& codec);
  // A work file Corvane wrote itself: read back in SystemCodec(), the code
  // page it was written in, whatever the user chose for their files.
  static LineReader WorkFile(const std::filesystem::path& path);
  // Text already in memory, by the same rules as the two constructors.
  static LineReader FromBytes(std::string_view bytes);
  static LineReader FromBytes(std::string_view bytes, const TextCodec& codec);

  bool AtEnd() const {
    return codec_ ? position_ >= bytes_.size() && !file_
                  : position_ >= text_.size();
  }
  // Throws Failure past the last line.
  std::u32string ReadLine();

 private:
  LineReader(FileHandle file, std::string bytes, const TextCodec& codec,
             bool look_for_mark);
  // Appends the next part of the file to bytes_, dropping the lines already
  // taken; closes file_ at the file's end.
  void ReadMore();
  // Where the current line ends in bytes_: its CR or LF, or the file's end.
  size_t FindLineEnd();
  std::u32string ReadDecodedLine();

  FileHandle file_;      // open until the file's end has been read
  std::string bytes_;    // undecoded text
  std::u32string text_;  // the whole text, when it is decoded at once
  size_t position_ = 0;  // in bytes_, or in text_
  const TextCodec* codec_ = nullptr;  // null when text_ holds the text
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

// Every line of a user's file, or of a reader, by LineReader's rules.
std::vector<std::u32string> ReadAllLines(const std::filesystem::path& path);
std::vector<std::u32string> ReadAllLines(LineReader reader);

}  // namespace corvane

#endif  // CORVANE_CORE_LINE_IO_H_
