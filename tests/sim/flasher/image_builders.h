// Image fixtures: Intel HEX records and files, and patterned bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// One record with its checksum, upper-case digits, ending in "\n".
std::string hexRecord(std::uint8_t type, std::uint16_t address,
                      const std::vector<std::uint8_t>& data);
std::string hexEndOfFile();
// A whole file for `bytes` at `base`: an extended linear address record per 64 KiB, data records of
// 16 bytes, the end-of-file record.
std::string hexFile(std::uint32_t base, const std::vector<std::uint8_t>& bytes);
// Bytes that differ from their neighbours and from 0xFF runs, seeded so images differ.
std::vector<std::uint8_t> pattern(std::size_t count, std::uint8_t seed = 1);

}  // namespace sim
