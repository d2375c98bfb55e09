#include "firmware_image.h"

#include "file_descriptor.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace device_link {
namespace {

constexpr const char* kCannotAccess = "Cannot access firmware";
constexpr const char* kCannotAllocate = "Cannot allocate file buffer";
constexpr const char* kCannotOpen = "Cannot open firmware";
constexpr const char* kCannotLoad = "Cannot load firmware";
constexpr const char* kCorrupted = "Firmware corrupted";
constexpr const char* kFinishedChecking = "Finished checking firmware";

// Products whose images carry the records layout; every other product uses the entries layout.
constexpr std::array<std::uint16_t, 123> kRecordLayoutProducts = {
    0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118,
    0x3124, 0x3126, 0x3128, 0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152,
    0x3156, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3300,
    0x3310, 0x3320, 0x3330, 0x3340, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x4023, 0x4050, 0x4D06,
    0x4D16, 0x4D86, 0x5320, 0x5330, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426,
    0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534,
    0x5536, 0x5550, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576, 0x5580, 0x5590, 0x5610, 0x5611, 0x5612,
    0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014,
    0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6310,
    0x6320, 0x6330, 0x6335, 0x6400, 0x6461, 0x6481, 0x6491, 0x6500, 0x6510, 0x6600, 0x6700, 0x6800,
    0x6801, 0x6802, 0x6803};
static_assert(std::is_sorted(kRecordLayoutProducts.begin(), kRecordLayoutProducts.end()));

// Where the digest sits inside an entry and a record.
constexpr std::size_t kEntryDigestOffset = 16;
constexpr std::size_t kRecordDigestOffset = 296;

// Fails the load: no buffer is left behind.
std::size_t refuse(FirmwareBuffer& buffer, std::string& message, std::string text) {
  buffer = FirmwareBuffer();
  message = std::move(text);
  return 0;
}

// Reads the whole file into `buffer`; on failure `buffer` is empty and `message` says why.
bool loadWholeFile(const std::filesystem::path& path, FirmwareBuffer& buffer,
                   std::string& message) {
  buffer = FirmwareBuffer();
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || info.st_size < 0) {
    refuse(buffer, message, kCannotAccess);
    return false;
  }
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > kMaxFirmwareFileSize) {
    refuse(buffer, message, kCorrupted);
    return false;
  }
  try {
    buffer.resize(static_cast<std::size_t>(size));
  } catch (const std::exception&) {  // bad_alloc or length_error
    refuse(buffer, message, kCannotAllocate);
    return false;
  }
  const FileDescriptor file(path);
  if (!file.isOpen()) {
    refuse(buffer, message, kCannotOpen);
    return false;
  }
  // The whole file straight into the buffer.
  if (!file.readAt(0, buffer)) {
    refuse(buffer, message, kCannotLoad);
    return false;
  }
  return true;
}

// Products 0x4210 and 0x4220: a name shorter than 24 characters followed by non-zero bytes before
// byte 24 marks an image whose product id field is not meaningful.
bool nameFieldSkipsProductCheck(std::span<const std::uint8_t> image) {
  const auto field = image.first(kSectionedNameSize);
  const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
  return end != field.end() &&
         std::any_of(end, field.end(), [](std::uint8_t byte) { return byte != 0; });
}

bool productMatches(std::span<const std::uint8_t> image, std::uint32_t expected) {
  const std::uint32_t stored = *le32At(image, kSectionedProductIdOffset);
  if (expected == 0x4210 || expected == 0x4220) {
    if (nameFieldSkipsProductCheck(image)) return true;
    return stored == 0 || stored == 0x4210 || stored == 0x4220;
  }
  return stored == expected;
}

// Where the descriptor that locates section i starts, and where its digest sits in it.
struct Descriptor {
  std::uint64_t start;
  std::size_t digestOffset;
};

Descriptor locate(SectionLayout layout, std::uint64_t count, std::uint64_t i) {
  if (layout == SectionLayout::kEntries) {
    return {kSectionedTableOffset + kSectionEntrySize * i, kEntryDigestOffset};
  }
  return {kSectionedTableOffset + kSectionEntrySize * count + kSectionRecordSize * i,
          kRecordDigestOffset};
}

// The start of the descriptor of section i (below N) when all of its `size` bytes lie within
// the image.
std::optional<std::uint64_t> descriptorStart(std::span<const std::uint8_t> image,
                                             SectionLayout layout, std::size_t i,
                                             std::size_t size) {
  const std::optional<std::uint32_t> count = le32At(image, kSectionedCountOffset);
  if (!count || static_cast<std::int32_t>(*count) < 1 || i >= *count) return std::nullopt;
  const std::uint64_t start = locate(layout, *count, i).start;
  if (start + size > image.size()) return std::nullopt;
  return start;
}

SectionInfo infoAt(std::span<const std::uint8_t> image, std::uint64_t start) {
  const auto at = [&](std::size_t field) { return *le32At(image, start + field); };
  return SectionInfo{at(0), at(4), at(8), at(12)};
}

bool sectionsIntact(std::span<const std::uint8_t> image, SectionLayout layout,
                    std::uint64_t count) {
  // The whole table (N entries, and for the records layout N records) must lie within the file.
  // 64-bit arithmetic: N is at most 2^31 - 1, so the end of the table cannot wrap.
  if (locate(layout, count, count).start > image.size()) return false;
  // Overlapping sections are allowed, but not so many that digesting them has no end in sight.
  std::uint64_t hashed = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    hashed += infoAt(image, locate(layout, count, i).start).length;
    if (hashed > kMaxHashedPerFileByte * image.size()) return false;
  }
  for (std::uint64_t i = 0; i < count; ++i) {
    const Descriptor descriptor = locate(layout, count, i);
    const SectionInfo section = infoAt(image, descriptor.start);
    if (std::uint64_t{section.offset} + section.length > image.size()) return false;
    const std::optional<Md5Digest> digest = md5Of(image.subspan(section.offset, section.length));
    if (!digest) return false;
    const auto stored = image.subspan(descriptor.start + descriptor.digestOffset, 16);
    if (!std::equal(digest->begin(), digest->end(), stored.begin())) return false;
  }
  return true;
}

}  // namespace

// ---- Buffers ----

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}

// Through malloc rather than operator new, so that a refused allocation comes back as null in
// every build (a sanitizer's operator new ends the process instead) and is reported here.
void* allocateFirmwareBytes(std::size_t bytes) {
  if (bytes < kHugePage) {
    void* p = std::malloc(std::max<std::size_t>(bytes, 1));
    if (p == nullptr) throw std::bad_alloc();
    return p;
  }
  if (bytes > SIZE_MAX - kHugePage) throw std::bad_alloc();
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* p = std::aligned_alloc(kHugePage, rounded);
  if (p == nullptr) throw std::bad_alloc();
  // Advice only: without huge pages the buffer works the same, with more page faults.
  ::madvise(p, bytes, MADV_HUGEPAGE);
  return p;
}

void freeFirmwareBytes(void* p, std::size_t) noexcept {
  std::free(p);
}

std::optional<std::uint32_t> le32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < 4) return std::nullopt;
  return static_cast<std::uint32_t>(bytes[offset]) |
         static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

// ---- MD5 ----

void Md5Context::Free::operator()(evp_md_ctx_st* context) const {
  EVP_MD_CTX_free(context);
}

Md5Context::Md5Context() : context_(EVP_MD_CTX_new()) {
  init();
}

Md5Context::~Md5Context() = default;

void Md5Context::init() {
  ok_ = context_ != nullptr && EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) == 1;
}

void Md5Context::update(std::span<const std::uint8_t> bytes) {
  if (ok_) ok_ = EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()) == 1;
}

std::optional<Md5Digest> Md5Context::finish() {
  if (!ok_) return std::nullopt;
  ok_ = false;
  Md5Digest digest{};
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context_.get(), digest.data(), &length) != 1 || length != digest.size()) {
    return std::nullopt;
  }
  return digest;
}

std::optional<Md5Digest> md5Of(std::span<const std::uint8_t> bytes) {
  Md5Context context;
  context.update(bytes);
  return context.finish();
}

void MD5Init(Md5Context& context) {
  context.init();
}

void MD5Update(Md5Context& context, std::span<const std::uint8_t> bytes) {
  context.update(bytes);
}

bool MD5Final(Md5Context& context, Md5Digest& digest) {
  const std::optional<Md5Digest> result = context.finish();
  if (result) digest = *result;
  return result.has_value();
}

// ---- CRC-32 ----

std::uint32_t crc32Update(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
  // zlib inverts the value on the way in and on the way out; inverting around it gives the plain
  // running register. (zlib answers a null buffer with its initial value, so an empty span is
  // handled here.)
  if (bytes.empty()) return crc;
  return ~static_cast<std::uint32_t>(::crc32_z(~crc & 0xFFFFFFFFu, bytes.data(), bytes.size()));
}

// ---- Sectioned image ----

SectionLayout sectionLayoutFor(std::uint32_t productId) {
  return productId <= 0xFFFF &&
                 std::binary_search(kRecordLayoutProducts.begin(), kRecordLayoutProducts.end(),
                                    static_cast<std::uint16_t>(productId))
             ? SectionLayout::kRecords
             : SectionLayout::kEntries;
}

std::optional<std::uint32_t> SectionedImage::productId() const {
  return le32At(image_, kSectionedProductIdOffset);
}

std::optional<std::int32_t> SectionedImage::sectionCount() const {
  const std::optional<std::uint32_t> raw = le32At(image_, kSectionedCountOffset);
  if (!raw) return std::nullopt;
  return static_cast<std::int32_t>(*raw);
}

std::optional<SectionInfo> SectionedImage::entry(std::size_t i) const {
  const std::optional<std::uint64_t> start =
      descriptorStart(image_, SectionLayout::kEntries, i, kSectionEntrySize);
  if (!start) return std::nullopt;
  return infoAt(image_, *start);
}

std::optional<SectionRecordInfo> SectionedImage::record(std::size_t i) const {
  const std::optional<std::uint64_t> start =
      descriptorStart(image_, SectionLayout::kRecords, i, kSectionRecordSize);
  if (!start) return std::nullopt;
  SectionRecordInfo record;
  static_cast<SectionInfo&>(record) = infoAt(image_, *start);
  for (std::size_t k = 0; k < record.blockVersions.size(); ++k) {
    record.blockVersions[k] = *le32At(image_, *start + 16 + 4 * k);
  }
  return record;
}

std::span<const std::uint8_t> SectionedImage::bytes(const SectionInfo& section) const {
  if (std::uint64_t{section.offset} + section.length > image_.size()) return {};
  return image_.subspan(section.offset, section.length);
}

std::size_t FirmwareLoadSectioned(const std::filesystem::path& path, FirmwareBuffer& buffer,
                                  std::string& message, std::uint32_t productId) {
  if (!loadWholeFile(path, buffer, message)) return 0;
  const std::span<const std::uint8_t> image(buffer);
  // Every header field must lie within the file before it is read.
  if (image.size() < kSectionedTableOffset || !productMatches(image, productId)) {
    return refuse(buffer, message, kCorrupted);
  }
  const std::int32_t count = *SectionedImage(image).sectionCount();
  if (count >= 1 &&
      !sectionsIntact(image, sectionLayoutFor(productId), static_cast<std::uint64_t>(count))) {
    return refuse(buffer, message, kCorrupted);
  }
  return buffer.size();
}

// ---- DFU-suffixed file ----

std::size_t FirmwareLoadDfuFile(const std::filesystem::path& path, FirmwareBuffer& buffer,
                                std::string& message, std::string_view productText) {
  if (!loadWholeFile(path, buffer, message)) return 0;
  const std::span<const std::uint8_t> file(buffer);
  // A file must carry its suffix and at least one byte of firmware: the size less the suffix is
  // the result, and 0 is failure.
  if (file.size() <= kDfuSuffixSize) return refuse(buffer, message, kCorrupted);
  const std::size_t crcOffset = file.size() - 4;
  if (crc32Update(0xFFFFFFFFu, file.first(crcOffset)) != *le32At(file, crcOffset)) {
    return refuse(buffer, message, kCorrupted);
  }
  // A file too short to hold the whole name does not match it.
  const auto name = file.subspan(kDfuProductNameOffset);
  const bool matches =
      name.size() >= productText.size() &&
      std::equal(productText.begin(), productText.end(), name.begin(),
                 [](char expected, std::uint8_t byte) { return std::uint8_t(expected) == byte; });
  const bool spaceExempt = name[0] == ' ' && productText.starts_with("WEXUL");
  if (!matches && !spaceExempt) {
    return refuse(buffer, message,
                  "Firmware not for " + std::string(productText.substr(0, productText.find('#'))));
  }
  message = kFinishedChecking;
  return file.size() - kDfuSuffixSize;
}

}  // namespace device_link
