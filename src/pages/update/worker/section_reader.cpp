/*
 * Reads section descriptors from the sectioned image in image_ and pairs each one with a view of
 * its bytes. one() is the single place that fetches a record or an entry and checks its bounds.
 * first(), all() and at() build on it and fail as a whole when any requested section fails, so
 * callers get either every section they asked for or nothing. Each bytes span is a subspan of
 * image_, so it is valid only while the image's storage lives.
 */
#include "pages/update/worker/section_reader.h"

#include <algorithm>

namespace update_worker {

using device_link::SectionedImage;

std::optional<std::int32_t> SectionReader::count() const {
  return SectionedImage(image_).sectionCount();
}

std::optional<Section> SectionReader::one(SectionTable table, std::size_t index) const {
  const SectionedImage image(image_);
  Section section;
  if (table == SectionTable::kRecords) {
    const auto record = image.record(index);
    if (!record) return std::nullopt;
    section.fields = *record;
  } else {
    const auto entry = image.entry(index);
    if (!entry) return std::nullopt;
    // An entry is written through its SectionInfo part; any fields beyond that part keep the
    // values of a new Section.
    static_cast<device_link::SectionInfo&>(section.fields) = *entry;
  }
  // A section of length 0 has no bytes but must still start within the file.
  if (std::uint64_t{section.fields.offset} + section.fields.length > image_.size()) {
    return std::nullopt;
  }
  section.bytes = image_.subspan(section.fields.offset, section.fields.length);
  return section;
}

std::optional<std::vector<Section>> SectionReader::first(SectionTable table,
                                                         std::size_t limit) const {
  const std::optional<std::int32_t> n = count();
  if (!n) return std::nullopt;
  // A negative stored count reads as no sections and gives an empty vector; all() passes SIZE_MAX,
  // so there the stored count alone decides.
  const std::size_t wanted = std::min<std::size_t>(std::max<std::int32_t>(*n, 0), limit);
  // No room is reserved up front: a stored count far beyond the file ends the loop at the first
  // descriptor outside it.
  std::vector<Section> sections;
  for (std::size_t i = 0; i < wanted; ++i) {
    std::optional<Section> section = one(table, i);
    // One bad descriptor discards the sections already read.
    if (!section) return std::nullopt;
    sections.push_back(*section);
  }
  return sections;
}

std::optional<std::vector<Section>> SectionReader::all(SectionTable table) const {
  return first(table, SIZE_MAX);
}

std::optional<std::vector<Section>> SectionReader::at(
    SectionTable table, std::initializer_list<std::size_t> indexes) const {
  std::vector<Section> sections;
  // Duplicate indexes are read again and appear twice; an empty list gives an empty vector.
  sections.reserve(indexes.size());
  for (std::size_t index : indexes) {
    std::optional<Section> section = one(table, index);
    if (!section) return std::nullopt;
    sections.push_back(*section);
  }
  return sections;
}

}  // namespace update_worker
