// Firmware image files: loading a firmware file whole and checking that it is intact and meant
// for the unit.
//
// Two formats exist. The sectioned image starts with a header (product name, product id, section
// count) followed by a table that gives each section's place in the file and its MD5 digest. The
// DFU-suffixed file ends in the 16-byte USB DFU suffix whose last four bytes are a CRC-32 of the
// rest of the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

struct evp_md_ctx_st;

namespace device_link {

// The largest firmware file either loader reads: far above any image a unit takes. A larger file
// is refused as corrupted before any memory is taken for it.
inline constexpr std::uint64_t kMaxFirmwareFileSize = std::uint64_t{256} << 20;

// Memory of firmware buffers (see FirmwareAllocator); throws std::bad_alloc when the system has
// none to give.
void* allocateFirmwareBytes(std::size_t bytes);
void freeFirmwareBytes(void* p, std::size_t bytes) noexcept;

// Allocator of firmware buffers. A buffer of 2 MiB or more is aligned to 2 MiB and marked for
// transparent huge pages: filling a fresh 64 MiB buffer then takes 32 page faults instead of 16384,
// which otherwise cost more than digesting the bytes. Growing a buffer leaves its new bytes
// uninitialised (the file is read over them), so a load touches the memory once.
template <class T>
struct FirmwareAllocator {
  using value_type = T;

  FirmwareAllocator() = default;
  template <class U>
  FirmwareAllocator(const FirmwareAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(allocateFirmwareBytes(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { freeFirmwareBytes(p, n * sizeof(T)); }
  // Default-initialises: resize(n) does not zero the bytes.
  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  template <class U>
  bool operator==(const FirmwareAllocator<U>&) const noexcept {
    return true;
  }
};

// The bytes of a loaded firmware file, owned by the caller.
using FirmwareBuffer = std::vector<std::uint8_t, FirmwareAllocator<std::uint8_t>>;

// The little-endian 32-bit value at `offset`; nullopt when its four bytes do not all lie within
// `bytes`.
std::optional<std::uint32_t> le32At(std::span<const std::uint8_t> bytes, std::size_t offset);

// ---- MD5 (RFC 1321) ----

using Md5Digest = std::array<std::uint8_t, 16>;

// An MD5 context: created initialised, fed with update() and read out with finish().
class Md5Context {
 public:
  Md5Context();
  ~Md5Context();
  Md5Context(const Md5Context&) = delete;
  Md5Context& operator=(const Md5Context&) = delete;

  // Starts a new digest.
  void init();
  void update(std::span<const std::uint8_t> bytes);
  // The digest of everything fed since init(); nullopt when the digest could not be computed.
  // The context must be initialised again before the next digest.
  std::optional<Md5Digest> finish();

 private:
  struct Free {
    void operator()(evp_md_ctx_st* context) const;
  };
  std::unique_ptr<evp_md_ctx_st, Free> context_;
  bool ok_ = false;
};

// The digest of one buffer in a single pass.
std::optional<Md5Digest> md5Of(std::span<const std::uint8_t> bytes);

// The context operations under their plain names (the camera card check digests a file in reads
// of 1024 bytes).
void MD5Init(Md5Context& context);
void MD5Update(Md5Context& context, std::span<const std::uint8_t> bytes);
// False (and the digest untouched) when the digest could not be computed.
bool MD5Final(Md5Context& context, Md5Digest& digest);

// ---- CRC-32 of the USB DFU suffix ----

// Continues a CRC-32 with the reflected polynomial 0xEDB88320 from `crc` over `bytes`, without
// the final inversion (start from 0xFFFFFFFF for a new CRC).
std::uint32_t crc32Update(std::uint32_t crc, std::span<const std::uint8_t> bytes);

// ---- Sectioned firmware image ----

// Header fields (little-endian 32-bit).
inline constexpr std::size_t kSectionedNameSize = 24;  // name field checked for 0x4210/0x4220
inline constexpr std::size_t kSectionedProductIdOffset = 28;
inline constexpr std::size_t kSectionedCountOffset = 32;
inline constexpr std::size_t kSectionedTableOffset = 36;
inline constexpr std::size_t kSectionEntrySize = 32;
inline constexpr std::size_t kSectionRecordSize = 312;

// Entries layout: N entries of 32 bytes, digest at entry byte 16.
// Records layout: N entries of 32 bytes followed by N records of 312 bytes; the records carry the
// section's place and its digest (at record byte 296).
enum class SectionLayout { kEntries, kRecords };

// The layout of the images of a product.
SectionLayout sectionLayoutFor(std::uint32_t productId);

// The fields at the start of a section entry or record.
struct SectionInfo {
  std::uint32_t target = 0;    // +0: section target, or block id of an Airoha block
  std::uint32_t idOrFlag = 0;  // +4: section id in its low byte, or the version-check flag
  std::uint32_t offset = 0;    // +8: where the section's bytes start in the file
  std::uint32_t length = 0;    // +12: how many bytes the section has
};

struct SectionRecordInfo : SectionInfo {
  std::array<std::uint32_t, 5> blockVersions{};  // +16 .. +35
};

// Read-only view of a sectioned image held in memory. Every accessor checks its bounds against the
// image and gives nullopt (or an empty span) for anything that does not lie within it.
class SectionedImage {
 public:
  explicit SectionedImage(std::span<const std::uint8_t> image) : image_(image) {}

  std::optional<std::uint32_t> productId() const;
  // The section count N as stored (signed; below 1 means no sections).
  std::optional<std::int32_t> sectionCount() const;
  // Entry i at 36 + 32 i.
  std::optional<SectionInfo> entry(std::size_t i) const;
  // Record i at 36 + 32 N + 312 i.
  std::optional<SectionRecordInfo> record(std::size_t i) const;
  // The section's bytes; empty when offset + length runs past the image.
  std::span<const std::uint8_t> bytes(const SectionInfo& section) const;

  std::span<const std::uint8_t> image() const { return image_; }

 private:
  std::span<const std::uint8_t> image_;
};

// Bytes digested at most per byte of a sectioned image (sections may overlap).
inline constexpr std::uint64_t kMaxHashedPerFileByte = 4;

// Loads a sectioned image whole and checks it for `productId`: the product id in the header, the
// table and every section within the file, and every section's MD5. Returns the file size with
// the image in `buffer` (message untouched), or 0 with `buffer` emptied and one of the messages
// "Cannot access firmware", "Cannot allocate file buffer", "Cannot open firmware",
// "Cannot load firmware", "Firmware corrupted". Sections may overlap, but an image whose sections
// add up to more than kMaxHashedPerFileByte times the file's size is refused as corrupted before
// any of them is digested.
std::size_t FirmwareLoadSectioned(const std::filesystem::path& path, FirmwareBuffer& buffer,
                                  std::string& message, std::uint32_t productId);

// ---- DFU-suffixed firmware file ----

inline constexpr std::size_t kDfuSuffixSize = 16;
inline constexpr std::size_t kDfuProductNameOffset = 16;

// Loads a DFU-suffixed file whole and checks its CRC-32 and that the bytes from offset 16 hold
// `productText` (which may end in "#" and four hex digits of a product id). Returns the firmware
// size (the file less its suffix) with the file in `buffer` and "Finished checking firmware", or 0
// with `buffer` emptied and a loader message, "Firmware corrupted", or
// "Firmware not for <name>" (the product text up to its first "#").
std::size_t FirmwareLoadDfuFile(const std::filesystem::path& path, FirmwareBuffer& buffer,
                                std::string& message, std::string_view productText);

}  // namespace device_link
