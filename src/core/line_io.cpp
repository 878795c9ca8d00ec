#include "core/line_io.h"

#include <bit>
#include <iterator>
#include <memory>
#include <vector>

#include "core/errors.h"

namespace corvane {
namespace {

// A byte-order mark and the encoding it names.
struct Signature {
  std::string_view bytes;
  const TextCodec& (*codec)();
};

const TextCodec& Utf8() {
  static const std::unique_ptr<TextCodec> codec = MakeUtf8Codec();
  return *codec;
}
const TextCodec& Utf16Le() {
  static const std::unique_ptr<TextCodec> codec =
      MakeUtf16Codec(std::endian::little);
  return *codec;
}
const TextCodec& Utf16Be() {
  static const std::unique_ptr<TextCodec> codec =
      MakeUtf16Codec(std::endian::big);
  return *codec;
}

constexpr Signature kSignatures[] = {
    {"\xEF\xBB\xBF", Utf8},
    {"\xFF\xFE", Utf16Le},
    {"\xFE\xFF", Utf16Be},
};

// A user's text: its mark's encoding, or the one the user chose.
std::u32string DecodeUserText(std::string_view bytes) {
  for (const Signature& signature : kSignatures) {
    if (bytes.starts_with(signature.bytes)) {
      return signature.codec().Decode(bytes.substr(signature.bytes.size()));
    }
  }
  return InputCodec().Decode(bytes);
}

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

LineReader::LineReader(const std::filesystem::path& path)
    : LineReader(DecodeUserText(ReadBytes(path))) {}

LineReader::LineReader(const std::filesystem::path& path,
                       const TextCodec& codec)
    : LineReader(codec.Decode(ReadBytes(path))) {}

LineReader LineReader::WorkFile(const std::filesystem::path& path) {
  return LineReader(path, SystemCodec());
}

LineReader LineReader::FromBytes(std::string_view bytes) {
  return LineReader(DecodeUserText(bytes));
}

LineReader LineReader::FromBytes(std::string_view bytes,
                                 const TextCodec& codec) {
  return LineReader(codec.Decode(bytes));
}

std::u32string LineReader::ReadLine() {
  if (AtEnd()) throw Failure("read past the end of the file");
  size_t end = text_.find_first_of(U"\r\n", position_);
  if (end == std::u32string::npos) end = text_.size();
  std::u32string line = text_.substr(position_, end - position_);
  position_ = end;
  if (position_ < text_.size()) {
    const bool cr = text_[position_] == U'\r';
    ++position_;
    if (cr && position_ < text_.size() && text_[position_] == U'\n') {
      ++position_;
    }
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
  return ReadAllLines(LineReader(path));
}

std::vector<std::u32string> ReadAllLines(LineReader reader) {
  std::vector<std::u32string> lines;
  while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
  return lines;
}

}  // namespace corvane
