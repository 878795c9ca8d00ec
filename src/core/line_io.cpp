#include "core/line_io.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <memory>
#include <random>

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
constexpr size_t kLongestSignature = 3;

// Whether lines can be found in the bytes before they are decoded: CR and LF
// are single bytes that no other character contains, as in every ASCII-based
// code page (UTF-8, GBK, GB18030, Big5...); not in UTF-16 or UTF-32.
bool SplitsOnBytes(const TextCodec& codec) {
  return codec.Encode(U"\r\n") == "\r\n";
}
constexpr size_t kReadSize = 64 * 1024;
constexpr size_t kWriteSize = 64 * 1024;
// As the kernel's own limit on following links in one path.
constexpr int kMaxLinkHops = 40;

// O_NONBLOCK keeps a FIFO without a writer from blocking the open; the file
// is refused right after unless it is a regular file.
FileHandle OpenRegularFile(const std::filesystem::path& path) {
  FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file) throw Failure("cannot open " + path.string());
  struct stat status;
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    throw Failure("not a regular file: " + path.string());
  }
  return file;
}

// The file a path names once every symbolic link at its end is followed; it
// need not exist (a dangling link names the file it would create).
std::filesystem::path FollowLinks(std::filesystem::path path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(
            std::filesystem::symlink_status(path, error))) {
      return path;
    }
    const std::filesystem::path link =
        std::filesystem::read_symlink(path, error);
    if (error) throw Failure("cannot read the link " + path.string());
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  throw Failure("too many symbolic links: " + path.string());
}

// A new file in the target's folder under a name nobody else holds, created
// with the usual permissions (the umask and the folder's default ACL apply).
FileHandle CreateBeside(const std::filesystem::path& target,
                        std::filesystem::path& created) {
  static thread_local std::mt19937_64 random(std::random_device{}());
  // A hidden name that still tells whose it is, short enough for any file
  // system's name limit.
  const std::string name = target.filename().string().substr(0, 200);
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof(suffix), ".corvane-%08llx",
                  static_cast<unsigned long long>(random() & 0xFFFFFFFF));
    created = target.parent_path() / ("." + name + suffix);
    FileHandle file(
        ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file) return file;
    if (errno != EEXIST) break;
  }
  throw Failure("cannot create a file beside " + target.string());
}

}  // namespace

LineReader::LineReader(const std::filesystem::path& path)
    : LineReader(OpenRegularFile(path), std::string(), InputCodec(), true) {}

LineReader::LineReader(const std::filesystem::path& path,
                       const TextCodec& codec)
    : LineReader(OpenRegularFile(path), std::string(), codec, false) {}

LineReader LineReader::WorkFile(const std::filesystem::path& path) {
  return LineReader(path, SystemCodec());
}

LineReader LineReader::FromBytes(std::string_view bytes) {
  return LineReader(FileHandle(), std::string(bytes), InputCodec(), true);
}

LineReader LineReader::FromBytes(std::string_view bytes,
                                 const TextCodec& codec) {
  return LineReader(FileHandle(), std::string(bytes), codec, false);
}

LineReader::LineReader(FileHandle file, std::string bytes,
                       const TextCodec& codec, bool look_for_mark)
    : file_(std::move(file)), bytes_(std::move(bytes)), codec_(&codec) {
  if (look_for_mark) {
    while (file_ && bytes_.size() < kLongestSignature) ReadMore();
    for (const Signature& signature : kSignatures) {
      if (bytes_.starts_with(signature.bytes)) {
        codec_ = &signature.codec();
        position_ = signature.bytes.size();
        break;
      }
    }
  }
  if (!SplitsOnBytes(*codec_)) {
    while (file_) ReadMore();
    text_ = codec_->Decode(std::string_view(bytes_).substr(position_));
    bytes_.clear();
    position_ = 0;
    codec_ = nullptr;
    return;
  }
  while (file_ && position_ >= bytes_.size()) ReadMore();
}

void LineReader::ReadMore() {
  bytes_.erase(0, position_);
  position_ = 0;
  // Growing with the line keeps a very long line linear to read.
  const size_t wanted = std::max(kReadSize, bytes_.size());
  const size_t old_size = bytes_.size();
  bytes_.resize(old_size + wanted);
  ssize_t got;
  do {
    got = ::read(file_.get(), bytes_.data() + old_size, wanted);
  } while (got < 0 && errno == EINTR);
  if (got < 0) throw Failure("cannot read");
  bytes_.resize(old_size + static_cast<size_t>(got));
  if (got == 0) file_.Close();
}

namespace {

// find_first_of with a set calls memchr once per byte; a plain scan is
// several times faster on long runs of text.
size_t FindCrOrLf(std::string_view bytes, size_t from) {
  for (size_t i = from; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') return i;
  }
  return std::string_view::npos;
}

}  // namespace

size_t LineReader::FindLineEnd() {
  size_t searched = position_;
  for (;;) {
    const size_t end = FindCrOrLf(bytes_, searched);
    // A CR as the last byte read may be the first half of a CR LF.
    const bool found = end != std::string::npos;
    const bool maybe_cr_lf =
        found && end + 1 == bytes_.size() && bytes_[end] == '\r';
    if (found && (!maybe_cr_lf || !file_)) return end;
    if (!file_) return bytes_.size();
    searched = (end == std::string::npos ? bytes_.size() : end) - position_;
    ReadMore();
  }
}

std::u32string LineReader::ReadLine() {
  if (AtEnd()) throw Failure("read past the end of the file");
  if (!codec_) return ReadDecodedLine();
  const size_t end = FindLineEnd();
  std::u32string line = codec_->Decode(
      std::string_view(bytes_).substr(position_, end - position_));
  position_ = end;
  if (position_ < bytes_.size()) {
    const bool cr = bytes_[position_] == '\r';
    ++position_;
    if (cr && position_ < bytes_.size() && bytes_[position_] == '\n') {
      ++position_;
    }
  }
  while (file_ && position_ >= bytes_.size()) ReadMore();
  return line;
}

std::u32string LineReader::ReadDecodedLine() {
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
                       const TextCodec& codec)
    : target_(FollowLinks(path)), codec_(&codec) {
  struct stat existing;
  const bool replacing = ::stat(target_.c_str(), &existing) == 0;
  if (replacing) {
    if (!S_ISREG(existing.st_mode)) {
      throw Failure("not a regular file: " + target_.string());
    }
    // A file the user has made read-only stays protected.
    if (::access(target_.c_str(), W_OK) != 0) {
      throw Failure("cannot write " + target_.string());
    }
  }
  file_ = CreateBeside(target_, written_);
  if (replacing && ::fchmod(file_.get(), existing.st_mode & 07777) != 0) {
    throw Failure("cannot keep the permissions of " + target_.string());
  }
}

LineWriter::~LineWriter() {
  if (written_.empty()) return;
  file_.Close();
  ::unlink(written_.c_str());
}

void LineWriter::WriteLine(std::u32string_view line) {
  codec_->EncodeTo(line, buffer_);
  buffer_ += "\r\n";
  if (buffer_.size() >= kWriteSize) Flush();
}

void LineWriter::Flush() {
  size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t wrote =
        ::write(file_.get(), buffer_.data() + done, buffer_.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      throw Failure("cannot write " + target_.string());
    }
    done += static_cast<size_t>(wrote);
  }
  buffer_.clear();
}

void LineWriter::Close() {
  if (written_.empty()) return;
  Flush();
  if (!file_.Close()) {
    throw Failure("cannot finish writing " + target_.string());
  }
  if (::rename(written_.c_str(), target_.c_str()) != 0) {
    throw Failure("cannot replace " + target_.string());
  }
  written_.clear();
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
