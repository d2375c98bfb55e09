// Owned POSIX file descriptor and whole reads at a file position (device link layer internals).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace device_link {

class FileDescriptor {
 public:
  // Opens read-only and non-blocking, so a named pipe given as a file does not hang the caller.
  explicit FileDescriptor(const std::filesystem::path& path);
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  int get() const { return fd_; }

  // Fills all of `bytes` from `offset` on; false on an error or when the file ends first.
  bool readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const;

 private:
  int fd_;
};

}  // namespace device_link
