#include "sim/firmware_builders.h"

#include <algorithm>

namespace sim {
namespace {

using device_link::SectionLayout;

void putLe16(Bytes& out, std::size_t at, std::uint16_t value) {
  out[at] = static_cast<std::uint8_t>(value);
  out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void putLe32(Bytes& out, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

Bytes patternBytes(std::size_t count, std::uint8_t seed) {
  Bytes bytes(count);
  for (std::size_t i = 0; i < count; ++i) {
    bytes[i] = static_cast<std::uint8_t>(i * 31 + (i >> 8) + seed);
  }
  return bytes;
}

Bytes buildSectionedImage(const SectionedImageSpec& spec) {
  using namespace device_link;
  const std::size_t n = spec.sections.size();
  const bool records = spec.layout == SectionLayout::kRecords;
  const std::size_t tableEnd =
      kSectionedTableOffset + kSectionEntrySize * n + (records ? kSectionRecordSize * n : 0);
  std::size_t total = tableEnd;
  for (const SectionSpec& section : spec.sections) total += section.bytes.size();

  Bytes image(total, 0);
  std::copy_n(spec.name.begin(), std::min<std::size_t>(spec.name.size(), kSectionedProductIdOffset),
              image.begin());
  putLe32(image, kSectionedProductIdOffset, spec.productId);
  putLe32(image, kSectionedCountOffset,
          static_cast<std::uint32_t>(spec.count.value_or(static_cast<std::int32_t>(n))));

  std::size_t place = tableEnd;
  for (std::size_t i = 0; i < n; ++i) {
    const SectionSpec& section = spec.sections[i];
    const Md5Digest digest = section.digest.value_or(*md5Of(section.bytes));
    const std::size_t entry = kSectionedTableOffset + kSectionEntrySize * i;
    const std::size_t record =
        kSectionedTableOffset + kSectionEntrySize * n + kSectionRecordSize * i;
    // Both layouts carry target and id in the entry; the records layout repeats them with the
    // section's place, the block versions and the digest in the record.
    putLe32(image, entry, section.target);
    putLe32(image, entry + 4, section.idOrFlag);
    const std::size_t at = records ? record : entry;
    putLe32(image, at, section.target);
    putLe32(image, at + 4, section.idOrFlag);
    putLe32(image, at + 8, section.offset.value_or(static_cast<std::uint32_t>(place)));
    putLe32(image, at + 12,
            section.length.value_or(static_cast<std::uint32_t>(section.bytes.size())));
    if (records) {
      for (std::size_t k = 0; k < section.blockVersions.size(); ++k) {
        putLe32(image, record + 16 + 4 * k, section.blockVersions[k]);
      }
    }
    std::copy(digest.begin(), digest.end(), image.begin() + at + (records ? 296 : 16));
    std::copy(section.bytes.begin(), section.bytes.end(), image.begin() + place);
    place += section.bytes.size();
  }
  return image;
}

Bytes buildDfuFile(const DfuFileSpec& spec) {
  using namespace device_link;
  const std::size_t firmwareSize =
      kDfuProductNameOffset + spec.productName.size() + 1 + spec.body.size();
  Bytes file(firmwareSize + kDfuSuffixSize, 0);
  putLe32(file, 10, spec.sendCount.value_or(static_cast<std::uint32_t>(firmwareSize)));
  std::copy(spec.productName.begin(), spec.productName.end(), file.begin() + kDfuProductNameOffset);
  std::copy(spec.body.begin(), spec.body.end(),
            file.begin() + kDfuProductNameOffset + spec.productName.size() + 1);

  const std::size_t suffix = firmwareSize;
  putLe16(file, suffix + 0, spec.bcdDevice);
  putLe16(file, suffix + 2, spec.productId);
  putLe16(file, suffix + 4, spec.vendorId);
  putLe16(file, suffix + 6, spec.bcdDfu);
  std::copy(spec.signature.begin(), spec.signature.end(), file.begin() + suffix + 8);
  file[suffix + 11] = spec.suffixLength;
  const std::uint32_t crc = crc32Update(0xFFFFFFFFu, std::span(file).first(file.size() - 4));
  putLe32(file, suffix + 12, spec.crc.value_or(crc));
  return file;
}

}  // namespace sim
