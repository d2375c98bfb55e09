// Loading and checking sectioned firmware images and DFU-suffixed firmware files.
#include "device_link/firmware_image.h"

#include "sim/firmware_builders.h"
#include "sim/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using device_link::FirmwareBuffer;
using device_link::FirmwareLoadDfuFile;
using device_link::FirmwareLoadSectioned;
using device_link::Md5Digest;
using device_link::SectionLayout;
using sim::Bytes;
using sim::DfuFileSpec;
using sim::SectionedImageSpec;
using sim::SectionSpec;

std::span<const std::uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string hex(const Md5Digest& digest) {
  std::string out;
  for (std::uint8_t byte : digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  return out;
}

// ---- MD5 and CRC-32 against published check values ----

TEST(Md5, MatchesTheRfcTestSuiteInOnePassAndInPieces) {
  struct Case {
    std::string_view input;
    const char* digest;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hex(*device_link::md5Of(asBytes(c.input))), c.digest) << c.input;
    // Fed a byte at a time through the plain operations, twice on the same context.
    device_link::Md5Context context;
    for (int round = 0; round < 2; ++round) {
      device_link::MD5Init(context);
      for (std::uint8_t byte : asBytes(c.input)) device_link::MD5Update(context, {&byte, 1});
      Md5Digest digest{};
      ASSERT_TRUE(device_link::MD5Final(context, digest));
      EXPECT_EQ(hex(digest), c.digest) << c.input;
    }
  }
}

TEST(Md5, FinishWithoutInitGivesNoDigest) {
  device_link::Md5Context context;
  ASSERT_TRUE(context.finish().has_value());
  EXPECT_FALSE(context.finish().has_value());
}

TEST(Crc32, IsTheReflectedCrcWithoutFinalInversionAndRuns) {
  // The CRC-32 check value of "123456789" is 0xCBF43926 after the final inversion.
  const auto input = asBytes("123456789");
  EXPECT_EQ(device_link::crc32Update(0xFFFFFFFFu, input), ~0xCBF43926u);
  const std::uint32_t firstPart = device_link::crc32Update(0xFFFFFFFFu, input.first(4));
  EXPECT_EQ(device_link::crc32Update(firstPart, input.subspan(4)), ~0xCBF43926u);
  EXPECT_EQ(device_link::crc32Update(0x12345678u, {}), 0x12345678u);
}

// ---- Layouts ----

// The products whose images use the records layout, every one of them; every other id, whatever
// its width, uses the entries layout.
TEST(SectionLayout, RecordsLayoutBelongsToExactlyTheListedProducts) {
  const std::vector<std::uint32_t> listed = {
      0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3110, 0x3112, 0x3114, 0x3116,
      0x3118, 0x3124, 0x3126, 0x3128, 0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148,
      0x3150, 0x3152, 0x3156, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240,
      0x3260, 0x3264, 0x3300, 0x3310, 0x3320, 0x3330, 0x3340, 0x3500, 0x3540, 0x3550, 0x3560,
      0x3570, 0x4023, 0x4050, 0x4D06, 0x4D16, 0x4D86, 0x5320, 0x5330, 0x5410, 0x5412, 0x5414,
      0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520,
      0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5560, 0x5562, 0x5564,
      0x5570, 0x5576, 0x5580, 0x5590, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623,
      0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
      0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330,
      0x6335, 0x6400, 0x6461, 0x6481, 0x6491, 0x6500, 0x6510, 0x6600, 0x6700, 0x6800, 0x6801,
      0x6802, 0x6803};
  ASSERT_EQ(listed.size(), 123u);
  std::vector<std::uint32_t> records;
  for (std::uint32_t id = 0; id <= 0xFFFF; ++id) {
    if (device_link::sectionLayoutFor(id) == SectionLayout::kRecords) records.push_back(id);
  }
  EXPECT_EQ(records, listed);
  for (const std::uint32_t id : listed) {
    EXPECT_EQ(device_link::sectionLayoutFor(id | 0x10000), SectionLayout::kEntries) << id;
    EXPECT_EQ(device_link::sectionLayoutFor(id | 0x80000000u), SectionLayout::kEntries) << id;
  }
}

// ---- Sectioned images ----

// Writes a file for a loader and keeps what the loader leaves in `buffer` and `message`.
class LoaderTest : public ::testing::Test {
 protected:
  std::filesystem::path prepare(const Bytes& bytes) {
    message = "untouched";
    buffer = FirmwareBuffer{1, 2, 3};
    return dir.write("firmware.bin", bytes);
  }

  sim::TempDir dir;
  FirmwareBuffer buffer;
  std::string message;
};

class SectionedLoad : public LoaderTest {
 protected:
  std::size_t load(const Bytes& image, std::uint32_t productId) {
    return FirmwareLoadSectioned(prepare(image), buffer, message, productId);
  }

  // Expects a refusal with "Firmware corrupted" and no buffer left behind.
  void expectCorrupted(const Bytes& image, std::uint32_t productId) {
    EXPECT_EQ(load(image, productId), 0u);
    EXPECT_EQ(message, "Firmware corrupted");
    EXPECT_TRUE(buffer.empty());
  }

  static std::vector<SectionSpec> threeSections() {
    return {{.target = 1, .idOrFlag = 0x11, .bytes = sim::patternBytes(1000, 1)},
            {.target = 2, .idOrFlag = 0x12, .bytes = sim::patternBytes(1, 2)},
            {.target = 3, .idOrFlag = 0x13, .bytes = sim::patternBytes(4096, 3)}};
  }
};

TEST_F(SectionedLoad, AcceptsIntactImagesOfBothLayoutsWithoutAMessage) {
  struct Case {
    std::uint32_t productId;
    SectionLayout layout;
  };
  for (const Case c :
       {Case{0x5010, SectionLayout::kEntries}, Case{0x3310, SectionLayout::kRecords}}) {
    const Bytes image = sim::buildSectionedImage(
        {.productId = c.productId, .layout = c.layout, .sections = threeSections()});
    EXPECT_EQ(load(image, c.productId), image.size());
    EXPECT_TRUE(std::ranges::equal(buffer, image));
    EXPECT_EQ(message, "untouched");
  }
}

TEST_F(SectionedLoad, TheExpectedProductChoosesTheLayout) {
  // Records-layout bytes marked 0x3010 are read with the entries layout for 0x3010, whose entries
  // hold no digest, and the other way round.
  expectCorrupted(
      sim::buildSectionedImage(
          {.productId = 0x3010, .layout = SectionLayout::kRecords, .sections = threeSections()}),
      0x3010);
  expectCorrupted(
      sim::buildSectionedImage(
          {.productId = 0x3310, .layout = SectionLayout::kEntries, .sections = threeSections()}),
      0x3310);
}

TEST_F(SectionedLoad, ImagesWithoutSectionsAreAccepted) {
  for (std::int32_t count : {0, -1, INT32_MIN}) {
    const Bytes image = sim::buildSectionedImage({.productId = 0x5010, .count = count});
    ASSERT_EQ(image.size(), 36u);
    EXPECT_EQ(load(image, 0x5010), 36u) << count;
  }
}

TEST_F(SectionedLoad, ProductIdMustMatchSave0x4210And0x4220) {
  struct Case {
    std::string name;
    std::uint32_t stored;
    std::uint32_t expected;
    bool accepted;
  };
  const std::string tidyName("MODEL\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 24);
  const std::string markedName("x\0\0\0\0\0\0\0\0\0\x01", 11);  // non-zero byte at offset 10
  const std::string markedAt23 = std::string("x", 1) + std::string(22, '\0') + "\x07";
  const std::string fullName(24, 'N');  // 24 characters: no room for a mark
  const Case cases[] = {
      {tidyName, 0x5010, 0x5010, true},    {tidyName, 0x5011, 0x5010, false},
      {tidyName, 0x4210, 0x5010, false},   {tidyName, 0x0000, 0x4210, true},
      {tidyName, 0x4210, 0x4210, true},    {tidyName, 0x4220, 0x4210, true},
      {tidyName, 0x4210, 0x4220, true},    {tidyName, 0x4211, 0x4210, false},
      {tidyName, 0x0000, 0x5010, false},   {markedName, 0x9999, 0x4210, true},
      {markedName, 0x9999, 0x4220, true},  {markedAt23, 0x9999, 0x4220, true},
      {markedName, 0x9999, 0x5010, false}, {fullName, 0x9999, 0x4210, false},
      {fullName, 0x4220, 0x4210, true},
  };
  for (const Case& c : cases) {
    const Bytes image = sim::buildSectionedImage(
        {.name = c.name, .productId = c.stored, .sections = threeSections()});
    const std::size_t result = load(image, c.expected);
    SCOPED_TRACE(::testing::Message() << std::hex << "stored " << c.stored << " expected "
                                      << c.expected << " name " << c.name.size());
    if (c.accepted) {
      EXPECT_EQ(result, image.size());
    } else {
      EXPECT_EQ(result, 0u);
      EXPECT_EQ(message, "Firmware corrupted");
    }
  }
}

TEST_F(SectionedLoad, ADigestMismatchInAnySectionRefusesTheImage) {
  for (SectionLayout layout : {SectionLayout::kEntries, SectionLayout::kRecords}) {
    const std::uint32_t product = layout == SectionLayout::kEntries ? 0x5010 : 0x6803;
    for (std::size_t bad = 0; bad < 3; ++bad) {
      auto sections = threeSections();
      Md5Digest wrong = *device_link::md5Of(sections[bad].bytes);
      wrong[15] ^= 1;
      sections[bad].digest = wrong;
      expectCorrupted(
          sim::buildSectionedImage({.productId = product, .layout = layout, .sections = sections}),
          product);
    }
  }
}

TEST_F(SectionedLoad, SectionsMustLieWithinTheFileWithoutWrapping) {
  const Bytes tail = sim::patternBytes(64, 9);
  const Bytes firstSixteen(tail.begin(), tail.begin() + 16);
  struct Case {
    std::uint32_t offset;  // relative to the file size when `fromEnd`
    bool fromEnd;
    std::uint32_t length;
    Bytes digestOf;
    bool accepted;
  };
  const Case cases[] = {
      {64, true, 64, tail, true},   // the last 64 bytes exactly
      {63, true, 64, tail, false},  // one byte past the end
      {0, true, 0, {}, true},       // empty section at the very end
      {1, false, 0xFFFFFFFF, tail, false},
      // offset + length wraps to 16 in 32 bits, where the first 16 bytes would match
      {0xFFFFFFF0u, false, 0x20, firstSixteen, false},
  };
  for (SectionLayout layout : {SectionLayout::kEntries, SectionLayout::kRecords}) {
    const std::uint32_t product = layout == SectionLayout::kEntries ? 0x5010 : 0x3310;
    for (const Case& c : cases) {
      SectionedImageSpec plan{
          .productId = product, .layout = layout, .sections = {{.bytes = tail}}};
      const std::size_t size = sim::buildSectionedImage(plan).size();
      plan.sections[0].offset = c.fromEnd ? static_cast<std::uint32_t>(size) - c.offset : c.offset;
      plan.sections[0].length = c.length;
      plan.sections[0].digest = *device_link::md5Of(c.digestOf);
      const Bytes image = sim::buildSectionedImage(plan);
      SCOPED_TRACE(::testing::Message() << "offset " << c.offset << " length " << c.length);
      if (c.accepted) {
        EXPECT_EQ(load(image, product), image.size());
      } else {
        expectCorrupted(image, product);
      }
    }
  }
}

// Sections may overlap, as in real images, but a crafted table must not have the loader digest
// the same bytes without end: every section here is the same 4 KiB.
TEST_F(SectionedLoad, OverlappingSectionsAreDigestedUpToFourTimesTheFile) {
  // `count` sections, all of them the same `size` bytes after the table.
  const auto image = [](std::size_t count, std::size_t size) {
    const Bytes payload = sim::patternBytes(size, 5);
    SectionedImageSpec plan{.productId = 0x5010, .sections = {{.bytes = payload}}};
    const auto offset = static_cast<std::uint32_t>(device_link::kSectionedTableOffset +
                                                   device_link::kSectionEntrySize * count);
    plan.sections.resize(count, {.digest = device_link::md5Of(payload),
                                 .offset = offset,
                                 .length = static_cast<std::uint32_t>(size)});
    return sim::buildSectionedImage(plan);
  };
  const Bytes four = image(4, 4096);  // 16384 bytes digested, from a file of 4260
  EXPECT_EQ(load(four, 0x5010), four.size());
  expectCorrupted(image(5, 4096), 0x5010);  // 20480 from 4292
  // Would digest 640 MiB from a file of 385 KiB.
  expectCorrupted(image(10'000, 65536), 0x5010);
}

TEST_F(SectionedLoad, HeaderAndTableMustLieWithinTheFile) {
  // Files too short to hold the header fields.
  const Bytes header = sim::buildSectionedImage({.productId = 0x5010, .count = 0});
  for (std::size_t size : {0, 1, 24, 31, 32, 35}) {
    expectCorrupted(Bytes(header.begin(), header.begin() + static_cast<std::ptrdiff_t>(size)),
                    0x5010);
  }
  // Counts whose table runs past the end; the largest cannot wrap the table's end.
  for (std::int32_t count : {4, 1000, INT32_MAX}) {
    expectCorrupted(sim::buildSectionedImage(
                        {.productId = 0x5010, .sections = threeSections(), .count = count}),
                    0x5010);
  }
  // Records layout: three empty sections need the whole 32-byte entries and 312-byte records.
  const Bytes records = sim::buildSectionedImage(
      {.productId = 0x3310, .layout = SectionLayout::kRecords, .sections = {{}, {}, {}}});
  ASSERT_EQ(records.size(), 36u + 3 * 32 + 3 * 312);
  EXPECT_EQ(load(records, 0x3310), records.size());
  expectCorrupted(Bytes(records.begin(), records.end() - 1), 0x3310);
}

TEST_F(SectionedLoad, ViewReadsTheFieldsTheFlashingPathsUse) {
  auto sections = threeSections();
  sections[1].blockVersions = {10, 20, 30, 40, 50};
  const Bytes image = sim::buildSectionedImage(
      {.productId = 0x3310, .layout = SectionLayout::kRecords, .sections = sections});
  ASSERT_EQ(load(image, 0x3310), image.size());

  const device_link::SectionedImage view(buffer);
  EXPECT_EQ(view.productId(), 0x3310u);
  EXPECT_EQ(view.sectionCount(), 3);
  const auto entry = view.entry(1);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->target, 2u);
  EXPECT_EQ(entry->idOrFlag, 0x12u);
  const auto record = view.record(1);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->target, 2u);
  EXPECT_EQ(record->idOrFlag, 0x12u);
  EXPECT_EQ(record->blockVersions, (std::array<std::uint32_t, 5>{10, 20, 30, 40, 50}));
  const auto bytes = view.bytes(*record);
  EXPECT_TRUE(
      std::equal(bytes.begin(), bytes.end(), sections[1].bytes.begin(), sections[1].bytes.end()));
  EXPECT_FALSE(view.entry(3));
  EXPECT_FALSE(view.record(3));
  EXPECT_TRUE(view.bytes({.offset = 0xFFFFFFF0u, .length = 0x20}).empty());

  // Entries layout: the entry carries the place.
  const Bytes entries = sim::buildSectionedImage({.productId = 0x5010, .sections = sections});
  const device_link::SectionedImage entriesView(entries);
  const auto first = entriesView.entry(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->target, 1u);
  EXPECT_EQ(entriesView.bytes(*first).size(), 1000u);
  EXPECT_EQ(entriesView.bytes(*first)[999], sections[0].bytes[999]);

  // A view of a short buffer reads nothing.
  const device_link::SectionedImage empty(std::span<const std::uint8_t>{});
  EXPECT_FALSE(empty.sectionCount());
  EXPECT_FALSE(empty.entry(0));
}

// ---- DFU-suffixed files ----

class DfuLoad : public LoaderTest {
 protected:
  std::size_t load(const Bytes& file, std::string_view productText) {
    return FirmwareLoadDfuFile(prepare(file), buffer, message, productText);
  }
};

TEST_F(DfuLoad, AcceptsAnIntactFileForItsProduct) {
  const Bytes file =
      sim::buildDfuFile({.productName = "HELMET-X", .body = sim::patternBytes(5000)});
  EXPECT_EQ(load(file, "HELMET-X"), file.size() - 16);
  EXPECT_EQ(message, "Finished checking firmware");
  EXPECT_TRUE(std::ranges::equal(buffer, file));
}

TEST_F(DfuLoad, ProductTextDecides) {
  struct Case {
    std::string inFile;
    std::string expected;
    const char* message;
  };
  const Case cases[] = {
      {"HELMET-X#5060", "HELMET-X#5060", "Finished checking firmware"},
      {"HELMET-X", "HELMET", "Finished checking firmware"},  // compared over the expected length
      {"HELMET-X#5061", "HELMET-X#5060", "Firmware not for HELMET-X"},
      {"OTHER", "HELMET-X#5060", "Firmware not for HELMET-X"},
      {"OTHER", "HELMET-X", "Firmware not for HELMET-X"},
      {"OTHER", "#5060", "Firmware not for "},
      {" ANY NAME", "WEXUL 20S#3210", "Finished checking firmware"},
      {" ANY NAME", "WEXU", "Firmware not for WEXU"},
      {"ANY NAME", "WEXUL 20S#3210", "Firmware not for WEXUL 20S"},
  };
  for (const Case& c : cases) {
    const Bytes file = sim::buildDfuFile({.productName = c.inFile, .body = sim::patternBytes(100)});
    const std::size_t result = load(file, c.expected);
    EXPECT_EQ(message, c.message) << c.inFile << " / " << c.expected;
    EXPECT_EQ(result, message == "Finished checking firmware" ? file.size() - 16 : 0u);
    EXPECT_EQ(buffer.empty(), result == 0);
  }
}

TEST_F(DfuLoad, ANameLongerThanTheFileDoesNotMatch) {
  // 17 bytes from offset 16 on: the name's terminator and the suffix.
  const Bytes file = sim::buildDfuFile({.productName = ""});
  ASSERT_EQ(file.size(), 33u);
  const std::string rest(file.begin() + 16, file.end());
  EXPECT_EQ(load(file, rest), 17u);
  EXPECT_EQ(load(file, rest + "X"), 0u);
  EXPECT_EQ(message, "Firmware not for " + rest + "X");
  EXPECT_EQ(load(file, std::string(4096, 'N')), 0u);
}

TEST_F(DfuLoad, AnyChangedByteOrTooShortAFileIsCorrupted) {
  const Bytes good = sim::buildDfuFile({.productName = "HELMET-X", .body = sim::patternBytes(300)});
  for (std::size_t at : {std::size_t{0}, std::size_t{200}, good.size() - 5, good.size() - 1}) {
    Bytes bad = good;
    bad[at] ^= 0x40;
    EXPECT_EQ(load(bad, "HELMET-X"), 0u) << at;
    EXPECT_EQ(message, "Firmware corrupted") << at;
    EXPECT_TRUE(buffer.empty());
  }
  // Too short for the suffix, or nothing but a suffix (even with a correct CRC).
  Bytes suffixOnly(16, 0);
  const std::uint32_t crc = device_link::crc32Update(0xFFFFFFFFu, std::span(suffixOnly).first(12));
  std::memcpy(suffixOnly.data() + 12, &crc, 4);
  for (const Bytes& file : {Bytes{}, Bytes(3, 0), Bytes(15, 0), suffixOnly}) {
    EXPECT_EQ(load(file, ""), 0u) << file.size();
    EXPECT_EQ(message, "Firmware corrupted");
  }
}

// ---- Failures of reading the file, both loaders ----

class LoaderFileFailures : public ::testing::Test {
 protected:
  // Runs both loaders on `path` and expects the message from each, with no buffer left.
  void expectBoth(const std::filesystem::path& path, const char* expected) {
    FirmwareBuffer buffer{1, 2, 3};
    std::string message;
    EXPECT_EQ(FirmwareLoadSectioned(path, buffer, message, 0x5010), 0u);
    EXPECT_EQ(message, expected);
    EXPECT_TRUE(buffer.empty());
    buffer = {1, 2, 3};
    message.clear();
    EXPECT_EQ(FirmwareLoadDfuFile(path, buffer, message, "X"), 0u);
    EXPECT_EQ(message, expected);
    EXPECT_TRUE(buffer.empty());
  }

  sim::TempDir dir;
};

TEST_F(LoaderFileFailures, MissingFileCannotBeAccessed) {
  expectBoth(dir.path() / "missing.bin", "Cannot access firmware");
}

TEST_F(LoaderFileFailures, SocketCannotBeOpened) {
  // Opening a socket's path fails even for root.
  const auto path = dir.path() / "socket";
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  expectBoth(path, "Cannot open firmware");
  ::close(fd);
}

TEST_F(LoaderFileFailures, DirectoryCannotBeLoaded) {
  // A directory has a size but no bytes to read.
  dir.write("content", sim::patternBytes(10));
  expectBoth(dir.path(), "Cannot load firmware");
}

TEST_F(LoaderFileFailures, NamedPipeDoesNotHang) {
  // Nobody writes to the pipe: it reads as an empty file.
  const auto path = dir.path() / "pipe";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  expectBoth(path, "Firmware corrupted");
}

// Files above the size bound are refused before any memory is taken for them, whatever the
// system would give.
TEST_F(LoaderFileFailures, FilesAboveTheBoundAreCorrupted) {
  for (const std::uintmax_t size :
       {std::uintmax_t{device_link::kMaxFirmwareFileSize} + 1, std::uintmax_t{1} << 43}) {
    SCOPED_TRACE(size);
    // A sectioned image without sections, as far as its header tells.
    const auto path =
        dir.write("huge.bin", sim::buildSectionedImage({.productId = 0x5010, .count = 0}));
    std::error_code error;
    std::filesystem::resize_file(path, size, error);  // sparse
    if (error) GTEST_SKIP() << "file system refuses a sparse file of " << size << " bytes";
    expectBoth(path, "Firmware corrupted");
  }
}

// A file within the bound for which the system has no memory. The test program runs it a second
// time with the sanitizer's allocator refusing allocations above 64 MiB (see tests/CMakeLists.txt);
// where such an allocation succeeds it has nothing to show.
TEST_F(LoaderFileFailures, FileLargerThanMemoryCannotBeAllocated) {
  constexpr std::size_t kSize = std::size_t{128} << 20;
  if (void* probe = std::malloc(kSize)) {
    std::free(probe);
    GTEST_SKIP() << "an allocation of 128 MiB succeeds here";
  }
  const auto path = dir.write("large.bin", {});
  std::filesystem::resize_file(path, kSize);  // sparse
  expectBoth(path, "Cannot allocate file buffer");
}

// Growing a buffer leaves the new bytes as they were: a load writes the memory once, with the
// file, instead of zeroing it first.
TEST(FirmwareBuffer, GrowingDoesNotZeroTheNewBytes) {
  device_link::FirmwareAllocator<std::uint8_t> allocator;
  std::uint8_t byte = 0xA5;
  std::allocator_traits<decltype(allocator)>::construct(allocator, &byte);
  EXPECT_EQ(byte, 0xA5);
  std::allocator_traits<decltype(allocator)>::construct(allocator, &byte, std::uint8_t{7});
  EXPECT_EQ(byte, 7);
}

}  // namespace
