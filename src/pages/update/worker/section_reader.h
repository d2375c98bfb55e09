// The one reader of a sectioned image's tables for every flashing path. A path asks, before it
// sends anything, for exactly the sections it will send: from the entries table (36 + 32 i) or the
// records table (36 + 32 N + 312 i), every section or chosen indexes. The answer holds each
// section's fields and its bytes, or nothing when any of them is missing from the table or lies
// outside the file (checked in 64-bit arithmetic), which the path reports as a corrupted image.
#pragma once

#include "device_link/firmware_image.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace update_worker {

enum class SectionTable { kEntries, kRecords };

struct Section {
  device_link::SectionRecordInfo fields;  // the block versions are 0 in the entries table
  std::span<const std::uint8_t> bytes;    // fields.length bytes from fields.offset
};

class SectionReader {
 public:
  explicit SectionReader(std::span<const std::uint8_t> image) : image_(image) {}

  // The section count N as stored (below 1: no sections); nullopt when the header is cut short.
  std::optional<std::int32_t> count() const;
  // Every section of the table, in file order (none when N is below 1).
  std::optional<std::vector<Section>> all(SectionTable table) const;
  // The first min(N, limit) sections.
  std::optional<std::vector<Section>> first(SectionTable table, std::size_t limit) const;
  // The sections at `indexes`, in the order given; each must be below N.
  std::optional<std::vector<Section>> at(SectionTable table,
                                         std::initializer_list<std::size_t> indexes) const;

 private:
  std::optional<Section> one(SectionTable table, std::size_t index) const;

  std::span<const std::uint8_t> image_;
};

}  // namespace update_worker
