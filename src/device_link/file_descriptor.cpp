/*
 * Owns a read-only, non-blocking POSIX descriptor, closed on destruction, and reads whole spans at
 * a file position.
 */
#include "file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace device_link {

FileDescriptor::FileDescriptor(const std::filesystem::path& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileDescriptor::readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const {
  // The kernel may hand a large read over in parts.
  std::size_t done = 0;
  // pread leaves the file offset alone and EINTR is retried. Example: 10 bytes at offset 4 of an
  // 8-byte file read 4, then 0, so the call gives false; an empty span gives true.
  while (done < bytes.size()) {
    const ssize_t n =
        ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace device_link
