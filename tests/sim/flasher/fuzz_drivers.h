// What the fuzz targets (and the fuzz-style tests) run on arbitrary input: the Intel HEX parser on
// arbitrary text, and the bootloader client on arbitrary replies. Both run on fake time and must
// end without a crash, a hang or a leak, whatever the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

// Parses `size` bytes as an Intel HEX file (written to a temporary file) and reads the image.
void fuzzHexText(const std::uint8_t* data, std::size_t size);

// The first byte chooses the link's flags; the rest is everything the bootloader "says". Opens a
// connection and, when that works, runs every operation of the client.
void fuzzBootloaderReplies(const std::uint8_t* data, std::size_t size);

// Inputs that get far: a HEX file with two regions and a gap, and the replies of a working opening
// followed by ACKs and BUSY bytes for the operations after it.
std::vector<std::uint8_t> hexSeed();
std::vector<std::uint8_t> repliesSeed();

}  // namespace sim
