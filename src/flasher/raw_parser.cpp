/*
 * Reads or writes a whole image as plain bytes, either on a named file or, for the path "-", on
 * the standard input or output taken from the given streams. open closes any earlier descriptor,
 * records the direction and, for a file read, takes the size from stat. read and write refuse the
 * other direction and loop until the request is met or the data ends. Only descriptors the object
 * opened itself are closed, by close or by the destructor.
 */
#include "flasher/image_parser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace flasher {
namespace {

class RawParser final : public image_parser {
 public:
  explicit RawParser(StdStreams streams) : streams_(streams) {}
  ~RawParser() override { close(); }

  const char* name() const override { return "Raw BINARY"; }

  parser_err open(const char* path, bool write) override {
    close();
    writing_ = write;
    size_ = 0;
    // Only the exact text "-" stands for standard input or output.
    if (std::strcmp(path, "-") == 0) {
      fd_ = write ? streams_.out : streams_.in;
      standard_ = true;
      return PARSER_OK;
    }
    standard_ = false;
    if (write) {
      fd_ = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } else {
      struct stat st {};
      if (::stat(path, &st) != 0) return PARSER_BAD_FILE;
      // The size comes from stat before the open, so it reflects the file at that moment. Standard
      // input keeps size 0.
      size_ = static_cast<std::uint64_t>(st.st_size);
      fd_ = ::open(path, O_RDONLY | O_CLOEXEC);
    }
    return fd_ < 0 ? PARSER_SYSTEM_ERROR : PARSER_OK;
  }

  // Standard input and output belong to the process and stay open.
  parser_err close() override {
    if (fd_ >= 0 && !standard_) ::close(fd_);
    fd_ = -1;
    return PARSER_OK;
  }

  // The size is clamped to 32 bits, so a 5 GiB file reports 4294967295.
  std::uint32_t size() const override {
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(size_, std::numeric_limits<std::uint32_t>::max()));
  }

  // A short final chunk gives the bytes that were there; only a failed read is an error.
  parser_err read(std::uint8_t* buffer, std::uint32_t& length) override {
    if (writing_) return PARSER_NOT_READABLE;
    if (fd_ < 0) return PARSER_SYSTEM_ERROR;
    std::uint32_t got = 0;
    while (got < length) {
      const ssize_t n = ::read(fd_, buffer + got, length - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return PARSER_SYSTEM_ERROR;
      // End of file stops the loop early, and length then reports the shorter count.
      if (n == 0) break;
      got += static_cast<std::uint32_t>(n);
    }
    length = got;
    return PARSER_OK;
  }

  parser_err write(const std::uint8_t* buffer, std::uint32_t length) override {
    if (!writing_) return PARSER_NOT_WRITABLE;
    if (fd_ < 0) return PARSER_SYSTEM_ERROR;
    std::uint32_t done = 0;
    while (done < length) {
      const ssize_t n = ::write(fd_, buffer + done, length - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return PARSER_SYSTEM_ERROR;
      done += static_cast<std::uint32_t>(n);
      // While writing, size counts the bytes written so far.
      size_ += static_cast<std::uint64_t>(n);
    }
    return PARSER_OK;
  }

 private:
  StdStreams streams_;
  int fd_ = -1;
  bool standard_ = false;
  bool writing_ = false;
  std::uint64_t size_ = 0;
};

}  // namespace

std::unique_ptr<image_parser> raw_create(StdStreams streams) {
  return std::make_unique<RawParser>(streams);
}

}  // namespace flasher
