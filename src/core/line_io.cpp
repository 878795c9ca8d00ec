#include "core/line_io.h"

#include <iterator>
#include <vector>

#include "core/errors.h"

namespace corvane {
namespace {

constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Failure("cannot open " + path.string());
  std::string bytes((std::istreambuf_iterator<char>(file)),
                    std::istreambuf_iterator<char>());
  if (file.bad()) throw Failure("cannot read " + path.string());
  return bytes;
}

// Whether two paths name the same existing file.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace

LineReader::LineReader(const std::filesystem::path& path,
                       const TextCodec& codec)
    : LineReader(ReadBytes(path), codec) {}

LineReader LineReader::FromBytes(std::string bytes, const TextCodec& codec) {
  return LineReader(std::move(bytes), codec);
}

LineReader::LineReader(std::string bytes, const TextCodec& codec)
    : bytes_(std::move(bytes)), codec_(&codec) {
  if (codec.IsUtf8() && bytes_.starts_with(kUtf8Signature)) {
    position_ = kUtf8Signature.size();
  }
}

std::u32string LineReader::ReadLine() {
  if (AtEnd()) throw Failure("read past the end of the file");
  size_t end = bytes_.find('\r', position_);
  if (end == std::string::npos) end = bytes_.size();
  std::u32string line = codec_->Decode(
      std::string_view(bytes_).substr(position_, end - position_));
  position_ = end;
  if (position_ < bytes_.size()) {
    ++position_;  // the CR
    if (position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
  }
  return line;
}

LineWriter::LineWriter(const std::filesystem::path& path,
                       const TextCodec& codec, Mode mode)
    : target_(path),
      written_(mode == Mode::kDirect
                   ? path
                   : std::filesystem::path(path) += ".corvane-new"),
      file_(written_, std::ios::binary | std::ios::trunc),
      codec_(&codec) {
  if (!file_) throw Failure("cannot create " + written_.string());
}

LineWriter::~LineWriter() {
  if (written_ != target_ && !replaced_) {
    file_.close();
    std::error_code ignored;
    std::filesystem::remove(written_, ignored);
  }
}

void LineWriter::WriteLine(std::u32string_view line) {
  file_ << codec_->Encode(line) << "\r\n";
  if (!file_) throw Failure("cannot write");
}

void LineWriter::Close() {
  file_.close();
  if (file_.fail()) throw Failure("cannot finish writing");
  if (written_ != target_) {
    std::error_code error;
    std::filesystem::rename(written_, target_, error);
    if (error) throw Failure("cannot replace " + target_.string());
    replaced_ = true;
  }
}

LineWriter OpenOutputOverInput(const std::filesystem::path& input,
                               const std::filesystem::path& output) {
  return LineWriter(output, SystemCodec(),
                    SameFile(input, output) ? LineWriter::Mode::kReplaceOnClose
                                            : LineWriter::Mode::kDirect);
}

std::vector<std::u32string> ReadAllLines(const std::filesystem::path& path) {
  LineReader reader(path);
  std::vector<std::u32string> lines;
  while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
  return lines;
}

}  // namespace corvane
