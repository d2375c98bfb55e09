/*
 * Finds a camera model's memory card among the mounted volumes. LinuxVolumeSource parses mountinfo
 * into Mount entries backed by a block device, and mountedLocalVolumes caches them in mounts_.
 * volumeFlags matches a volume against that cache, rereading mountinfo when the volume is absent.
 * It then combines statvfs writability, sysfs removability and placement under a user mount root.
 * getMalvoranDiskPath walks the volumes in order and returns the first that passes all three flags
 * and holds the model's marker file.
 */
#include "device_data/camera_card.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace device_data {
namespace {

// Mount points in mountinfo escape space, tab, newline and backslash as \ and three octal digits.
std::string unescapeMountPath(std::string_view field) {
  std::string path;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Only a backslash followed by three octal digits is decoded: "\040" gives (0<<6)|(4<<3)|0 =
    // 32, a space, so "/media/u/my\040card" becomes "/media/u/my card". Any other backslash is
    // copied as is.
    if (field[i] == '\\' && i + 3 < field.size()) {
      const auto octal = [&](std::size_t k) { return field[k] >= '0' && field[k] <= '7'; };
      if (octal(i + 1) && octal(i + 2) && octal(i + 3)) {
        path.push_back(static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                         (field[i + 3] - '0')));
        i += 3;
        continue;
      }
    }
    path.push_back(field[i]);
  }
  return path;
}

std::string firstLineOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// Whether `path` lies strictly below `root`.
bool isStrictlyBelow(const std::filesystem::path& path, const std::filesystem::path& root) {
  // Both paths are compared element by element after lexical normalisation. "/media/u/card" is
  // below "/media". "/media" itself is not, nor "/media/" (its only extra element is the empty
  // trailing one), nor "/mediax/card".
  const std::filesystem::path p = path.lexically_normal();
  const std::filesystem::path r = root.lexically_normal();
  auto pi = p.begin();
  for (auto ri = r.begin(); ri != r.end(); ++ri, ++pi) {
    if (ri->empty()) continue;  // a trailing separator
    if (pi == p.end() || *pi != *ri) return false;
  }
  for (; pi != p.end(); ++pi) {
    if (!pi->empty()) return true;
  }
  return false;
}

}  // namespace

std::vector<LinuxVolumeSource::Mount> LinuxVolumeSource::readMounts() const {
  std::vector<Mount> mounts;
  std::ifstream in(paths_.mountInfo);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string id, parent, device, root, mountPoint, options, field;
    // The fields run id, parent, major:minor, root, mount point and options, then optional fields
    // up to a lone "-", then the file-system type and source. A line missing any of these is
    // skipped.
    if (!(fields >> id >> parent >> device >> root >> mountPoint >> options)) continue;
    while (fields >> field && field != "-") {
    }
    std::string fsType, source;
    if (field != "-" || !(fields >> fsType >> source)) continue;

    Mount mount;
    mount.mountPoint = unescapeMountPath(mountPoint);
    const std::size_t colon = device.find(':');
    if (colon == std::string::npos) continue;
    try {
      mount.major = static_cast<unsigned>(std::stoul(device.substr(0, colon)));
      mount.minor = static_cast<unsigned>(std::stoul(device.substr(colon + 1)));
    } catch (const std::exception&) {
      continue;
    }
    // Local volumes are the ones a block device backs. File systems such as FUSE and btrfs show
    // an anonymous device number; their source names the block device.
    const bool fromDevice = source.starts_with("/dev/");
    // For a line "0:45 ... - btrfs /dev/sda2", stat of the source gives the block device's own
    // number, say 8:2. If stat fails, the mount is still kept with major 0, which isRemovable
    // treats as not removable.
    if (mount.major == 0 && fromDevice) {
      struct stat info {};
      if (::stat(source.c_str(), &info) == 0 && S_ISBLK(info.st_mode)) {
        mount.major = ::major(info.st_rdev);
        mount.minor = ::minor(info.st_rdev);
      }
    }
    // Mounts such as proc or tmpfs, with major 0 and no /dev/ source, are dropped here.
    if (mount.major == 0 && !fromDevice) continue;
    mounts.push_back(std::move(mount));
  }
  return mounts;
}

std::vector<std::filesystem::path> LinuxVolumeSource::mountedLocalVolumes() {
  // Refreshes the cache that volumeFlags consults, so each volume returned here is found there
  // without a reread.
  mounts_ = readMounts();
  std::vector<std::filesystem::path> volumes;
  volumes.reserve(mounts_.size());
  for (const Mount& mount : mounts_) volumes.push_back(mount.mountPoint);
  return volumes;
}

bool LinuxVolumeSource::isRemovable(const Mount& mount) const {
  if (mount.major == 0) return false;
  std::error_code error;
  const std::filesystem::path link =
      paths_.sysfs / "dev" / "block" /
      (std::to_string(mount.major) + ":" + std::to_string(mount.minor));
  std::filesystem::path disk = std::filesystem::canonical(link, error);
  if (error) return false;
  // sysfs places a partition below its disk, as in .../block/sda/sda2. The partition file marks
  // that case, and the parent directory holds the disk's removable flag. A whole disk is read in
  // place.
  if (std::filesystem::exists(disk / "partition", error)) disk = disk.parent_path();
  if (firstLineOf(disk / "removable") == "1") return true;
  // Card slots and card readers often report their disk as fixed.
  const std::string where = disk.string();
  return where.find("/mmc_host/") != std::string::npos || where.find("/usb") != std::string::npos;
}

bool LinuxVolumeSource::isUnderUserMountRoot(const std::filesystem::path& mountPoint) const {
  return std::any_of(paths_.userMountRoots.begin(), paths_.userMountRoots.end(),
                     [&](const auto& root) { return isStrictlyBelow(mountPoint, root); });
}

std::optional<VolumeFlags> LinuxVolumeSource::volumeFlags(const std::filesystem::path& volume) {
  struct statvfs info {};
  if (::statvfs(volume.c_str(), &info) != 0) return std::nullopt;
  auto findMount = [&] {
    return std::find_if(mounts_.begin(), mounts_.end(),
                        [&](const Mount& m) { return m.mountPoint == volume; });
  };
  auto mount = findMount();
  // A mount point absent from the cache triggers one reread. If it is still absent, the volume
  // counts as not removable.
  if (mount == mounts_.end()) {
    mounts_ = readMounts();
    mount = findMount();
  }
  VolumeFlags flags;
  flags.writable = (info.f_flag & ST_RDONLY) == 0;
  flags.removable = mount != mounts_.end() && isRemovable(*mount);
  flags.unmountable = isUnderUserMountRoot(volume);
  return flags;
}

std::optional<std::string_view> cameraCardMarker(int model) {
  switch (model) {
    case 0x3020:
      return "malvoran.bin";
    case 0x3040:
      return "QUASKERpro.bin";
    case 0x3060:
    case 0x5570:
    case 0x5576:
      return "MISC/version.conf";
    case 0x5510:
      return "HALMUN.VER";
    case 0x5580:
      return "halmunpro.bin";
    default:
      return std::nullopt;
  }
}

std::optional<std::string> getMalvoranDiskPath(int model, VolumeSource& volumes) {
  const auto marker = cameraCardMarker(model);
  for (const std::filesystem::path& volume : volumes.mountedLocalVolumes()) {
    const auto flags = volumes.volumeFlags(volume);
    if (!flags || !flags->removable || !flags->writable || !flags->unmountable) continue;
    // A model without a marker can match no volume, so the result is none.
    if (!marker) continue;
    std::error_code error;
    // An error while checking counts as absent. The result keeps a trailing slash: "/media/u/CARD"
    // gives "/media/u/CARD/".
    if (std::filesystem::exists(volume.string() + "/" + std::string(*marker), error)) {
      return volume.string() + "/";
    }
  }
  return std::nullopt;
}

std::optional<std::string> getMalvoranDiskPath(int model) {
  LinuxVolumeSource volumes;
  return getMalvoranDiskPath(model, volumes);
}

}  // namespace device_data
