// Finding an action camera's memory card among the mounted volumes: the card is a removable,
// writable, unmountable volume that holds the model's marker file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace device_data {

struct VolumeFlags {
  bool removable = false;
  bool writable = false;
  bool unmountable = false;
};

// The list of mounted local volumes and their flags.
class VolumeSource {
 public:
  virtual ~VolumeSource() = default;
  // Mount points of the local volumes, in the order the system reports them.
  virtual std::vector<std::filesystem::path> mountedLocalVolumes() = 0;
  // The volume's flags, or none when its file-system information cannot be read.
  virtual std::optional<VolumeFlags> volumeFlags(const std::filesystem::path& volume) = 0;
};

// Volumes of a Linux system: mount points from mountinfo, writability from statvfs, "removable"
// from sysfs (the disk's flag, or a disk on an MMC/SD or USB bus), and "unmountable" for mounts
// below one of the user mount roots (not the roots themselves).
class LinuxVolumeSource : public VolumeSource {
 public:
  struct Paths {
    std::filesystem::path mountInfo = "/proc/self/mountinfo";
    std::filesystem::path sysfs = "/sys";
    std::vector<std::filesystem::path> userMountRoots = {"/media", "/run/media"};
  };
  LinuxVolumeSource() = default;
  explicit LinuxVolumeSource(Paths paths) : paths_(std::move(paths)) {}

  std::vector<std::filesystem::path> mountedLocalVolumes() override;
  std::optional<VolumeFlags> volumeFlags(const std::filesystem::path& volume) override;

 private:
  struct Mount {
    std::filesystem::path mountPoint;
    unsigned major = 0;
    unsigned minor = 0;
  };
  std::vector<Mount> readMounts() const;
  bool isRemovable(const Mount& mount) const;
  bool isUnderUserMountRoot(const std::filesystem::path& mountPoint) const;

  Paths paths_;
  std::vector<Mount> mounts_;  // from the last mountedLocalVolumes()
};

// The marker file of a camera model, relative to the card's root, or none.
std::optional<std::string_view> cameraCardMarker(int model);

// `getMalvoranDiskPathWithDevice:`: the first suitable volume holding the model's marker, as its
// path followed by "/", or none.
std::optional<std::string> getMalvoranDiskPath(int model, VolumeSource& volumes);
std::optional<std::string> getMalvoranDiskPath(int model);  // the system's volumes

}  // namespace device_data
