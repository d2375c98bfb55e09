/*
 * Tests check how a camera card volume is found. cameraCardMarker maps a model to the relative
 * path of a marker file, or to nothing. getMalvoranDiskPath walks a VolumeSource's mounted volumes
 * in order and returns the first one that is removable, writable and unmountable and holds that
 * marker, as a path ending in "/". FakeVolumes supplies the volumes and their flags directly.
 * LinuxVolumeSource is checked against mountinfo, sysfs links and user mount roots, all built
 * inside a TempFolder.
 */
#include "device_data/camera_card.h"

#include <gtest/gtest.h>

#include <map>

#include "temp_folder.h"

namespace device_data {
namespace {

using device_data_test::TempFolder;

// Volumes standing in for mounted cards: temporary folders with the flags a test gives them.
class FakeVolumes : public VolumeSource {
 public:
  // A path added twice is listed twice, and its later flags replace the earlier ones.
  void add(const std::filesystem::path& path, std::optional<VolumeFlags> flags) {
    order_.push_back(path);
    flags_[path] = flags;
  }
  // Volumes come back in the order they were added, which is the order the lookup walks.
  std::vector<std::filesystem::path> mountedLocalVolumes() override { return order_; }
  std::optional<VolumeFlags> volumeFlags(const std::filesystem::path& volume) override {
    // at throws for a path that was never added; nullopt stands for a volume without file-system
    // information.
    return flags_.at(volume);
  }

 private:
  std::vector<std::filesystem::path> order_;
  std::map<std::filesystem::path, std::optional<VolumeFlags>> flags_;
};

// The flags are, in order, removable, writable and unmountable; a card needs all three.
constexpr VolumeFlags kCard{true, true, true};

TEST(CameraCard, MarkersByModel) {
  const std::pair<int, const char*> markers[] = {
      {0x3020, "malvoran.bin"},      {0x3040, "QUASKERpro.bin"},    {0x3060, "MISC/version.conf"},
      {0x5570, "MISC/version.conf"}, {0x5576, "MISC/version.conf"}, {0x5510, "HALMUN.VER"},
      {0x5580, "halmunpro.bin"},
  };
  for (auto [model, marker] : markers) EXPECT_EQ(cameraCardMarker(model), marker) << model;
  // A model without a marker, and zero, both give no marker.
  EXPECT_FALSE(cameraCardMarker(0x3030).has_value());
  EXPECT_FALSE(cameraCardMarker(0).has_value());
}

TEST(CameraCard, FindsTheFirstSuitableVolumeHoldingTheMarker) {
  TempFolder root;
  // Every volume gets a DCIM folder. Only volumes built with withMarker also get the marker that
  // models 0x5570 and 0x5576 look for.
  const auto volume = [&](const char* name, bool withMarker) {
    root.write(std::string(name) + "/DCIM/readme", "x");
    if (withMarker) root.write(std::string(name) + "/MISC/version.conf", "1.0");
    return root / name;
  };
  struct Case {
    const char* name;
    std::optional<VolumeFlags> flags;
    bool withMarker;
    bool found;
  };
  const Case cases[] = {
      {"card", kCard, true, true},
      {"no marker", kCard, false, false},
      {"read-only", VolumeFlags{true, false, true}, true, false},
      {"fixed disk", VolumeFlags{false, true, true}, true, false},
      {"not unmountable", VolumeFlags{true, true, false}, true, false},
      {"no file-system information", std::nullopt, true, false},
  };
  // Each case gets its own FakeVolumes holding a single volume, so only that volume's flags and
  // marker decide the result.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeVolumes volumes;
    const auto path = volume(c.name, c.withMarker);
    volumes.add(path, c.flags);
    const auto found = getMalvoranDiskPath(0x5576, volumes);
    EXPECT_EQ(found, c.found ? std::optional(path.string() + "/") : std::nullopt);
  }

  // Order decides between two cards; a model without a marker finds nothing.
  FakeVolumes two;
  two.add(volume("read-only", true), VolumeFlags{true, false, true});
  two.add(volume("second", true), kCard);
  two.add(volume("third", true), kCard);
  // "read-only" comes first but lacks the writable flag, so "second" wins over "third" because it
  // comes earlier.
  EXPECT_EQ(getMalvoranDiskPath(0x5570, two), (root / "second").string() + "/");
  EXPECT_FALSE(getMalvoranDiskPath(0x3030, two).has_value());
  EXPECT_FALSE(getMalvoranDiskPath(0x3020, two).has_value());  // "malvoran.bin" is on none
}

// A system's view of its volumes: mountinfo, sysfs and mount points all in temporary folders.
TEST(LinuxVolumeSource, ReadsMountsFlagsAndRemovableDisksFromTheSystemFiles) {
  TempFolder root;
  const auto media = root / "media";
  // mountinfo writes the space as \040, so the source has to unescape it to match this path.
  const auto card = media / "user" / "CAM CARD";  // a space, escaped in mountinfo
  const auto stick = media / "user" / "STICK";
  const auto slot = media / "user" / "SLOT";
  const auto home = root / "home";
  for (const auto& p : {card, stick, slot, home}) std::filesystem::create_directories(p);
  root.write("media/user/CAM CARD/MISC/version.conf", "1");
  root.write("media/user/SLOT/MISC/version.conf", "1");

  // sysfs: sdb (removable) with partition sdb1, mmcblk0p1 on a card slot (fixed flag), sda fixed.
  const auto sys = root / "sys";
  // The lambda writes the disk's removable file and a partition file, then links
  // sys/dev/block/<major:minor> to the partition folder, which is how a mount's device number
  // leads to its disk.
  const auto device = [&](const std::string& diskPath, const std::string& part,
                          const char* removable, const std::string& devNumber) {
    root.write("sys/devices/" + diskPath + "/removable", removable);
    root.write("sys/devices/" + diskPath + "/" + part + "/partition", "1");
    std::filesystem::create_directories(sys / "dev" / "block");
    std::filesystem::create_directory_symlink(sys / "devices" / diskPath / part,
                                              sys / "dev" / "block" / devNumber);
  };
  device("pci0/usb1/1-1/host6/block/sdb", "sdb1", "1\n", "8:17");
  device("pci0/mmc_host/mmc0/block/mmcblk0", "mmcblk0p1", "0\n", "179:1");
  device("pci0/ata1/block/sda", "sda2", "0\n", "8:2");

  // The proc mount, the tmpfs mount and the garbage line are all left out of the expected volumes.
  // The stick is mounted from 8:2, the fixed sda, and "gone" is mounted from 8:18, which has no
  // sysfs entry.
  const std::string mountInfo = "22 1 8:2 / " + home.string() +
                                " rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
                                "23 22 0:21 / /proc rw - proc proc rw\n"
                                "24 22 0:5 / " +
                                root.path().string() +
                                " rw - tmpfs tmpfs rw\n"
                                "40 22 8:17 / " +
                                media.string() +
                                "/user/CAM\\040CARD rw,nosuid shared:7 master:2 - vfat "
                                "/dev/sdb1 rw\n"
                                "41 22 179:1 / " +
                                slot.string() +
                                " rw - exfat /dev/mmcblk0p1 rw\n"
                                "42 22 8:2 / " +
                                stick.string() +
                                " rw - vfat /dev/sda2 rw\n"
                                "43 22 8:18 / " +
                                (media / "gone").string() +
                                " rw - vfat /dev/sdb2 rw\n"
                                "garbage line\n";
  root.write("mountinfo", mountInfo);

  // The three parts are the mountinfo file, the sysfs root and the user mount roots.
  LinuxVolumeSource volumes({root / "mountinfo", sys, {media}});
  // The expected list follows mountinfo line order, minus the proc and tmpfs entries.
  const std::vector<std::filesystem::path> expected = {home, card, slot, stick, media / "gone"};
  EXPECT_EQ(volumes.mountedLocalVolumes(), expected);

  const auto flags = [&](const std::filesystem::path& p) { return volumes.volumeFlags(p); };
  ASSERT_TRUE(flags(card));
  EXPECT_TRUE(flags(card)->removable);
  EXPECT_TRUE(flags(card)->writable);
  EXPECT_TRUE(flags(card)->unmountable);
  EXPECT_TRUE(flags(slot)->removable);  // card slot on the MMC bus
  // The stick shares sda's device number, so it takes that disk's fixed flag.
  EXPECT_FALSE(flags(stick)->removable);
  EXPECT_FALSE(flags(home)->removable);
  EXPECT_FALSE(flags(home)->unmountable);  // not below a user mount root
  EXPECT_FALSE(flags(media / "gone"));     // no such folder: no file-system information

  // The user mount root itself is not unmountable.
  LinuxVolumeSource rootOnly({root / "mountinfo", sys, {card}});
  // The mounts are read before any flags are asked for.
  rootOnly.mountedLocalVolumes();
  EXPECT_FALSE(rootOnly.volumeFlags(card)->unmountable);

  // The card is removable, writable, below a mount root and holds the marker, so it is found; the
  // slot, listed after it, also holds one.
  EXPECT_EQ(getMalvoranDiskPath(0x5576, volumes), card.string() + "/");
}

TEST(LinuxVolumeSource, MissingSystemFilesGiveNoVolumes) {
  TempFolder root;
  // None of these paths exist, so the mountinfo read yields no volumes.
  LinuxVolumeSource volumes({root / "none", root / "sys", {root / "media"}});
  EXPECT_TRUE(volumes.mountedLocalVolumes().empty());
  EXPECT_FALSE(getMalvoranDiskPath(0x5576, volumes).has_value());
  // The real system is readable and holds no camera card here.
  EXPECT_FALSE(getMalvoranDiskPath(0x5576).has_value());
}

}  // namespace
}  // namespace device_data
