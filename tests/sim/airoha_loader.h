// The loader of a unit on an Airoha chip, on a simulated HID unit: it takes a block through the
// Airoha queries (0x05 begin, 0x06 chunks of up to 58 bytes whose CRC-16/XMODEM it echoes, 0x5B
// with the CRC of the whole block, 0x08 run), restarts on 0x08 and answers 0x0A with its result.
// Query 0x01 answers the unit's version bytes (HidUnit::setAirohaVersion).
#pragma once

#include "sim/hid_unit.h"

#include <cstdint>
#include <vector>

namespace sim {

class AirohaLoader {
 public:
  // Installs the query handlers on `unit`; after 0x08 the unit is gone for `restartMs` and comes
  // back under `productId`.
  AirohaLoader(HidUnit& unit, std::uint16_t productId, std::uint64_t restartMs = 3'000);

  std::vector<Bytes> blocks;  // blocks verified and run, in order
  Bytes current;              // the block being received
  int chunks = 0;             // chunk queries taken
  // Faults: the chunk with this index (counted over the whole run) is echoed with a wrong CRC.
  int wrongCrcChunk = -1;
  std::uint8_t result = 0;  // the value 0x0A reports

 private:
  std::uint16_t productId_;
  std::uint64_t restartMs_;
};

// CRC-16/XMODEM (polynomial 0x1021, initial 0, no final XOR), bit by bit, as the unit computes it.
std::uint16_t xmodemCrc(std::uint16_t crc, std::span<const std::uint8_t> bytes);

}  // namespace sim
