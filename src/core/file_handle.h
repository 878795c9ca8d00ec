#ifndef CORVANE_CORE_FILE_HANDLE_H_
#define CORVANE_CORE_FILE_HANDLE_H_

#include <unistd.h>

#include <utility>

namespace corvane {

// An open POSIX file descriptor, closed when the handle goes.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~FileHandle() { Close(); }

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // False when the system reports an error on closing (a write that could not
  // be stored shows up here on some file systems).
  bool Close() {
    if (fd_ < 0) return true;
    return ::close(std::exchange(fd_, -1)) == 0;
  }

 private:
  int fd_ = -1;
};

}  // namespace corvane

#endif  // CORVANE_CORE_FILE_HANDLE_H_
