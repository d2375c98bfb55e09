/*
 * Writes test firmware files into zero-filled byte vectors, multi-byte fields in little-endian
 * through two local helpers. Every override left unset in a spec is filled from what the builder
 * actually placed, so a fixture names only the fault it wants. buildSectionedImage lays out the
 * header, the table, then the section bytes back to back; buildDfuFile puts the name and body
 * after the header area and ends with the suffix and its CRC.
 */
#include "sim/firmware_builders.h"

#include <algorithm>

namespace sim {
namespace {

using device_link::SectionLayout;

// Low byte first; out must already hold both bytes.
void putLe16(Bytes& out, std::size_t at, std::uint16_t value) {
  out[at] = static_cast<std::uint8_t>(value);
  out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void putLe32(Bytes& out, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

// Byte i is (i*31 + i/256 + seed) mod 256, so seed 0 starts 0, 31, 62, 93; the i/256 term shifts
// each 256-byte run so the pattern does not repeat every 256 bytes.
Bytes patternBytes(std::size_t count, std::uint8_t seed) {
  Bytes bytes(count);
  for (std::size_t i = 0; i < count; ++i) {
    bytes[i] = static_cast<std::uint8_t>(i * 31 + (i >> 8) + seed);
  }
  return bytes;
}

Bytes buildSectionedImage(const SectionedImageSpec& plan) {
  using namespace device_link;
  const std::size_t n = plan.sections.size();
  const bool records = plan.layout == SectionLayout::kRecords;
  // For 3 sections in the records layout: kSectionedTableOffset plus 3 entries plus 3 records; the
  // section bytes start there.
  const std::size_t tableEnd =
      kSectionedTableOffset + kSectionEntrySize * n + (records ? kSectionRecordSize * n : 0);
  std::size_t total = tableEnd;
  for (const SectionSpec& section : plan.sections) total += section.bytes.size();

  Bytes image(total, 0);
  // Cut to the bytes before the product id field; a shorter name leaves zero padding.
  std::copy_n(plan.name.begin(), std::min<std::size_t>(plan.name.size(), kSectionedProductIdOffset),
              image.begin());
  putLe32(image, kSectionedProductIdOffset, plan.productId);
  // A negative override is stored as its 32-bit two's complement.
  putLe32(image, kSectionedCountOffset,
          static_cast<std::uint32_t>(plan.count.value_or(static_cast<std::int32_t>(n))));

  std::size_t place = tableEnd;
  for (std::size_t i = 0; i < n; ++i) {
    const SectionSpec& section = plan.sections[i];
    // md5Of runs even when an override digest is set, as value_or takes its argument first.
    const Md5Digest digest = section.digest.value_or(*md5Of(section.bytes));
    const std::size_t entry = kSectionedTableOffset + kSectionEntrySize * i;
    const std::size_t record =
        kSectionedTableOffset + kSectionEntrySize * n + kSectionRecordSize * i;
    // Both layouts carry target and id in the entry; the records layout repeats them with the
    // section's place, the block versions and the digest in the record.
    putLe32(image, entry, section.target);
    putLe32(image, entry + 4, section.idOrFlag);
    // In the entries layout at is the entry, so target and id are written twice to the same place.
    const std::size_t at = records ? record : entry;
    putLe32(image, at, section.target);
    putLe32(image, at + 4, section.idOrFlag);
    // Offset and length overrides change only what is stored; the bytes still go at place.
    putLe32(image, at + 8, section.offset.value_or(static_cast<std::uint32_t>(place)));
    putLe32(image, at + 12,
            section.length.value_or(static_cast<std::uint32_t>(section.bytes.size())));
    if (records && plan.placesInEntries) {
      putLe32(image, entry + 8, section.offset.value_or(static_cast<std::uint32_t>(place)));
      putLe32(image, entry + 12,
              section.length.value_or(static_cast<std::uint32_t>(section.bytes.size())));
      std::copy(digest.begin(), digest.end(), image.begin() + entry + 16);
    }
    if (records) {
      for (std::size_t k = 0; k < section.blockVersions.size(); ++k) {
        putLe32(image, record + 16 + 4 * k, section.blockVersions[k]);
      }
    }
    std::copy(digest.begin(), digest.end(), image.begin() + at + (records ? 296 : 16));
    // Sections follow each other in spec order without gaps.
    std::copy(section.bytes.begin(), section.bytes.end(), image.begin() + place);
    place += section.bytes.size();
  }
  return image;
}

Bytes buildDfuFile(const DfuFileSpec& plan) {
  using namespace device_link;
  // Name "TEST-UNIT" and a 100-byte body give kDfuProductNameOffset + 9 + 1 + 100; the +1 is the
  // name's terminating zero, left by the zero fill.
  const std::size_t firmwareSize =
      kDfuProductNameOffset + plan.productName.size() + 1 + plan.body.size();
  Bytes file(firmwareSize + kDfuSuffixSize, 0);
  putLe32(file, 10, plan.sendCount.value_or(static_cast<std::uint32_t>(firmwareSize)));
  std::copy(plan.productName.begin(), plan.productName.end(), file.begin() + kDfuProductNameOffset);
  std::copy(plan.body.begin(), plan.body.end(),
            file.begin() + kDfuProductNameOffset + plan.productName.size() + 1);

  // Suffix fields: bcdDevice, idProduct, idVendor, bcdDFU, three signature bytes, the length byte,
  // then the CRC.
  const std::size_t suffix = firmwareSize;
  putLe16(file, suffix + 0, plan.bcdDevice);
  putLe16(file, suffix + 2, plan.productId);
  putLe16(file, suffix + 4, plan.vendorId);
  putLe16(file, suffix + 6, plan.bcdDfu);
  std::copy(plan.signature.begin(), plan.signature.end(), file.begin() + suffix + 8);
  file[suffix + 11] = plan.suffixLength;
  // Covers every byte before its own 4-byte field, suffix included, so it must come after them;
  // the result is stored unchanged.
  const std::uint32_t crc = crc32Update(0xFFFFFFFFu, std::span(file).first(file.size() - 4));
  putLe32(file, suffix + 12, plan.crc.value_or(crc));
  return file;
}

}  // namespace sim
