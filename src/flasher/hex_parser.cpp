// Intel HEX: every data record lands at its full address (extended segment or linear base plus its
// offset) relative to the image's base, the address of the first extended-address record met
// before any data. Gaps read as 0xFF. Overlapping records, data or address records below the base,
// address records of the wrong length, images larger than the cap and files without an end-of-file
// record are refused.
#include "flasher/chip_table.h"
#include "flasher/image_parser.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <vector>

namespace flasher {
namespace {

enum RecordType : std::uint8_t {
  kData = 0,
  kEndOfFile = 1,
  kExtendedSegment = 2,
  kExtendedLinear = 4,
};

// Buffered characters of a file descriptor.
class CharReader {
 public:
  explicit CharReader(int fd) : fd_(fd) {}
  // A character, -1 at the end of the file, -2 when the read failed.
  int next() {
    if (pos_ == filled_) {
      ssize_t n;
      do {
        n = ::read(fd_, buffer_, sizeof buffer_);
      } while (n < 0 && errno == EINTR);
      if (n < 0) return -2;
      if (n == 0) return -1;
      pos_ = 0;
      filled_ = static_cast<std::size_t>(n);
    }
    return buffer_[pos_++];
  }

 private:
  int fd_;
  unsigned char buffer_[65536];
  std::size_t pos_ = 0;
  std::size_t filled_ = 0;
};

int hexDigit(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class HexParser final : public image_parser {
 public:
  explicit HexParser(std::uint32_t cap) : cap_(cap != 0 ? cap : largest_flash_size()) {}

  const char* name() const override { return "Intel HEX"; }

  parser_err open(const char* path, bool write) override {
    if (write) return PARSER_NOT_WRITABLE;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return PARSER_SYSTEM_ERROR;
    auto reader = std::make_unique<CharReader>(fd);
    const parser_err result = parse(*reader);
    ::close(fd);
    if (result != PARSER_OK) {
      image_.clear();
      base_ = 0;
    }
    return result;
  }

  parser_err close() override {
    image_.clear();
    image_.shrink_to_fit();
    position_ = 0;
    return PARSER_OK;
  }

  std::uint32_t size() const override { return static_cast<std::uint32_t>(image_.size()); }

  parser_err read(std::uint8_t* buffer, std::uint32_t& length) override {
    const std::size_t n = std::min<std::size_t>(length, image_.size() - position_);
    std::copy_n(image_.begin() + static_cast<std::ptrdiff_t>(position_), n, buffer);
    position_ += n;
    length = static_cast<std::uint32_t>(n);
    return PARSER_OK;
  }

  parser_err write(const std::uint8_t*, std::uint32_t) override { return PARSER_NOT_WRITABLE; }

  std::uint32_t base_address() const override { return base_; }

 private:
  // Reads `count` bytes as two hex digits each; -1 on a short read, -2 on a read error, -3 on a
  // character that is not a hex digit.
  int readBytes(CharReader& in, std::uint8_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      const int high = in.next();
      if (high < 0) return high;
      const int low = in.next();
      if (low < 0) return low;
      const int h = hexDigit(high);
      const int l = hexDigit(low);
      if (h < 0 || l < 0) return -3;
      out[i] = static_cast<std::uint8_t>(h << 4 | l);
    }
    return 0;
  }

  parser_err parse(CharReader& in) {
    image_.clear();
    written_.clear();
    position_ = 0;
    base_ = 0;
    std::uint64_t segment = 0;  // base of the current extended segment or linear region
    for (;;) {
      const int c = in.next();
      if (c == -2) return PARSER_SYSTEM_ERROR;
      if (c == -1) return PARSER_BAD_FILE;  // no end-of-file record: a truncated file
      if (c == '\r' || c == '\n') continue;
      if (c != ':') return PARSER_BAD_FILE;

      std::uint8_t record[4 + 255 + 1];  // count, address (2), type, data, checksum
      int r = readBytes(in, record, 4);
      if (r == 0) r = readBytes(in, record + 4, record[0] + 1u);
      if (r == -2) return PARSER_SYSTEM_ERROR;
      if (r != 0) return PARSER_BAD_FILE;
      const std::uint8_t count = record[0];
      std::uint8_t sum = 0;
      for (std::size_t i = 0; i < 4u + count + 1u; ++i)
        sum = static_cast<std::uint8_t>(sum + record[i]);
      if (sum != 0) return PARSER_BAD_FILE;
      const std::uint32_t offset = std::uint32_t{record[1]} << 8 | record[2];
      const std::uint8_t* data = record + 4;

      switch (record[3]) {
        case kData: {
          if (count == 0) break;
          const std::uint64_t address = segment + offset;
          if (address < base_) return PARSER_BAD_FILE;
          if (!place(address - base_, data, count)) return PARSER_BAD_FILE;
          break;
        }
        case kEndOfFile:
          return PARSER_OK;
        case kExtendedSegment:
        case kExtendedLinear: {
          if (count != 2) return PARSER_BAD_FILE;
          const std::uint64_t value = std::uint64_t{data[0]} << 8 | data[1];
          const std::uint64_t address = record[3] == kExtendedLinear ? value << 16 : value << 4;
          if (base_ == 0 && image_.empty()) {
            base_ = static_cast<std::uint32_t>(address);
          } else if (address < base_) {
            return PARSER_BAD_FILE;
          }
          segment = address;
          break;
        }
        default:
          break;  // start addresses and other records carry nothing for the image
      }
    }
  }

  // Puts `count` bytes at `offset` from the base, growing the image with 0xFF.
  bool place(std::uint64_t offset, const std::uint8_t* data, std::size_t count) {
    const std::uint64_t end = offset + count;
    if (end > cap_) return false;
    if (end > image_.size()) {
      image_.resize(static_cast<std::size_t>(end), 0xFF);
      written_.resize(static_cast<std::size_t>(end), false);
    }
    const auto first = static_cast<std::ptrdiff_t>(offset);
    const auto last = static_cast<std::ptrdiff_t>(end);
    if (std::find(written_.begin() + first, written_.begin() + last, true) !=
        written_.begin() + last) {
      return false;  // overlaps an earlier record
    }
    std::fill(written_.begin() + first, written_.begin() + last, true);
    std::copy_n(data, count, image_.begin() + first);
    return true;
  }

  std::uint32_t cap_;
  std::vector<std::uint8_t> image_;
  std::vector<bool> written_;
  std::size_t position_ = 0;
  std::uint32_t base_ = 0;
};

}  // namespace

std::unique_ptr<image_parser> hex_create(std::uint32_t cap) {
  return std::make_unique<HexParser>(cap);
}

}  // namespace flasher
