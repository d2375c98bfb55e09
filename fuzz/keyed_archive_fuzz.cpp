// Feeds arbitrary bytes to the keyed-archive reader. Every input must come back as a clean result:
// read, or "cannot read" with a reason; an archive that was read writes and reads back unchanged
// and goes through the settings-backup checks.
#include "device_data/device_archive.h"
#include "device_data/keyed_archive.h"

#include <plist/plist.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using device_data::ArchiveReadStatus;
using device_data::KeyedArchive;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "keyed_archive_fuzz: %s\n", what);
  std::abort();
}

std::vector<std::uint8_t> sampleBytes() {
  KeyedArchive archive("ZADIDivezidizAzerideAppController");
  archive.encodeInt("keyLanguage", 4);
  archive.encodeInt("keyNegative", -70000);
  archive.encodeFloat("keyFloat", 87.5);
  archive.encodeBool("keyFlag", true);
  archive.encodeText("keyName", "Grüße 日本");
  archive.encodeText("keyAscii", "plain");
  archive.encodeDate("keyDate", device_data::ArchiveDate(std::chrono::seconds(1'700'000'000)));
  return device_data::archiveToBytes(archive);
}

// The same archive as an XML property list.
std::vector<std::uint8_t> sampleXml(const std::vector<std::uint8_t>& binary) {
  plist_t root = nullptr;
  plist_from_memory(reinterpret_cast<const char*>(binary.data()),
                    static_cast<std::uint32_t>(binary.size()), &root);
  char* xml = nullptr;
  std::uint32_t length = 0;
  if (root != nullptr) plist_to_xml(root, &xml, &length);
  plist_free(root);
  std::vector<std::uint8_t> bytes(xml, xml + (xml != nullptr ? length : 0));
  std::free(xml);
  return bytes;
}

void writeSeed(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* folder = std::getenv("ODM_FUZZ_SEED_DIR")) {
    const std::filesystem::path seeds(folder);
    std::filesystem::create_directories(seeds);
    const std::vector<std::uint8_t> binary = sampleBytes();
    writeSeed(seeds / "seed-binary", binary);
    writeSeed(seeds / "seed-xml", sampleXml(binary));
    device_data::ORVABluetoothDeviceData backup;
    backup.setDeviceRecognized(0x5210);
    backup.initializeObjectWithDevice(0x5210, 1, 0);
    backup.configureWithSource(backup);
    writeSeed(seeds / "seed-backup",
              device_data::archiveToBytes(device_data::encodeSettingsBackup(backup)));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const device_data::ArchiveReadResult read = device_data::archiveFromBytes({data, size});
  if (!read.ok()) {
    if (read.status != ArchiveReadStatus::kCannotRead || read.error.empty() ||
        !read.archive.entries().empty()) {
      fail("a refused file is not reported as cannot read");
    }
    return 0;
  }
  // The settings-backup checks take any archive that was read.
  (void)device_data::settingsBackupFault(read.archive);
  (void)device_data::valuesOutsideTheirRanges(read.archive);
  (void)device_data::firstValueNotHeld(read.archive, device_data::everySettingValue());
  (void)device_data::decodeDeviceData(read.archive);
  // Compared as bytes: a NaN value is not equal to itself.
  const std::vector<std::uint8_t> written = device_data::archiveToBytes(read.archive);
  const device_data::ArchiveReadResult again = device_data::archiveFromBytes(written);
  if (!again.ok()) fail("an archive that was read does not read back");
  if (device_data::archiveToBytes(again.archive) != written) fail("an archive changed on the way");
  return 0;
}
