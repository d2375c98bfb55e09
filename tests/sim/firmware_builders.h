// Builders of firmware files for tests: sectioned images of both layouts and DFU-suffixed files,
// written from a description so every fixture shows what it holds.
#pragma once

#include "device_link/firmware_image.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

using Bytes = std::vector<std::uint8_t>;

// `count` bytes following a simple pattern that differs by `seed`.
Bytes patternBytes(std::size_t count, std::uint8_t seed = 0);

struct SectionSpec {
  std::uint32_t target = 0;    // entry/record +0
  std::uint32_t idOrFlag = 0;  // entry/record +4
  Bytes bytes{};
  std::array<std::uint32_t, 5> blockVersions{};  // record +16 .. +35 (records layout)
  // Faults: a stored digest other than the bytes' own; a stored place other than where the bytes
  // were put.
  std::optional<device_link::Md5Digest> digest{};
  std::optional<std::uint32_t> offset{};
  std::optional<std::uint32_t> length{};
};

struct SectionedImageSpec {
  // Bytes of the name field at offset 0 (at most 28 are kept; zero-padded). May hold embedded
  // zeros: std::string("x\0\0\1", 4).
  std::string name = "TEST IMAGE";
  std::uint32_t productId = 0;
  device_link::SectionLayout layout = device_link::SectionLayout::kEntries;
  std::vector<SectionSpec> sections{};
  // The stored section count when it is not the number of sections.
  std::optional<std::int32_t> count{};
  // Records layout: the entries carry the section's place and digest too, so that the image reads
  // the same in either layout.
  bool placesInEntries = false;
};

// Header, the table (entries, and records for the records layout), then the sections' bytes in
// order, each entry or record pointing at its bytes and holding their MD5.
Bytes buildSectionedImage(const SectionedImageSpec& plan);

struct DfuFileSpec {
  std::string productName = "TEST-UNIT";  // from offset 16, followed by a zero byte
  Bytes body{};                           // firmware bytes after the name
  // The value at offset 10 (the byte count the HID loader sends); by default the firmware size.
  std::optional<std::uint32_t> sendCount{};
  std::uint16_t bcdDevice = 0xFFFF;
  std::uint16_t productId = 0xFFFF;
  std::uint16_t vendorId = 0xFFFF;
  std::uint16_t bcdDfu = 0x0100;
  std::array<std::uint8_t, 3> signature{'U', 'F', 'D'};
  std::uint8_t suffixLength = 16;
  std::optional<std::uint32_t> crc{};  // the stored CRC when not the file's own
};

// 16 header bytes (offset 10: the byte count), the name, the body, then the 16-byte DFU suffix
// whose CRC-32 covers everything before it.
Bytes buildDfuFile(const DfuFileSpec& plan);

}  // namespace sim
