// Opening the maker's HID units into the two slots, and closing them.
#include "device_link/hid_transport.h"
#include "sim/hid_rig.h"

#include <gtest/gtest.h>

namespace {

using namespace device_link;
using sim::HidEntry;

// A vendor id other than the edition's, so a unit whose product id matches is still passed over.
constexpr std::uint16_t kOtherVendor = 0x1234;
// The entry a 0x3340 unit and the update set need; the same first value with 2, as in
// UsagePage3340WithoutVendorCollection, is not enough.
const HidEntry kVendor{0xFF00, 1};
// An entry only the openers that take any collection accept, as the 0x3330 case shows.
const HidEntry kKeyboard{0x0001, 6};

// By default a unit of the edition's vendor with the one accepted entry.
struct UnitSpec {
  std::uint16_t productId;
  std::vector<HidEntry> entries{kVendor};
  std::uint16_t vendorId = edition::kVendorId;
};

using Opener = int (*)(int&, std::string&);

// The update worker's opener, over a set of its product ids.
constexpr std::array<std::uint16_t, 3> kUpdateSet{0x3340, 0x5410, 0x6021};
// Wraps DeviceHidOpenProducts in the Opener signature so the update set runs through the same
// table as the other openers.
int openUpdateUnit(int& pid, std::string& message) {
  return DeviceHidOpenProducts(kUpdateSet, pid, message);
}

struct OpenCase {
  const char* name;
  Opener opener;
  std::vector<UnitSpec> units;
  int result;
  int pid;                 // expected pid when the result is 0
  std::size_t openedUnit;  // unit and collection opened when the result is 0
  std::size_t openedEntry;
  std::string log;
};

class HidOpen : public ::testing::TestWithParam<OpenCase> {
 protected:
  sim::HidRig rig;
};

// Units are enumerated in the order they are added, which is what openedUnit indexes.
TEST_P(HidOpen, OpensTheFirstUnitOfItsFamily) {
  const OpenCase& c = GetParam();
  for (const UnitSpec& plan : c.units) {
    rig.hid.addUnit(plan.productId, plan.vendorId).setEntries(plan.entries);
  }
  // Sentinels: a failed open must leave both pid and message as they were.
  int pid = -7;
  std::string message = "untouched";

  EXPECT_EQ(c.opener(pid, message), c.result);
  EXPECT_EQ(rig.log.stdoutText(), c.log);
  if (c.result == 0) {
    EXPECT_EQ(pid, c.pid);
    EXPECT_EQ(message, "Device recognized successfully");
    // The last path opened names the unit and its collection, so this also checks which entry was
    // chosen.
    EXPECT_EQ(rig.hid.openedPaths().back(), rig.hid.unit(c.openedUnit).path(c.openedEntry));
    EXPECT_NE(rig.link.hidSlots[0], nullptr);
    // Exactly one handle remains, so no passed-over unit was left open.
    EXPECT_EQ(rig.hid.openHandleCount(), 1u);
  } else {
    EXPECT_EQ(pid, -7);
    EXPECT_EQ(message, "untouched");
    EXPECT_EQ(rig.link.hidSlots[0], nullptr);
    EXPECT_EQ(rig.hid.openHandleCount(), 0u);
  }
  // The single-unit openers never fill slot 1.
  EXPECT_EQ(rig.link.hidSlots[1], nullptr);
}

// Returns a copy of the entry whose every open fails.
HidEntry failing(HidEntry entry) {
  entry.openFailures = sim::kAlways;
  return entry;
}

// Results are 0 or -2. DeviceHidOpen and the update set print only the first listed unit's id,
// whatever its vendor and whether it opens, while the mesh openers print each candidate of the
// edition's vendor they try, once per entry, up to the one that opens: three lines for the unit
// whose third entry is taken.
INSTANTIATE_TEST_SUITE_P(
    Families, HidOpen,
    ::testing::Values(
        OpenCase{"EmptyList", DeviceHidOpen, {}, -2, 0, 0, 0, ""},
        OpenCase{"EditionUnitAfterOthers",
                 DeviceHidOpen,
                 {{0x3310, {kVendor}, kOtherVendor}, {0x3120}, {0x3320}},
                 0,
                 0x3320,
                 2,
                 0,
                 "devs =[3310]\n"},
        OpenCase{"OtherProductsOfTheMakerAreNotOpened",
                 DeviceHidOpen,
                 {{0x3120}, {0x5345}, {0x3350}},
                 -2,
                 0,
                 0,
                 0,
                 "devs =[3120]\n"},
        OpenCase{"UsagePage3340OnTheVendorCollection",
                 DeviceHidOpen,
                 {{0x3340, {kKeyboard, kVendor}}},
                 0,
                 0x3340,
                 0,
                 1,
                 "devs =[3340]\n"},
        OpenCase{"UsagePage3340WithoutVendorCollection",
                 DeviceHidOpen,
                 {{0x3340, {kKeyboard, HidEntry{0xFF00, 2}}}},
                 -2,
                 0,
                 0,
                 0,
                 "devs =[3340]\n"},
        OpenCase{"OtherEditionUnitsOnAnyCollection",
                 DeviceHidOpen,
                 {{0x3330, {kKeyboard}}},
                 0,
                 0x3330,
                 0,
                 0,
                 "devs =[3330]\n"},
        OpenCase{"FailedOpenIsPassedOver",
                 DeviceHidOpen,
                 {{0x3310, {failing(kVendor)}}, {0x3330}},
                 0,
                 0x3330,
                 1,
                 0,
                 "devs =[3310]\n"},
        OpenCase{"OnlyFailingOpens",
                 DeviceHidOpen,
                 {{0x3310, {failing(kVendor)}}},
                 -2,
                 0,
                 0,
                 0,
                 "devs =[3310]\n"},
        OpenCase{"WemblorListsEachCandidate",
                 DeviceHidOpenMeshWEMBLOR,
                 {{0x3120, {kVendor}, kOtherVendor}, {0x3310}, {0x3120}, {0x3120}},
                 0,
                 0x3120,
                 2,
                 0,
                 "wemblormesh pid[3310]\nwemblormesh pid[3120]\n"},
        OpenCase{"WemblorNone",
                 DeviceHidOpenMeshWEMBLOR,
                 {{0x3310}},
                 -2,
                 0,
                 0,
                 0,
                 "wemblormesh pid[3310]\n"},
        OpenCase{"QccAnyOfThree",
                 DeviceHidOpenMeshQcc,
                 {{0x3160, {failing(kVendor)}}, {0x6501}},
                 0,
                 0x6501,
                 1,
                 0,
                 "qcc mesh pid[3160]\nqcc mesh pid[6501]\n"},
        OpenCase{
            "Qcc6511", DeviceHidOpenMeshQcc, {{0x6511}}, 0, 0x6511, 0, 0, "qcc mesh pid[6511]\n"},
        OpenCase{"AirohaOnTheCommandCollection",
                 DeviceHidOpenMeshAiroha,
                 {{0x3220, {HidEntry{0xFF00, 2}, kKeyboard, kVendor}}},
                 0,
                 0x3220,
                 0,
                 2,
                 "airoha mesh pid[3220]\nairoha mesh pid[3220]\nairoha mesh pid[3220]\n"},
        OpenCase{"ProductSetTakesAnyOfItsIds",
                 openUpdateUnit,
                 {{0x3310}, {0x6021, {kVendor}, kOtherVendor}, {0x6021}},
                 0,
                 0x6021,
                 2,
                 0,
                 "devs =[3310]\n"},
        OpenCase{"ProductSet3340OnTheVendorCollection",
                 openUpdateUnit,
                 {{0x3340, {kKeyboard, kVendor}}},
                 0,
                 0x3340,
                 0,
                 1,
                 "devs =[3340]\n"},
        OpenCase{"ProductSetNone", openUpdateUnit, {{0x3310}}, -2, 0, 0, 0, "devs =[3310]\n"},
        OpenCase{"AirohaWithoutCommandCollection",
                 DeviceHidOpenMeshAiroha,
                 {{0x3220, {HidEntry{0xFF01, 1}}}},
                 -2,
                 0,
                 0,
                 0,
                 "airoha mesh pid[3220]\n"}),
    [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

// --- the two-unit module ------------------------------------------------------------------------

struct PairCase {
  const char* name;
  int mode;
  std::vector<std::uint16_t> productIds;
  // For example 0b10 fails only the second unit.
  unsigned failingOpens;  // bit i: the open of unit i fails
  int result;
  bool slot0;
  bool slot1;
};

class HidOpenPair : public ::testing::TestWithParam<PairCase> {
 protected:
  sim::HidRig rig;
};

// 0 when both slots fill, -1 with one, -2 with none; mode 1 opens nothing even with both units
// present.
TEST_P(HidOpenPair, ZeroOnlyWhenBothSlotsHoldAUnit) {
  const PairCase& c = GetParam();
  for (std::size_t i = 0; i < c.productIds.size(); ++i) {
    auto& unit = rig.hid.addUnit(c.productIds[i]);
    // Bit i of the mask makes every open of unit i's first entry fail.
    if ((c.failingOpens >> i & 1u) != 0) unit.entry(0).openFailures = sim::kAlways;
  }
  // Sentinels that any result but 0 must leave alone, even when slot 0 holds a unit.
  std::array<int, 2> pids{-7, -7};
  std::string message = "untouched";

  EXPECT_EQ(DeviceHidOpenCUZZELPair(pids, message, c.mode), c.result);
  EXPECT_EQ(rig.link.hidSlots[0] != nullptr, c.slot0);
  EXPECT_EQ(rig.link.hidSlots[1] != nullptr, c.slot1);
  if (c.result == 0) {
    // The pids are 0x5345 then 0x5346 whatever order the units were listed in, as BothInMode2
    // shows.
    EXPECT_EQ(pids, (std::array<int, 2>{0x5345, 0x5346}));
    EXPECT_EQ(message, "Device recognized successfully");
  } else {
    EXPECT_EQ(pids, (std::array<int, 2>{-7, -7}));
    EXPECT_EQ(message, "untouched");
  }

  // Exchanges on a slot that stayed empty fail instead of reaching a null device.
  HidRequest request{1, 0x30};
  HidReply reply{};
  if (!c.slot1) {
    // The empty slot makes the command return 0 at once.
    EXPECT_EQ(DeviceHidCommand(1, request, reply), 0);
  }
  EXPECT_TRUE(rig.hid.misuse().empty());
}

// Slots fill in the order matching units open, whatever their id: in OtherUnitsDoNotCount the lone
// 0x5346 takes slot 0 and the result is -1, and in FailedOpenThenAThirdMatch the two 0x5346 units
// fill both slots.
INSTANTIATE_TEST_SUITE_P(
    Modes, HidOpenPair,
    ::testing::Values(
        PairCase{"BothInMode3", 3, {0x5345, 0x5346}, 0, 0, true, true},
        PairCase{"BothInMode2", 2, {0x5346, 0x5345}, 0, 0, true, true},
        PairCase{"Mode1OpensNothing", 1, {0x5345, 0x5346}, 0, -2, false, false},
        PairCase{"OnlyTheFirstUnit", 3, {0x5345}, 0, -1, true, false},
        PairCase{"SecondFailsToOpen", 3, {0x5345, 0x5346}, 0b10, -1, true, false},
        PairCase{"BothFailToOpen", 3, {0x5345, 0x5346}, 0b11, -2, false, false},
        PairCase{"FailedOpenThenAThirdMatch", 3, {0x5345, 0x5346, 0x5346}, 0b01, 0, true, true},
        PairCase{"OtherUnitsDoNotCount", 3, {0x3310, 0x5346}, 0, -1, true, false},
        PairCase{"EmptyList", 3, {}, 0, -2, false, false}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// --- units of two modules, each its own device of the unit's product ---------------------------

struct ModulePairCase {
  const char* name;
  std::vector<std::uint16_t> productIds;
  unsigned failingOpens;  // bit i: the open of device i fails
  int result;
  std::optional<std::size_t> slot0;  // the device in each slot
  std::optional<std::size_t> slot1;
};

class HidOpenModulePair : public ::testing::TestWithParam<ModulePairCase> {
 protected:
  sim::HidRig rig;
};

TEST_P(HidOpenModulePair, PutsTheSecondModuleInSlotOne) {
  const ModulePairCase& c = GetParam();
  for (std::size_t i = 0; i < c.productIds.size(); ++i) {
    auto& unit = rig.hid.addUnit(c.productIds[i]);
    if ((c.failingOpens >> i & 1u) != 0) unit.entry(0).openFailures = sim::kAlways;
  }
  // The first device to open sets the product, and slot 1 takes only a later device of that same
  // product, so a 0x4330 then a 0x4310 give -1.
  constexpr std::array<std::uint16_t, 2> kTwoModuleUnits{0x4310, 0x4330};
  std::array<int, 2> pids{-7, -7};
  std::string message;
  // 0 with both slots, -1 with slot 0 only, -2 with none.
  EXPECT_EQ(DeviceHidOpenProductPair(kTwoModuleUnits, pids, message), c.result);
  // ASSERT, since the checks below index the opened paths by slot.
  ASSERT_EQ(rig.link.hidSlots[0] != nullptr, c.slot0.has_value());
  ASSERT_EQ(rig.link.hidSlots[1] != nullptr, c.slot1.has_value());
  // Failed opens are not recorded, so in UnopenableDevicePassedOver the first recorded path is
  // device 1's.
  const auto paths = rig.hid.openedPaths();
  if (c.slot0) {
    EXPECT_EQ(pids[0], c.productIds[*c.slot0]);
    EXPECT_EQ(paths.at(0), rig.hid.unit(*c.slot0).path());
  }
  if (c.slot1) {
    // Slot 1's pid repeats slot 0's, as both modules share one product id.
    EXPECT_EQ(pids[1], pids[0]);
    EXPECT_EQ(paths.at(1), rig.hid.unit(*c.slot1).path());
  }
  // Every recorded open is still held, so nothing was opened and then dropped.
  EXPECT_EQ(rig.hid.openHandleCount(), paths.size());
}

// Device indexes count every listed device, the failing ones included.
INSTANTIATE_TEST_SUITE_P(
    Units, HidOpenModulePair,
    ::testing::Values(
        ModulePairCase{"BothModules", {0x4310, 0x4310}, 0, 0, 0, 1},
        ModulePairCase{"OneModule", {0x4310}, 0, -1, 0, std::nullopt},
        ModulePairCase{"OtherProductIsNoSecondModule", {0x4330, 0x4310}, 0, -1, 0, std::nullopt},
        ModulePairCase{"UnopenableDevicePassedOver", {0x4310, 0x4310, 0x4310}, 0b001, 0, 1, 2},
        ModulePairCase{"None", {0x3310}, 0, -2, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// --- closing ------------------------------------------------------------------------------------

TEST(HidClose, ClosesBothSlotsOnceAndShutsTheLibraryDown) {
  sim::HidRig rig;
  rig.hid.addUnit(0x5345);
  rig.hid.addUnit(0x5346);
  std::array<int, 2> pids{};
  std::string message;
  ASSERT_EQ(DeviceHidOpenCUZZELPair(pids, message, 3), 0);

  // Both slots are emptied and their handles closed.
  DeviceHidCloseAll();
  EXPECT_EQ(rig.link.hidSlots, (std::array<HidDevice*, 2>{}));
  EXPECT_EQ(rig.hid.openHandleCount(), 0u);
  // Closing again with both slots empty closes no handle twice yet shuts the library down again,
  // so each call adds one exit.
  DeviceHidCloseAll();
  EXPECT_EQ(rig.hid.exitCount(), 2u);
  EXPECT_TRUE(rig.hid.misuse().empty());
}

// A second open into a filled slot releases the first handle, leaving one open.
TEST(HidClose, AnOpenOverAnOpenSlotClosesTheEarlierHandle) {
  sim::HidRig rig;
  rig.hid.addUnit(0x3310);
  int pid = 0;
  std::string message;
  ASSERT_EQ(DeviceHidOpen(pid, message), 0);
  ASSERT_EQ(DeviceHidOpen(pid, message), 0);
  EXPECT_EQ(rig.hid.openHandleCount(), 1u);
  EXPECT_TRUE(rig.hid.misuse().empty());
}

}  // namespace
