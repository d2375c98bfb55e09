// USB DFU class requests, device search and opening against the simulated bus and DFU unit.
#include "device_link/dfu.h"
#include "device_link/device_link.h"
#include "sim/dfu_unit.h"
#include "sim/usb_rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

namespace device_link {
namespace {

using sim::UsbAlt;
using sim::UsbConfigTree;
using sim::UsbError;
using sim::UsbInterfaceTree;
using ::testing::ElementsAre;

// Accepts every request, moving all the bytes asked for.
struct AcceptAll final : sim::UsbFunction {
  // Reports every byte of the data stage as moved, so each DFU call's return equals the buffer
  // length it passed; the parameterized test compares that return with the expected length.
  Result control(sim::UsbDevice&, std::uint8_t, std::uint8_t, std::uint16_t, std::uint16_t,
                 std::span<std::uint8_t> data) override {
    return {UsbError::None, static_cast<int>(data.size())};
  }
};

// Builds one configuration with two interfaces: interface 0 is not DFU (class 0xE0), and interface
// `number` carries class 0xFE with subclass 1 and the given protocol, so the DFU interface is
// never the first one.
std::vector<UsbConfigTree> dfuAt(int number, std::uint8_t protocol = 0) {
  return {UsbConfigTree{UsbInterfaceTree{UsbAlt{0, 0xE0, 1, 1, 0}},
                        UsbInterfaceTree{UsbAlt{number, 0xFE, 1, protocol, 0}}}};
}

// Opens the first device the bus lists; `at` throws when the bus is empty, so callers must have
// added a unit.
Usb01Handle* openFirst(sim::UsbRig& rig) {
  std::vector<Usb01Device*> devices;
  rig.bus.usb01().listDevices(devices);
  return rig.bus.usb01().open(devices.at(0));
}

// One DFU call and the setup packet and data length it must produce; `name` becomes the test
// suffix, and `length` is checked both as the call's return and as the recorded data size.
struct RequestCase {
  const char* name;
  std::function<int(Usb01Handle*)> call;
  std::uint8_t requestType;
  std::uint8_t request;
  std::uint16_t value;
  std::size_t length;
};

class DfuRequests : public ::testing::TestWithParam<RequestCase> {};

// The DFU interface sits at 3, so a correct call must put 3 in wIndex rather than 0; every request
// must use a 10000 ms timeout.
TEST_P(DfuRequests, SendTheClassRequestToTheInterface) {
  const RequestCase& c = GetParam();
  sim::UsbRig rig;
  AcceptAll accept;
  sim::UsbDevice& device = rig.unit(0xCD10, dfuAt(3));
  device.function = &accept;
  Usb01Handle* handle = openFirst(rig);
  EXPECT_EQ(c.call(handle), static_cast<int>(c.length));
  ASSERT_EQ(device.controls.size(), 1u);
  const sim::ControlRecord& r = device.controls[0];
  EXPECT_EQ(r.requestType, c.requestType);
  EXPECT_EQ(r.request, c.request);
  EXPECT_EQ(r.value, c.value);
  EXPECT_EQ(r.index, 3);
  EXPECT_EQ(r.data.size(), c.length);
  EXPECT_EQ(r.timeoutMs, 10000);

  // Without a handle nothing is sent.
  EXPECT_EQ(c.call(nullptr), kDfuMissingArgument);
  // Still one record: the null-handle call must fail before anything reaches the bus.
  EXPECT_EQ(device.controls.size(), 1u);
}

// Shared 64-byte buffer: the Download cases send from it and the Upload case reads into it.
std::array<std::uint8_t, 64> g_block{};

// 0x21 is a host-to-device class request to an interface and 0xA1 a device-to-host one. Requests 0
// to 6 follow the DFU numbering from DETACH to ABORT. Detach carries 5000 in wValue, and the
// Download and Upload cases carry their block number there.
INSTANTIATE_TEST_SUITE_P(
    Requests, DfuRequests,
    ::testing::Values(
        RequestCase{"Detach", [](Usb01Handle* h) { return DeviceDfuDetach(h, 3); }, 0x21, 0, 5000,
                    0},
        RequestCase{"Download", [](Usb01Handle* h) { return DeviceDfuDownload(h, 3, 7, g_block); },
                    0x21, 1, 7, 64},
        RequestCase{"DownloadEmpty", [](Usb01Handle* h) { return DeviceDfuDownload(h, 3, 9, {}); },
                    0x21, 1, 9, 0},
        RequestCase{"Upload", [](Usb01Handle* h) { return DeviceDfuUpload(h, 3, 2, g_block); },
                    0xA1, 2, 2, 64},
        RequestCase{"GetStatus",
                    [](Usb01Handle* h) {
                      // GETSTATUS must move exactly six bytes into this record.
                      DfuStatus status;
                      return DeviceDfuGetStatus(h, 3, &status);
                    },
                    0xA1, 3, 0, 6},
        RequestCase{"ClearStatus", [](Usb01Handle* h) { return DeviceDfuClearStatus(h, 3); }, 0x21,
                    4, 0, 0},
        RequestCase{"GetState",
                    [](Usb01Handle* h) {
                      // GETSTATE moves a single byte.
                      std::uint8_t state = 0;
                      return DeviceDfuGetState(h, 3, &state);
                    },
                    0xA1, 5, 0, 1},
        RequestCase{"Abort", [](Usb01Handle* h) { return DeviceDfuAbort(h, 3); }, 0x21, 6, 0, 0},
        RequestCase{"Request7", [](Usb01Handle* h) { return DeviceDfuRequest7(h, 3); }, 0x21, 7, 0,
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

// No function is attached to this device, so once the arguments are valid the request fails on the
// simulated bus; the null-pointer calls must return before reaching it.
TEST(DfuRequestArguments, MissingRecordOrBufferSendsNothing) {
  sim::UsbRig rig;
  sim::UsbDevice& device = rig.unit(0xCD10, dfuAt(0));
  Usb01Handle* handle = openFirst(rig);
  EXPECT_EQ(DeviceDfuGetStatus(handle, 0, nullptr), kDfuMissingArgument);
  EXPECT_EQ(DeviceDfuGetState(handle, 0, nullptr), kDfuMissingArgument);
  EXPECT_TRUE(device.controls.empty());
  // The library's error passes through unchanged.
  DfuStatus status;
  EXPECT_EQ(DeviceDfuGetStatus(handle, 0, &status), -EPIPE);
}

// Devices are listed in the order added, giving four results. 0x4D30 fails on protocol 2. 0x4D40
// has DFU only as alternate setting 1 in its second configuration, so the search covers all
// configurations and alternates. 0x4D50 has class 0xFE but 2 in place of subclass 1.
TEST(DfuFindInterface, FirstDfuAlternateSettingWithProtocolZero) {
  sim::UsbRig rig;
  rig.unit(0x4D10, dfuAt(2));
  rig.unit(0x4D30, dfuAt(2, 2));  // protocol 2 only: not a DFU interface here
  rig.unit(0x4D40,
           {UsbConfigTree{UsbInterfaceTree{UsbAlt{0, 0xE0, 1, 1, 0}}},
            UsbConfigTree{UsbInterfaceTree{UsbAlt{1, 0xE0, 1, 1, 0}, UsbAlt{1, 0xFE, 1, 0, 1}}}});
  rig.unit(0x4D50, {UsbConfigTree{UsbInterfaceTree{UsbAlt{0, 0xFE, 2, 0, 0}}}});
  std::vector<Usb01Device*> devices;
  rig.bus.usb01().listDevices(devices);
  std::vector<int> found;
  for (Usb01Device* d : devices) found.push_back(DeviceDfuFindInterface(d));
  EXPECT_THAT(found, ElementsAre(2, -1, 1, -1));
  EXPECT_EQ(DeviceDfuFindInterface(nullptr), -1);
}

TEST(DfuFindDevices, ModesHubsAndTheLimitOfThirty) {
  sim::UsbRig rig;
  // Hub class 9 with an otherwise matching product and DFU interface, so only the class excludes
  // it.
  rig.bus.add(edition::kVendorId, 0xCD20, 9, dfuAt(0));  // a hub is never taken
  rig.unit(0xCD10, dfuAt(0));
  rig.unit(0x4D10, dfuAt(2));
  rig.bus.add(0x1234, 0x0000, 0, dfuAt(0));  // any vendor; product 0 counts as firmware mode
  rig.unit(0x4D20);                          // no DFU interface
  std::array<Usb01Device*, 4> list{};
  auto product = [&](int i) { return rig.bus.usb01().deviceIds(list[i]).productId; };
  // Firmware mode takes 0xCD10 (bit 15 set) and product 0, in bus order; the hub and 0x4D20 are
  // skipped.
  EXPECT_EQ(DeviceDfuFindDevices(kDfuFirmwareMode, list, 4), 2);
  EXPECT_EQ(product(0), 0xCD10);
  EXPECT_EQ(product(1), 0x0000);
  EXPECT_EQ(DeviceDfuFindDevices(kDfuNormalMode, list, 4), 2);  // product 0 has bit 15 clear
  EXPECT_EQ(product(0), 0x4D10);
  // Mode 0 takes every DFU device once: 0xCD10, 0x4D10 and product 0, even though product 0
  // matches both modes.
  EXPECT_EQ(DeviceDfuFindDevices(0, list, 4), 3);
  // The maximum caps the count even when more devices match; a maximum of 0 finds nothing.
  EXPECT_EQ(DeviceDfuFindDevices(0, list, 1), 1);
  EXPECT_EQ(DeviceDfuFindDevices(0, list, 0), 0);
  // One rescan per search call: five calls above, five rescans.
  EXPECT_EQ(rig.bus.rescans, 5);

  sim::UsbRig many;
  for (int i = 0; i < 35; ++i) many.unit(static_cast<std::uint16_t>(0xC000 + i), dfuAt(0));
  std::array<Usb01Device*, 40> big{};
  // 35 matching units and room for 40, yet the count stops at 30.
  EXPECT_EQ(DeviceDfuFindDevices(0, big, 40), 30);
}

TEST(DfuOpenDevices, ClaimRetriesAndTheSecondDevice) {
  sim::UsbRig rig;
  sim::UsbDevice& gone = rig.unit(0xCD10, dfuAt(0));
  // Every claim fails with NotFound. The record shows interface 0 claimed twice before the device
  // is given up and its handle closed.
  gone.claimErrorAll = UsbError::NotFound;
  std::array<Usb01Handle*, 2> handles{};
  EXPECT_EQ(DeviceDfuOpenDevices(kDfuFirmwareMode, handles, 2), 0);
  EXPECT_THAT(gone.claims, ElementsAre(0, 0));
  EXPECT_EQ(rig.bus.openHandles(), 0);

  sim::UsbRig busy;
  sim::UsbDevice& refusing = busy.unit(0xCD10, dfuAt(0));
  refusing.claimErrorAll = UsbError::Busy;
  EXPECT_EQ(DeviceDfuOpenDevices(kDfuFirmwareMode, handles, 1), 0);
  // A Busy claim is retried: twelve attempts in all, then the device is dropped with no handle
  // left open.
  EXPECT_EQ(refusing.claims.size(), 12u);
  EXPECT_EQ(busy.bus.openHandles(), 0);

  sim::UsbRig two;
  sim::UsbDevice& a = two.unit(0xD310, dfuAt(0));
  sim::UsbDevice& b = two.unit(0xD310, dfuAt(4));
  // Both have product 0xD310 (bit 15 set), so both are firmware-mode devices; each is claimed at
  // its own DFU interface.
  EXPECT_EQ(DeviceDfuOpenDevices(kDfuFirmwareMode, handles, 2), 2);
  EXPECT_THAT(a.claims, ElementsAre(0));
  EXPECT_THAT(b.claims, ElementsAre(4));  // the second at its DFU interface
  EXPECT_EQ(two.bus.openHandles(), 2);
  // A maximum above the two handles the list holds is held to two.
  std::array<Usb01Handle*, 2> more{};
  // The count is bounded by the array's size as well as by the maximum.
  EXPECT_EQ(DeviceDfuOpenDevices(kDfuFirmwareMode, more, 5), 2);

  sim::UsbRig secondFails;
  secondFails.unit(0xD310, dfuAt(0));
  // The second unit refuses to open, so only the first handle is counted.
  secondFails.unit(0xD310, dfuAt(0)).openError = UsbError::Access;
  EXPECT_EQ(DeviceDfuOpenDevices(kDfuFirmwareMode, handles, 2), 1);
  EXPECT_EQ(DeviceDfuOpenDevices(kDfuFirmwareMode, handles, 0), 0);
}

class DfuCycle : public ::testing::Test {
 protected:
  // rig is declared before device and unit, so it is built first; reordering the members would
  // hand the constructor an unbuilt rig. The unit starts in normal mode as 0x4D10, becomes 0xCD10
  // in firmware mode, and shares the rig's clock.
  DfuCycle() : device(rig.unit(0x4D10)), unit(device, 0x4D10, 0xCD10, rig.timing) {}

  // Opens the one DFU device of the mode; its handle and DFU interface number.
  std::pair<Usb01Handle*, int> open(int mode) {
    // Room for two handles but a maximum of one, so a second matching device would go unnoticed;
    // the fixture expects exactly one.
    std::array<Usb01Handle*, 2> handles{};
    EXPECT_EQ(DeviceDfuOpenDevices(mode, handles, 1), 1);
    std::array<Usb01Device*, 1> list{};
    // The search is repeated because DeviceDfuOpenDevices returns handles only, and the interface
    // number comes from the device.
    EXPECT_EQ(DeviceDfuFindDevices(mode, list, 1), 1);
    return {handles[0], DeviceDfuFindInterface(list[0])};
  }
  DfuStatus status(Usb01Handle* h, int interface) {
    DfuStatus s;
    EXPECT_EQ(DeviceDfuGetStatus(h, interface, &s), 6);
    return s;
  }

  sim::UsbRig rig;
  sim::UsbDevice& device;
  sim::DfuUnit unit;
};

// A status of fewer than its six bytes fails: the record would keep the state of an earlier one.
TEST_F(DfuCycle, AStatusWithoutAllItsBytesFails) {
  unit.startInFirmwareMode(device);
  auto [h, interface] = open(kDfuFirmwareMode);
  unit.statusBytes = 3;
  DfuStatus s;
  // Seeds offset 4 of the six-byte DFU status, where bState lives, so a reply that left the record
  // untouched would still read as manifest.
  s.bytes[4] = kDfuManifest;
  EXPECT_EQ(DeviceDfuGetStatus(h, interface, &s), -EPROTO);
  unit.statusBytes.reset();
  EXPECT_EQ(status(h, interface).state(), kDfuIdle);
  rig.bus.usb01().close(h);
}

TEST_F(DfuCycle, DetachResetDownloadManifestAndBackToNormalMode) {
  std::vector<std::uint8_t> firmware(200);
  // Byte i holds i*7 modulo 256, so a misplaced or repeated block changes the stored image.
  for (std::size_t i = 0; i < firmware.size(); ++i) firmware[i] = static_cast<std::uint8_t>(i * 7);
  Usb01Backend& usb = rig.bus.usb01();

  auto [app, appInterface] = open(kDfuNormalMode);
  EXPECT_EQ(appInterface, 2);
  // The identity a flashing path keeps to find the unit again after it re-enumerates.
  device.deviceRelease = 0x0915;
  std::vector<Usb01Device*> devices;
  usb.listDevices(devices);
  UsbDeviceIds before = usb.deviceIds(devices.at(0));
  EXPECT_EQ(before.deviceRelease, 0x0915);
  EXPECT_EQ(before.deviceClass, 0);
  // Detach, then a bus reset, switches the unit to firmware mode; the old handle is closed because
  // the device re-enumerates.
  EXPECT_EQ(DeviceDfuDetach(app, appInterface), 0);
  EXPECT_EQ(usb.reset(app), 0);
  usb.close(app);
  EXPECT_EQ(device.productId, 0xCD10);
  usb.listDevices(devices);
  // After re-enumeration the device class reads 0xFE and the vendor is unchanged, so vendor and
  // release can still identify the unit.
  EXPECT_EQ(usb.deviceIds(devices.at(0)).deviceClass, 0xFE);
  EXPECT_EQ(usb.deviceIds(devices.at(0)).vendorId, before.vendorId);

  auto [h, interface] = open(kDfuFirmwareMode);
  EXPECT_EQ(interface, 0);
  EXPECT_EQ(status(h, interface).state(), kDfuIdle);
  EXPECT_EQ(DeviceDfuRequest7(h, interface), 0);
  std::uint16_t block = 0;
  // 200 bytes go out as blocks 0 to 3 of 64, 64, 64 and 8 bytes. After each block the unit reports
  // dnBusy with a 30 ms poll timeout, and only once that time has passed on the rig clock does it
  // report dnloadIdle.
  for (std::size_t at = 0; at < firmware.size(); at += 64, ++block) {
    std::size_t n = std::min<std::size_t>(64, firmware.size() - at);
    ASSERT_EQ(DeviceDfuDownload(h, interface, block, {firmware.data() + at, n}),
              static_cast<int>(n));
    DfuStatus busy = status(h, interface);
    ASSERT_EQ(busy.state(), kDfuDnBusy);
    EXPECT_EQ(busy.pollTimeoutMs(), 30u);
    rig.timing.sleepMs(busy.pollTimeoutMs());
    ASSERT_EQ(status(h, interface).state(), kDfuDnloadIdle);
  }
  // The loop leaves block at 4; a zero-length download ends the transfer and moves the unit to
  // manifest.
  EXPECT_EQ(DeviceDfuDownload(h, interface, block, {}), 0);
  DfuStatus manifest = status(h, interface);
  EXPECT_EQ(manifest.state(), kDfuManifest);
  rig.timing.sleepMs(manifest.pollTimeoutMs());
  EXPECT_EQ(usb.reset(h), 0);
  usb.close(h);

  // The final reset returns the unit to normal mode with the full image stored and every handle
  // closed.
  EXPECT_EQ(device.productId, 0x4D10);
  EXPECT_EQ(device.deviceClass, 0);
  EXPECT_EQ(unit.state(), kDfuAppIdle);
  EXPECT_EQ(unit.image, firmware);
  EXPECT_EQ(rig.bus.openHandles(), 0);
}

TEST_F(DfuCycle, AResetAfterTheEmptyBlockManifestsWithoutAFurtherStatusRequest) {
  auto [app, appInterface] = open(kDfuNormalMode);
  DeviceDfuDetach(app, appInterface);
  rig.bus.usb01().reset(app);
  rig.bus.usb01().close(app);
  auto [h, interface] = open(kDfuFirmwareMode);
  const std::vector<std::uint8_t> firmware(40, 0x5A);
  ASSERT_EQ(DeviceDfuDownload(h, interface, 0, firmware), 40);
  status(h, interface);
  rig.timing.sleepMs(unit.busyPollMs);
  ASSERT_EQ(status(h, interface).state(), kDfuDnloadIdle);
  ASSERT_EQ(DeviceDfuDownload(h, interface, 1, {}), 0);
  // The reset comes straight after the empty block with no status poll, and manifestation still
  // completes.
  EXPECT_EQ(rig.bus.usb01().reset(h), 0);
  rig.bus.usb01().close(h);
  EXPECT_EQ(device.productId, 0x4D10);
  EXPECT_EQ(unit.state(), kDfuAppIdle);
  EXPECT_EQ(unit.image, firmware);
}

TEST_F(DfuCycle, BadRequestsLeaveAnErrorThatClearStatusAndAbortUndo) {
  auto [app, appInterface] = open(kDfuNormalMode);
  DeviceDfuDetach(app, appInterface);
  rig.bus.usb01().reset(app);
  // The old handle went with the re-enumeration.
  EXPECT_EQ(DeviceDfuDetach(app, appInterface), -ENODEV);
  rig.bus.usb01().close(app);
  auto [h, interface] = open(kDfuFirmwareMode);

  // An empty block in dfuIdle has nothing to manifest; the request stalls and the unit enters the
  // error state with kErrNotDone.
  EXPECT_EQ(DeviceDfuDownload(h, interface, 0, {}), -EPIPE);  // nothing to manifest
  DfuStatus error = status(h, interface);
  EXPECT_EQ(error.state(), kDfuError);
  EXPECT_EQ(error.status(), sim::DfuUnit::kErrNotDone);
  EXPECT_EQ(DeviceDfuClearStatus(h, interface), 0);
  std::uint8_t state = 0xFF;
  EXPECT_EQ(DeviceDfuGetState(h, interface, &state), 1);
  EXPECT_EQ(state, kDfuIdle);

  const std::array<std::uint8_t, 16> data{};
  ASSERT_EQ(DeviceDfuDownload(h, interface, 0, data), 16);
  EXPECT_EQ(status(h, interface).state(), kDfuDnBusy);
  DfuStatus early;
  // The unit answers GETSTATUS only after its advertised poll timeout; asking during dnBusy stalls
  // and records kErrStalledPacket.
  EXPECT_EQ(DeviceDfuGetStatus(h, interface, &early), -EPIPE);  // asked before bwPollTimeout
  EXPECT_EQ(status(h, interface).status(), sim::DfuUnit::kErrStalledPacket);
  DeviceDfuClearStatus(h, interface);

  ASSERT_EQ(DeviceDfuDownload(h, interface, 1, data), 16);
  status(h, interface);
  rig.timing.sleepMs(30);
  EXPECT_EQ(status(h, interface).state(), kDfuDnloadIdle);
  // Block 1 was the last accepted, so block 5 breaks the sequence and leaves kErrAddress.
  EXPECT_EQ(DeviceDfuDownload(h, interface, 5, data), -EPIPE);  // out of order
  EXPECT_EQ(status(h, interface).status(), sim::DfuUnit::kErrAddress);
  DeviceDfuClearStatus(h, interface);
  // Abort drops the blocks received so far and returns the unit to idle.
  EXPECT_EQ(DeviceDfuAbort(h, interface), 0);
  EXPECT_TRUE(unit.received.empty());
  EXPECT_EQ(status(h, interface).state(), kDfuIdle);
}

TEST_F(DfuCycle, AVanishedUnitIsNotFoundUntilItComesBack) {
  // While vanished the unit is missing from searches; re-enumerating with its normal-mode
  // configurations makes it findable again, and the transcript records both events in order.
  device.vanish();
  std::array<Usb01Device*, 1> list{};
  EXPECT_EQ(DeviceDfuFindDevices(0, list, 1), 0);
  device.reenumerate(0x4D10, unit.normalConfigs());
  EXPECT_EQ(DeviceDfuFindDevices(0, list, 1), 1);
  EXPECT_THAT(device.transcript, ElementsAre("vanish", "enumerate 4D10"));
}

}  // namespace
}  // namespace device_link
