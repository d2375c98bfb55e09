// An arbitrary firmware file through both loaders (sectioned image, DFU-suffixed file) and the
// update worker's section reader. Byte 0: bit 0 the loader, bit 1 whether the driver first stores
// the file's true digests (sectioned) or CRC (DFU) so that the checks behind them are reached, bits
// 2-3 the product. The rest is the file. What a loader accepts is checked against the format on its
// own.
#include "device_link/firmware_image.h"
#include "pages/update/worker/section_reader.h"
#include "seed_files.h"
#include "sim/firmware_builders.h"
#include "sim/temp_dir.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using device_link::FirmwareBuffer;
using device_link::SectionLayout;
using update_worker::Section;
using update_worker::SectionReader;
using update_worker::SectionTable;
using Bytes = std::vector<std::uint8_t>;

// Prints the broken rule and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "firmware_image_fuzz: %s\n", what);
  std::abort();
}

// Entries layout, records layout, the products whose name field may waive the product id, and
// (0) the product id the file itself names.
constexpr std::uint32_t kSectionedProducts[] = {0x4D10, 0x3310, 0x4210, 0};
// Indexed by bits 2-3 of byte 0, like kSectionedProducts; the last two give a one-letter name and
// an empty one, and every name starts with the empty one in the name check of loadDfu.
constexpr std::string_view kDfuProducts[] = {"TAZUMS#5020", "WEXUL#4D10", "X", ""};
// The most sections whose digests the driver stores.
constexpr std::uint32_t kMostFixedSections = 64;

// Little-endian read; bytes 01 02 03 04 give 0x04030201. Four bytes that do not fit read as 0, so
// a short file yields a zero count, offset or length instead of a read past its end.
std::uint32_t le32(std::span<const std::uint8_t> bytes, std::uint64_t at) {
  if (at + 4 > bytes.size()) return 0;
  return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                    static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// Where the descriptor of section i starts and where its digest lies in it.
std::pair<std::uint64_t, std::uint64_t> descriptorOf(SectionLayout layout, std::uint64_t count,
                                                     std::uint64_t i) {
  // Entries: 32-byte descriptors from offset 36, digest 16 bytes in. Records: the records follow
  // count 32-byte entries and are 312 bytes each, digest 296 in; with count 2, record 1 starts at
  // 36+64+312 = 412 and its digest at 708.
  if (layout == SectionLayout::kEntries) return {36 + 32 * i, 16};
  return {36 + 32 * count + 312 * i, 296};
}

// Stores every section's MD5 where its descriptor keeps it.
void storeDigests(Bytes& file, SectionLayout layout) {
  // The count at offset 32 is read as signed, so a header value of 2^31 or more stores nothing,
  // and at most 64 digests are written however large it is.
  const std::int32_t count = static_cast<std::int32_t>(le32(file, 32));
  for (std::uint32_t i = 0; count > 0 && i < std::min<std::uint32_t>(count, kMostFixedSections);
       ++i) {
    const auto [start, digestAt] = descriptorOf(layout, static_cast<std::uint32_t>(count), i);
    const std::uint64_t offset = le32(file, start + 8);
    const std::uint64_t length = le32(file, start + 12);
    // Offset and length are 32-bit values held in 64 bits, so their sum cannot wrap; a section
    // whose digest slot or bytes pass the file's end is skipped.
    if (start + digestAt + 16 > file.size() || offset + length > file.size()) continue;
    const auto digest = device_link::md5Of(std::span(file).subspan(offset, length));
    // When md5Of gives no digest, the slot keeps the file's own bytes.
    if (digest)
      std::copy(digest->begin(), digest->end(), file.begin() + static_cast<long>(start + digestAt));
  }
}

// CRC-32 (reflected 0xEDB88320, no final inversion), bit by bit.
std::uint32_t bitwiseCrc(std::span<const std::uint8_t> bytes) {
  // Starts at all ones and is never inverted at the end, so the result is the bitwise complement
  // of the common CRC-32 of the same bytes.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xEDB88320u : 0);
  }
  return crc;
}

void storeCrc(Bytes& file) {
  if (file.size() < 4) return;
  // The CRC covers all but the last four bytes and goes into them little-endian; a file under four
  // bytes is left as it is.
  const std::uint32_t crc = bitwiseCrc(std::span(file).first(file.size() - 4));
  for (int i = 0; i < 4; ++i) file[file.size() - 4 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

// An empty span counts as within whatever its pointer, since it covers no bytes.
bool within(std::span<const std::uint8_t> part, std::span<const std::uint8_t> whole) {
  return part.empty() ||
         (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

void checkSections(const std::optional<std::vector<Section>>& sections,
                   std::span<const std::uint8_t> image) {
  if (!sections) return;
  for (const Section& section : *sections) {
    // A section must have its table's length and start exactly at the table's offset inside the
    // image, so the reader gives views into the bytes it was handed.
    if (section.bytes.size() != section.fields.length || !within(section.bytes, image) ||
        section.bytes.data() != image.data() + section.fields.offset) {
      broken("a section read lies outside the image or is not where its table says");
    }
  }
}

// The section reader on any bytes: whatever it gives lies within them.
void readSections(std::span<const std::uint8_t> image) {
  // The result of count is dropped; it runs only to be exercised on arbitrary bytes. Each table is
  // then read whole, as its first three, and at indexes out of order.
  const SectionReader reader(image);
  reader.count();
  for (SectionTable table : {SectionTable::kEntries, SectionTable::kRecords}) {
    checkSections(reader.all(table), image);
    checkSections(reader.first(table, 3), image);
    checkSections(reader.at(table, {2, 0, 1}), image);
  }
}

// The only reasons a refused sectioned image may give; any other message aborts.
bool knownLoadFailure(const std::string& message) {
  return message == "Cannot access firmware" || message == "Cannot allocate file buffer" ||
         message == "Cannot open firmware" || message == "Cannot load firmware" ||
         message == "Firmware corrupted";
}

void loadSectioned(const Bytes& file, const std::filesystem::path& path, std::uint32_t product) {
  FirmwareBuffer buffer;
  std::string message;
  const std::size_t size = device_link::FirmwareLoadSectioned(path, buffer, message, product);
  // A size of 0 means refused, and a refusal must leave the buffer empty.
  if (size == 0) {
    if (!buffer.empty() || !knownLoadFailure(message))
      broken("a refused image left a buffer or no reason");
    return;
  }
  // The four-iterator std::equal also requires equal lengths, so the buffer must hold exactly the
  // file's bytes.
  if (size != file.size() || !std::equal(buffer.begin(), buffer.end(), file.begin(), file.end())) {
    broken("an accepted image is not the file");
  }
  // Rechecks every section the header counts, with no cap of 64: each descriptor and section must
  // fit in the file and carry its own MD5. A negative count runs the loop zero times.
  const SectionLayout layout = device_link::sectionLayoutFor(product);
  const std::int32_t count = static_cast<std::int32_t>(le32(file, 32));
  for (std::int64_t i = 0; i < count; ++i) {
    const auto [start, digestAt] =
        descriptorOf(layout, static_cast<std::uint32_t>(count), static_cast<std::uint64_t>(i));
    const std::uint64_t offset = le32(file, start + 8);
    const std::uint64_t length = le32(file, start + 12);
    if (start + digestAt + 16 > file.size() || offset + length > file.size()) {
      broken("an accepted image has a section outside the file");
    }
    const auto digest = device_link::md5Of(std::span(file).subspan(offset, length));
    if (!digest || !std::equal(digest->begin(), digest->end(),
                               file.begin() + static_cast<long>(start + digestAt))) {
      broken("an accepted image has a section whose digest is not its own");
    }
  }
  // The loader's buffer goes through the section reader as well as the raw file does.
  readSections(buffer);
}

void loadDfu(const Bytes& file, const std::filesystem::path& path, std::string_view product) {
  FirmwareBuffer buffer;
  std::string message;
  const std::size_t size = device_link::FirmwareLoadDfuFile(path, buffer, message, product);
  if (size == 0) {
    // A refused DFU file needs some reason, whichever it is.
    if (!buffer.empty() || message.empty()) broken("a refused file left a buffer or no reason");
    return;
  }
  // The reported size must be the file's length less its 16-byte suffix, while the buffer must
  // hold the whole file.
  if (file.size() <= 16 || size != file.size() - 16 ||
      !std::equal(buffer.begin(), buffer.end(), file.begin(), file.end())) {
    broken("an accepted file is not the file less its suffix");
  }
  // The CRC is recomputed bit by bit and compared with the file's last four bytes.
  if (bitwiseCrc(std::span(file).first(file.size() - 4)) != le32(file, file.size() - 4)) {
    broken("an accepted file fails its CRC");
  }
  // Size above 16 is established, so name[0] exists. A name starting with a space is taken only
  // for a WEXUL product, here "WEXUL#4D10".
  const std::string_view name(reinterpret_cast<const char*>(file.data()) + 16, file.size() - 16);
  if (!name.starts_with(product) && !(name[0] == ' ' && product.starts_with("WEXUL"))) {
    broken("an accepted file is not for the product");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const Bytes body = sim::patternBytes(300, 4);
  std::vector<Bytes> seeds;
  // Two seeds for each product slot: a two-section image with choice byte product<<2 (sectioned)
  // and a DFU file with product<<2|1; slot 2 gives 0x08 and 0x09. Slot 3 builds its image for
  // 0x3310, which the run later reads back from offset 28.
  for (std::uint8_t product = 0; product < 4; ++product) {
    const std::uint32_t id =
        kSectionedProducts[product] != 0 ? kSectionedProducts[product] : 0x3310;
    Bytes image = sim::buildSectionedImage(
        {.productId = id,
         .layout = device_link::sectionLayoutFor(id),
         .sections = {{.target = 1, .idOrFlag = 0x11, .bytes = body},
                      {.target = 2, .bytes = sim::patternBytes(40, 5), .blockVersions = {1, 2}}}});
    image.insert(image.begin(), static_cast<std::uint8_t>(product << 2));
    seeds.push_back(std::move(image));
    Bytes dfu =
        sim::buildDfuFile({.productName = std::string(kDfuProducts[product]), .body = body});
    dfu.insert(dfu.begin(), static_cast<std::uint8_t>(product << 2 | 1));
    seeds.push_back(std::move(dfu));
  }
  fuzz::writeSeeds("firmware_image", seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Byte 0 is the choice, so an empty input has nothing to run.
  if (size == 0) return 0;
  // One folder for the whole run; unit.img and unit.dfu are overwritten by each input.
  static const sim::TempDir dir;
  const std::uint8_t choice = data[0];
  Bytes file(data + 1, data + size);
  // Choice 0x0B: bit 0 set picks the DFU loader, bit 1 set stores the CRC first, and (0x0B >> 2) &
  // 3 = 2 picks "X".
  const std::size_t product = (choice >> 2) & 3;
  if ((choice & 1) == 0) {
    // Slot 3 takes the product id the file names at offset 28, or 0 when the file is shorter than
    // 32 bytes.
    const std::uint32_t id =
        kSectionedProducts[product] != 0 ? kSectionedProducts[product] : le32(file, 28);
    if ((choice & 2) != 0) storeDigests(file, device_link::sectionLayoutFor(id));
    loadSectioned(file, dir.write("unit.img", file), id);
  } else {
    if ((choice & 2) != 0) storeCrc(file);
    loadDfu(file, dir.write("unit.dfu", file), kDfuProducts[product]);
  }
  // The section reader gets the raw file whichever loader ran and whether it accepted.
  readSections(file);
  return 0;
}
