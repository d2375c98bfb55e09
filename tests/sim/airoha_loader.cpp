/*
 * Installs the simulated Airoha query handlers on the unit: 0x05 clears the block being received,
 * 0x06 appends chunks and echoes their CRC, 0x5B checks the whole block's CRC, 0x08 files the
 * block and restarts the unit, and 0x0A reports `result`.
 */
#include "sim/airoha_loader.h"

namespace sim {

// Passing a previous result as `crc` continues the checksum over further bytes.
std::uint16_t xmodemCrc(std::uint16_t crc, std::span<const std::uint8_t> bytes) {
  for (std::uint8_t byte : bytes) {
    crc ^= static_cast<std::uint16_t>(byte << 8);
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc & 0x8000) != 0 ? static_cast<std::uint16_t>(crc << 1 ^ 0x1021)
                                : static_cast<std::uint16_t>(crc << 1);
    }
  }
  return crc;
}

AirohaLoader::AirohaLoader(HidUnit& unit, std::uint16_t productId, std::uint64_t restartMs)
    : productId_(productId), restartMs_(restartMs) {
  unit.onQuery(0x05, [this](HidUnit&, auto) {
    current.clear();
    return CommandReply{};
  });
  unit.onQuery(0x06, [this](HidUnit&, std::span<const std::uint8_t> request) {
    const std::size_t n = request[3];
    // A bad length gets status 1 with a zero CRC; nothing is appended and `chunks` is not counted.
    if (n == 0 || n > 58 || 4 + n > request.size()) return std::optional(CommandReply{1, {0, 0}});
    const auto chunk = request.subspan(4, n);
    current.insert(current.end(), chunk.begin(), chunk.end());
    std::uint16_t crc = xmodemCrc(0, chunk);
    // Post-increment, so `wrongCrcChunk` 0 spoils the first accepted chunk; the XOR flips one bit
    // in each CRC byte.
    if (chunks++ == wrongCrcChunk) crc ^= 0x0101;
    return std::optional(CommandReply{
        0, {static_cast<std::uint8_t>(crc & 0xFF), static_cast<std::uint8_t>(crc >> 8)}});
  });
  unit.onQuery(0x5B, [this](HidUnit&, std::span<const std::uint8_t> request) {
    // The CRC arrives low byte first in bytes 5 and 6; byte 4 must also be 2 for status 0.
    const auto crc = static_cast<std::uint16_t>(request[5] | request[6] << 8);
    const bool whole = request[4] == 2 && crc == xmodemCrc(0, current);
    return std::optional(CommandReply{static_cast<std::uint8_t>(whole ? 0 : 1), {}});
  });
  unit.onQuery(0x08, [this](HidUnit& u, auto) {
    // The block is filed whether or not 0x5B ever verified it.
    blocks.push_back(current);
    current.clear();
    // Gone a moment after the answer has been read.
    u.restartAs(productId_, restartMs_, 50);
    return std::optional(CommandReply{});
  });
  unit.onQuery(0x0A, [this](HidUnit&, auto) { return std::optional(CommandReply{0, {result}}); });
}

}  // namespace sim
