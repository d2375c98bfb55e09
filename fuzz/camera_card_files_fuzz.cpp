// Arbitrary files of a camera's memory card: with bit 7 of byte 0 clear, the card's version files
// through the camera card update against a simulated camera (see sim/pages/fuzz_drivers.h); with
// it set, the rest as the system's mount table through the search for the card.
#include "device_data/camera_card.h"
#include "page_fuzz_target.h"
#include "sim/temp_dir.h"

#include <string>

namespace {

constexpr std::uint8_t kMountTable = 0x80;
constexpr int kCameraModels[] = {0x3020, 0x5510, 0x5580, 0x3060};

void searchCard(std::span<const std::uint8_t> mountTable) {
  static const sim::TempDir dir;
  device_data::LinuxVolumeSource volumes(
      {.mountInfo = dir.write("mountinfo", mountTable), .sysfs = dir.path() / "sys"});
  for (int model : kCameraModels) device_data::getMalvoranDiskPath(model, volumes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  device_data::setDebugLogSink([](std::string_view) {});
  std::vector<std::vector<std::uint8_t>> seeds = sim::cameraCardSeeds();
  const std::string mounts =
      "\x80"
      "36 25 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "97 36 179:1 / /media/user/CARD\\040ONE rw,nosuid shared:50 - vfat /dev/mmcblk0p1 rw\n"
      "98 36 0:52 / /run/media/user/FUSE rw - fuseblk /dev/sdb1 rw\n";
  seeds.emplace_back(mounts.begin(), mounts.end());
  fuzz::writeSeeds("camera_card_files", seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0 && (data[0] & kMountTable) != 0) {
    searchCard({data + 1, size - 1});
  } else {
    sim::fuzzCameraCard({data, size});
  }
  return 0;
}
