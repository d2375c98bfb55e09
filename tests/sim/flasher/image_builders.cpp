/*
 * Builds Intel HEX text and patterned bytes for image fixtures.
 */
#include "sim/flasher/image_builders.h"

#include <cstdio>

namespace sim {

std::string hexRecord(std::uint8_t type, std::uint16_t address,
                      const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(data.size()),
                                     static_cast<std::uint8_t>(address >> 8),
                                     static_cast<std::uint8_t>(address), type};
  bytes.insert(bytes.end(), data.begin(), data.end());
  std::uint8_t sum = 0;
  for (std::uint8_t b : bytes) sum = static_cast<std::uint8_t>(sum + b);
  // The checksum is the two's complement of the byte sum, so all bytes of a record add to zero mod
  // 256. For end-of-file the bytes 00 00 00 01 sum to 1, which gives FF and ":00000001FF".
  bytes.push_back(static_cast<std::uint8_t>(-sum));
  std::string text = ":";
  char digits[3];
  for (std::uint8_t b : bytes) {
    std::snprintf(digits, sizeof digits, "%02X", b);
    text += digits;
  }
  return text + "\n";
}

std::string hexEndOfFile() {
  return hexRecord(1, 0, {});
}

std::string hexFile(std::uint32_t base, const std::vector<std::uint8_t>& bytes) {
  std::string text;
  // No 16-bit region equals this start value, so the first chunk always emits an address record.
  // Base 0x08000000 with 200 bytes gives one such record and thirteen data records, the last of 8
  // bytes.
  std::uint32_t region = 0xFFFFFFFF;
  for (std::size_t offset = 0; offset < bytes.size(); offset += 16) {
    const std::uint32_t address = base + static_cast<std::uint32_t>(offset);
    if (address >> 16 != region) {
      region = address >> 16;
      text += hexRecord(
          4, 0, {static_cast<std::uint8_t>(region >> 8), static_cast<std::uint8_t>(region)});
    }
    const std::size_t n = std::min<std::size_t>(16, bytes.size() - offset);
    text += hexRecord(0, static_cast<std::uint16_t>(address),
                      {bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                       bytes.begin() + static_cast<std::ptrdiff_t>(offset + n)});
  }
  return text + hexEndOfFile();
}

std::vector<std::uint8_t> pattern(std::size_t count, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(count);
  std::uint32_t state = 0x9E3779B9u * (seed + 1u);
  for (std::uint8_t& b : bytes) {
    // A linear congruential step; the top byte is kept because its bits vary most, and equal seeds
    // give equal bytes.
    state = state * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(state >> 24);
  }
  return bytes;
}

}  // namespace sim
