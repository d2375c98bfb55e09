// Finding and opening the maker's USB units against the simulated bus.
#include "device_link/usb_units.h"
#include "device_link/bccmd.h"
#include "sim/usb_rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace device_link {
namespace {

using sim::UsbError;
using ::testing::ElementsAre;

// The normal product ids in table order, then the same units in firmware-management mode.
constexpr std::uint16_t kNormalIds[] = {
    0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x6000, 0x4D21, 0x4040, 0x2020, 0x6110, 0x6111,
    0x6120, 0x6121, 0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65, 0x6420, 0x6470, 0x6460,
    0x6480, 0x6490, 0x6440, 0x6450, 0x6430, 0x4D85, 0x4020, 0x4021, 0x2310, 0x2010, 0x2011,
    0x2110, 0x2120, 0x2210, 0x4030, 0x4010, 0x5010, 0x5060, 0x5061, 0x5011, 0x5020, 0x5070,
    0x5030, 0x5080, 0x4D75, 0x5040, 0x5050, 0x4110, 0x4113, 0x4111, 0x4112, 0x5210, 0x5310,
    0x3010, 0x3020, 0x4120, 0x6021, 0x6023, 0x6025};
// Must keep the same length and order as kNormalIds, because the table test appends it after them
// and compares element by element.
constexpr std::uint16_t kFirmwareManagementIds[] = {
    0xCD10, 0xCD30, 0xCD40, 0xCD20, 0xCD50, 0xE000, 0xCD21, 0xC040, 0xA020, 0xE110, 0xE111,
    0xE120, 0xE121, 0xCD05, 0xCD35, 0xCD55, 0xCD15, 0xCD45, 0xCD65, 0xE420, 0xE470, 0xE460,
    0xE480, 0xE490, 0xE440, 0xE450, 0xE430, 0xCD85, 0xC020, 0xC021, 0xA310, 0xA010, 0xA011,
    0xA110, 0xA120, 0xA210, 0xC030, 0xC010, 0xD010, 0xD060, 0xD061, 0xD011, 0xD020, 0xD070,
    0xD030, 0xD080, 0xCD75, 0xD040, 0xD050, 0xC110, 0xC113, 0xC111, 0xC112, 0xD210, 0xD310,
    0xB010, 0xB020, 0xC120, 0xE020, 0xE022, 0xE024};

// Reads the first kUsbIdRows rows of usbIdTable(). Every row must carry edition::kVendorId, and
// the product ids must equal kNormalIds followed by kFirmwareManagementIds. The row at index
// kUsbIdRows must also exist and hold zero in both fields, so the table is one row longer than its
// count.
TEST(UsbIdTable, EveryRowInOrderThenAZeroRow) {
  std::vector<std::uint16_t> expected(std::begin(kNormalIds), std::end(kNormalIds));
  expected.insert(expected.end(), std::begin(kFirmwareManagementIds),
                  std::end(kFirmwareManagementIds));
  // This is a fatal assert: if the arrays and kUsbIdRows disagree, the element comparison below
  // would be meaningless, so the test stops here.
  ASSERT_EQ(expected.size(), kUsbIdRows);
  const auto& table = usbIdTable();
  std::vector<std::uint16_t> products;
  for (std::size_t i = 0; i < kUsbIdRows; ++i) {
    EXPECT_EQ(table[i].vendorId, edition::kVendorId) << i;
    products.push_back(table[i].productId);
  }
  EXPECT_EQ(products, expected);
  EXPECT_EQ(table[kUsbIdRows].vendorId, 0);
  EXPECT_EQ(table[kUsbIdRows].productId, 0);
}

// The probe takes exactly these 40 units and their firmware-management twins.
TEST(UsbIdTable, ProbeSetIsExactlyTheListedUnitsAndTheirTwins) {
  constexpr std::uint16_t kProbed[] = {
      0x3010, 0x3020, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040, 0x4110, 0x4113, 0x4120,
      0x4D05, 0x4D10, 0x4D15, 0x4D20, 0x4D21, 0x4D30, 0x4D35, 0x4D40, 0x4D45, 0x4D50,
      0x4D55, 0x4D65, 0x4D75, 0x4D85, 0x5010, 0x5020, 0x5030, 0x5040, 0x5050, 0x5060,
      0x5061, 0x5070, 0x5080, 0x5210, 0x5310, 0x6420, 0x6430, 0x6440, 0x6450, 0x6470};
  std::vector<std::uint16_t> expected(std::begin(kProbed), std::end(kProbed));
  // Each twin is formed as id | kFirmwareModeBit. The list is sorted afterwards because the scan
  // below collects ids in ascending order.
  for (const std::uint16_t id : kProbed) expected.push_back(id | kFirmwareModeBit);
  std::sort(expected.begin(), expected.end());
  std::vector<std::uint16_t> probed;
  // The counter is an int so it can reach 0xFFFF and then stop; a std::uint16_t counter would wrap
  // to 0 and never end. All 65536 ids are asked, so both missing and extra probe ids are caught.
  for (int id = 0; id <= 0xFFFF; ++id) {
    if (isProbeProduct(static_cast<std::uint16_t>(id)))
      probed.push_back(static_cast<std::uint16_t>(id));
  }
  EXPECT_EQ(probed, expected);
}

// One mode-0 topology. units are added in this order; result and message are what DeviceUsbOpen
// must return and write; count is both DeviceUsbCount() and the number of open handles; pid is
// checked only when result is 0.
struct Mode0Case {
  const char* name;
  std::vector<std::uint16_t> units;
  int result;
  int count;
  UsbProductIds pid;
  const char* message;
};

class UsbOpenMode0 : public ::testing::TestWithParam<Mode0Case> {};

// The bus always holds the two distractor devices as well, so each case also shows that a match
// needs both the maker's vendor id and a listed product id.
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
  // Every device list that was fetched must also have been freed, on success and on every failure
  // path alike.
  EXPECT_EQ(rig.bus.listsFreed, rig.bus.deviceLists);
  // DeviceUsbCloseAll must drop every handle and reset the count to zero.
  DeviceUsbCloseAll();
  EXPECT_EQ(rig.bus.openHandles(), 0);
  EXPECT_EQ(DeviceUsbCount(), 0);
}

// With 0x4D10 and 0x5010 present, only the first is opened and pid is {0x4D10, 0}. Two 0x5310
// entries open both and fill both pid slots, while a lone 0x5310 opens one. Firmware-mode ids
// succeed with the firmware-management message. A 0x5310 followed by 0x4D10 fails with -5 and
// leaves nothing open, and an empty bus gives -1. The lambda names each generated test after the
// case's name field.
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

// Mode 0 gives up at the first listed unit it cannot open or read the descriptor of. It returns
// kUsbNotAvailable without trying the next unit, whose opens counter stays 0. A failing
// device-list call gives the same code and the plain not-available message.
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

// Mode-0 claim failures report libusb's error text with its negative code, and nothing stays open.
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
  // Each rig.unit call adds a separate device, so only the second 0x5310 fails to claim. The first
  // interface was already claimed and is released, giving kUsbCannotClaimSecond.
  rig2.unit(0x5310).claimErrors[0] = UsbError::Busy;
  EXPECT_EQ(DeviceUsbOpen(pid, message, 0), kUsbCannotClaimSecond);
  EXPECT_EQ(message, "Cannot claim interface 2: Resource busy (-6)");
  EXPECT_EQ(rig2.bus.openHandles(), 0);
  EXPECT_THAT(first.releases, ElementsAre(0));  // the first was claimed, so it is released
}

// Opening again while a unit is open closes the earlier handle first. Only one handle remains, and
// the selection made by DeviceUsbSelect(1) is back at 0.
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

// Mode 1 passes over the hub, the other vendor's device and 0x6460, takes 0xCD10 and claims
// interface 0. It keeps the handle after DeviceUsbOpen returns; only DeviceUsbCloseProbe releases
// the interface and closes the handle.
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

// When every interface is busy, interfaces 0 to 11 are tried in turn, then kProbeCannotClaim is
// returned with errno-style text and a positive code. When a claim fails with NotFound, interface
// 0 is tried once more before failing. When interfaces 0 and 1 are busy in a three-interface
// configuration, the claim succeeds on interface 2 and the handle stays open.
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
  // There is one bus rescan per claim attempt.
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

// In probe mode an open failure gives kProbeCannotOpen with errno-style text. A bus list with no
// busses gives kProbeNotAvailable.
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

// If claimError is None, no unit is attached; otherwise one 0x4D10 unit fails every claim with
// that error. attempts counts whole open attempts.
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
  // Attempts are counted from what each mode does once per attempt: mode 1 rescans the bus, and
  // mode 0 fetches a device list.
  int lists = c.mode == 1 ? rig.bus.rescans : rig.bus.deviceLists;
  // With a unit attached, each probe attempt makes 12 claims with a rescan each, so rescans are
  // divided by 12.
  if (c.mode == 1 && c.claimError != UsbError::None) lists /= 12;  // 12 claims per attempt
  EXPECT_EQ(lists, c.attempts);
  // A positive result means each attempt was followed by a one-second pause. Otherwise no pause is
  // expected, as when mode 0 tries once and returns.
  int pauses = c.result > 0 ? c.attempts : 0;
  EXPECT_EQ(rig.timing.sleepCount(), static_cast<std::uint64_t>(pauses));
  EXPECT_EQ(rig.timing.sleptMs(), static_cast<std::uint64_t>(pauses) * 1000);
}

// With nothing attached, each unit of budget is one attempt. With Busy claims, a budget of 5 gives
// 3 attempts and 20 gives 10. Mode 0 tries once whatever the budget, and a zero or negative budget
// makes no attempt and returns 0.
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
