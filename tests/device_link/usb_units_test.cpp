// Finding and opening the maker's USB units against the simulated bus.
#include "device_link/usb_units.h"
#include "device_link/bccmd.h"
#include "sim/usb_rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace device_link {
namespace {

using sim::UsbError;
using ::testing::ElementsAre;

TEST(UsbIdTable, NormalHalfThenTwinsWithTheThreeExceptionsAndAZeroRow) {
  const auto& table = usbIdTable();
  for (std::size_t i = 0; i < kUsbIdRows; ++i) EXPECT_EQ(table[i].vendorId, edition::kVendorId);
  EXPECT_EQ(table[0].productId, 0x4D10);
  EXPECT_EQ(table[60].productId, 0x6025);
  EXPECT_EQ(table[61].productId, 0xCD10);
  EXPECT_EQ(table[61 + 54].productId, 0xD310);  // 0x5310's twin
  for (std::size_t i = 0; i < 58; ++i) {
    EXPECT_EQ(table[61 + i].productId, table[i].productId | 0x8000) << i;
  }
  EXPECT_EQ(table[119].productId, 0xE020);
  EXPECT_EQ(table[120].productId, 0xE022);
  EXPECT_EQ(table[121].productId, 0xE024);
  EXPECT_EQ(table[122].vendorId, 0);
  EXPECT_EQ(table[122].productId, 0);
}

TEST(UsbIdTable, ProbeSetHoldsFortyUnitsAndTheirTwins) {
  int count = 0;
  for (int id = 0; id <= 0xFFFF; ++id) count += isProbeProduct(static_cast<std::uint16_t>(id));
  EXPECT_EQ(count, 80);
  EXPECT_TRUE(isProbeProduct(0x4D10));
  EXPECT_TRUE(isProbeProduct(0xE470));
  EXPECT_FALSE(isProbeProduct(0x6460));  // in the id table, not in the probe set
  EXPECT_FALSE(isProbeProduct(0x2020));
}

struct Mode0Case {
  const char* name;
  std::vector<std::uint16_t> units;
  int result;
  int count;
  UsbProductIds pid;
  const char* message;
};

class UsbOpenMode0 : public ::testing::TestWithParam<Mode0Case> {};

TEST_P(UsbOpenMode0, OpensTheListedTopology) {
  const Mode0Case& c = GetParam();
  sim::UsbRig rig;
  rig.bus.add(0x1234, 0x4D10);              // another vendor's device under a listed product id
  rig.bus.add(edition::kVendorId, 0x0001);  // the maker's, but not listed
  for (std::uint16_t id : c.units) rig.unit(id);
  UsbProductIds pid{};
  std::string message;
  EXPECT_EQ(DeviceUsbOpen(pid, message, 0), c.result);
  EXPECT_EQ(message, c.message);
  EXPECT_EQ(DeviceUsbCount(), c.count);
  EXPECT_EQ(rig.bus.openHandles(), c.count);
  if (c.result == 0) {
    EXPECT_EQ(pid, c.pid);
  }
  EXPECT_EQ(rig.bus.listsFreed, rig.bus.deviceLists);
  DeviceUsbCloseAll();
  EXPECT_EQ(rig.bus.openHandles(), 0);
  EXPECT_EQ(DeviceUsbCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Topologies, UsbOpenMode0,
    ::testing::Values(
        Mode0Case{"OnlyTheFirstOfTwoUnits",
                  {0x4D10, 0x5010},
                  0,
                  1,
                  {0x4D10, 0},
                  "Device recognized successfully"},
        Mode0Case{"TwoInterfaceUnit",
                  {0x5310, 0x5310},
                  0,
                  2,
                  {0x5310, 0x5310},
                  "Device recognized successfully"},
        Mode0Case{"LoneTwoInterfaceDevice",
                  {0x5310},
                  0,
                  1,
                  {0x5310, 0},
                  "Device recognized successfully"},
        Mode0Case{"TwoInterfaceUnitInFirmwareMode",
                  {0xD310, 0xD310},
                  0,
                  2,
                  {0xD310, 0xD310},
                  "Firmware management mode"},
        Mode0Case{
            "FirmwareManagementTwin", {0xCD10}, 0, 1, {0xCD10, 0}, "Firmware management mode"},
        Mode0Case{"ExceptionalTwin", {0xE022}, 0, 1, {0xE022, 0}, "Firmware management mode"},
        Mode0Case{"SecondDeviceNotTheTwoInterfaceUnit",
                  {0x5310, 0x4D10},
                  -5,
                  0,
                  {},
                  "USB interface 2 Not Match USB interface 1"},
        Mode0Case{"NothingListed", {}, -1, 0, {}, "Device not available"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UsbOpenMode0Failures, OpenAndDescriptorFailuresEndTheWalk) {
  sim::UsbRig rig;
  rig.unit(0x4D10).openError = UsbError::Access;
  sim::UsbDevice& second = rig.unit(0x5010);
  UsbProductIds pid{};
  std::string message;
  EXPECT_EQ(DeviceUsbOpen(pid, message, 0), kUsbNotAvailable);
  EXPECT_EQ(second.opens, 0);

  sim::UsbRig rig2;
  rig2.unit(0x4D10).descriptorError = UsbError::Io;
  sim::UsbDevice& after = rig2.unit(0x5010);
  EXPECT_EQ(DeviceUsbOpen(pid, message, 0), kUsbNotAvailable);
  EXPECT_EQ(after.opens, 0);

  sim::UsbRig rig3;
  rig3.unit(0x4D10);
  rig3.bus.listError = UsbError::NoDevice;
  EXPECT_EQ(DeviceUsbOpen(pid, message, 0), kUsbNotAvailable);
  EXPECT_EQ(message, "Device not available");
}

TEST(UsbOpenMode0Failures, ClaimFailuresUseLibusbsOwnTextAndLeaveNothingOpen) {
  sim::UsbRig rig;
  rig.unit(0x4D10).claimErrors[0] = UsbError::Access;
  UsbProductIds pid{};
  std::string message;
  EXPECT_EQ(DeviceUsbOpen(pid, message, 0), kUsbCannotClaim);
  EXPECT_EQ(message, "Cannot claim interface: Access denied (insufficient permissions) (-3)");
  EXPECT_EQ(rig.bus.openHandles(), 0);
  EXPECT_EQ(DeviceUsbCount(), 0);

  sim::UsbRig rig2;
  sim::UsbDevice& first = rig2.unit(0x5310);
  rig2.unit(0x5310).claimErrors[0] = UsbError::Busy;
  EXPECT_EQ(DeviceUsbOpen(pid, message, 0), kUsbCannotClaimSecond);
  EXPECT_EQ(message, "Cannot claim interface 2: Resource busy (-6)");
  EXPECT_EQ(rig2.bus.openHandles(), 0);
  EXPECT_THAT(first.releases, ElementsAre(0));  // the first was claimed, so it is released
}

TEST(UsbOpenMode0Failures, OpeningAgainClosesWhatACallerLeftOpen) {
  sim::UsbRig rig;
  rig.unit(0x4D10);
  UsbProductIds pid{};
  std::string message;
  ASSERT_EQ(DeviceUsbOpen(pid, message, 0), 0);
  DeviceUsbSelect(1);
  ASSERT_EQ(DeviceUsbOpen(pid, message, 0), 0);
  EXPECT_EQ(rig.bus.openHandles(), 1);
  EXPECT_EQ(rig.link.usb.selected, 0);
}

TEST(UsbProbe, SkipsHubsAndOtherVendorsAndKeepsTheHandleUntilClosed) {
  sim::UsbRig rig;
  rig.bus.add(edition::kVendorId, 0xCD10, 9);  // a hub, even under a probe id
  rig.bus.add(0x1234, 0xCD10);
  rig.unit(0x6460);  // listed, but not in the probe set
  sim::UsbDevice& unit = rig.unit(0xCD10);
  UsbProductIds pid{};
  std::string message;
  EXPECT_EQ(DeviceUsbOpen(pid, message, 1), 0);
  EXPECT_EQ(message, "Firmware management mode");
  EXPECT_EQ(pid[0], 0xCD10);
  EXPECT_THAT(unit.claims, ElementsAre(0));
  EXPECT_EQ(rig.bus.openHandles(), 1);
  DeviceUsbCloseProbe();
  EXPECT_THAT(unit.releases, ElementsAre(0));
  EXPECT_EQ(rig.bus.openHandles(), 0);
}

TEST(UsbProbe, ClaimRetriesWalkTheInterfacesOrStartOverOnENOENT) {
  sim::UsbRig rig;
  sim::UsbDevice& unit = rig.unit(0x4D10);
  unit.claimErrorAll = UsbError::Busy;
  UsbProductIds pid{};
  std::string message;
  EXPECT_EQ(DeviceUsbOpen(pid, message, 1), kProbeCannotClaim);
  EXPECT_THAT(unit.claims, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_EQ(message, "Cannot claim interface: Device or resource busy (16)");
  EXPECT_EQ(rig.bus.openHandles(), 0);
  EXPECT_EQ(rig.bus.rescans, 12);

  sim::UsbRig rig2;
  sim::UsbDevice& missing = rig2.unit(0x4D10);
  missing.claimErrorAll = UsbError::NotFound;
  EXPECT_EQ(DeviceUsbOpen(pid, message, 1), kProbeCannotClaim);
  EXPECT_THAT(missing.claims, ElementsAre(0, 0));
  EXPECT_EQ(message, "Cannot claim interface: No such file or directory (2)");

  sim::UsbRig rig3;
  sim::UsbDevice& third = rig3.unit(0xCD10);
  third.claimErrors = {{0, UsbError::Busy}, {1, UsbError::Busy}};
  third.configs = {{{{0, 0xE0, 1, 1}}, {{1, 0xE0, 1, 1}}, {{2, 0xFE, 1, 0}}}};
  EXPECT_EQ(DeviceUsbOpen(pid, message, 1), 0);
  EXPECT_THAT(third.claims, ElementsAre(0, 1, 2));
  EXPECT_EQ(rig3.bus.openHandles(), 1);
}

TEST(UsbProbe, OpenFailureAndNoBus) {
  sim::UsbRig rig;
  rig.unit(0x4D10).openError = UsbError::Access;
  UsbProductIds pid{};
  std::string message;
  EXPECT_EQ(DeviceUsbOpen(pid, message, 1), kProbeCannotOpen);
  EXPECT_EQ(message, "Cannot open device: Permission denied (13)");

  sim::UsbRig rig2;
  rig2.unit(0x4D10);
  rig2.bus.noBusses = true;
  EXPECT_EQ(DeviceUsbOpen(pid, message, 1), kProbeNotAvailable);
  EXPECT_EQ(message, "Device not available");
}

struct RetryCase {
  int budget;
  int mode;
  UsbError claimError;  // None: nothing attached
  int result;
  int attempts;
};

class UsbOpenRetry : public ::testing::TestWithParam<RetryCase> {};

TEST_P(UsbOpenRetry, SpendsTheBudgetWithOneSecondPauses) {
  const RetryCase& c = GetParam();
  sim::UsbRig rig;
  if (c.claimError != UsbError::None) rig.unit(0x4D10).claimErrorAll = c.claimError;
  UsbProductIds pid{};
  std::string message;
  EXPECT_EQ(DeviceUsbOpenRetry(pid, message, c.budget, c.mode), c.result);
  int lists = c.mode == 1 ? rig.bus.rescans : rig.bus.deviceLists;
  if (c.mode == 1 && c.claimError != UsbError::None) lists /= 12;  // 12 claims per attempt
  EXPECT_EQ(lists, c.attempts);
  int pauses = c.result > 0 ? c.attempts : 0;
  EXPECT_EQ(rig.timing.sleepCount(), static_cast<std::uint64_t>(pauses));
  EXPECT_EQ(rig.timing.sleptMs(), static_cast<std::uint64_t>(pauses) * 1000);
}

INSTANTIATE_TEST_SUITE_P(Budgets, UsbOpenRetry,
                         ::testing::Values(RetryCase{20, 1, UsbError::None, kProbeNotAvailable, 20},
                                           RetryCase{5, 1, UsbError::None, kProbeNotAvailable, 5},
                                           RetryCase{5, 1, UsbError::Busy, kProbeCannotClaim, 3},
                                           RetryCase{20, 1, UsbError::Busy, kProbeCannotClaim, 10},
                                           RetryCase{20, 0, UsbError::None, kUsbNotAvailable, 1},
                                           RetryCase{0, 1, UsbError::None, 0, 0},
                                           RetryCase{-3, 0, UsbError::None, 0, 0}));

}  // namespace
}  // namespace device_link
