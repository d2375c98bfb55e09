// The FM save worker run directly against simulated units: the report of every family, the checks
// before it and the result codes.
#include "pages/settings/fm_save_worker.h"

#include "pages/settings_fixture.h"
#include "sim/device_rig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace app_test {
namespace {

using settings::FmSaveRequest;
using Record = device_data::ORVABluetoothDeviceData;

constexpr std::uint16_t kPsKeyProductId = 0x02A3;
constexpr std::uint16_t kPsKeyVersion = 0x02A4;
constexpr std::uint16_t kPsKeyFmBlock = 0x029F;
// The HID units of the edition open under one of four product ids, whatever their model.
constexpr std::uint16_t kHidProductId = 0x3320;
// The version the simulated HID units answer.
constexpr std::array<std::uint8_t, 4> kUnitVersion{2, 1, 0, 0};

// The edited FM settings every case saves: current frequency 90.0 MHz on preset 2, presets 1 and
// 3 set (87.5 and 101.3 MHz), preset 7 set (only the ten-preset block carries it), RDS AF on,
// Europe. The marker the record holds is not the one any family sends.
Record edited(Record record) {
  record.setFmRadioMagicCode(0x1234);
  record.setFmRadioCurrentFrequency(9000);
  record.setFmRadioCurrentPreset(2);
  for (int i = 0; i < device_data::kFmPresetCount; ++i) record.setFmRadioPresetsAt(i, 0);
  record.setFmRadioPresetsAt(0, 8750);
  record.setFmRadioPresetsAt(2, 10130);
  record.setFmRadioPresetsAt(6, 9990);
  record.setFmRadioRDS(1);
  record.setFmRadioRegion(4);
  return record;
}

std::vector<std::uint16_t> fullBlock(std::uint16_t marker) {
  return {marker, 9000, 2, 8750, 0, 10130, 0, 0, 0, 9990, 0, 0, 0, 1, 4};
}
std::vector<std::uint16_t> shortBlock() {
  return {0x56E9, 9000, 2, 8750, 0, 10130, 0, 0, 0, 1, 4};
}
// The follow-up carries the same words low byte first.
std::vector<std::uint16_t> swapped(std::vector<std::uint16_t> words) {
  for (std::uint16_t& word : words) word = static_cast<std::uint16_t>(word << 8 | word >> 8);
  return words;
}

HidCommandSent command(std::uint8_t code) {
  return {code, 0, {}};
}
HidCommandSent write(std::uint8_t key, std::vector<std::uint16_t> words) {
  return {0x04, key, std::move(words)};
}
HidCommandSent followUp(std::vector<std::uint16_t> words) {
  return {0x11, 0x15, swapped(std::move(words))};
}

// A request for `model` recognized at the units' version: main firmware 2.1, or, with
// `secondModule`, module 01 at 2.1 and a main firmware the unit does not answer.
FmSaveRequest requestFor(int model, bool secondModule = false) {
  Record reference = recognizedRecord(model, secondModule ? 1 : 2, secondModule ? 0 : 1);
  reference.setDeviceVersionMajor01(secondModule ? 2 : 7);
  reference.setDeviceVersionMinor01(secondModule ? 1 : 7);
  FmSaveRequest request;
  request.deviceTarget = model;
  request.usbStatus =
      settings::fmSaveRoute(model).path == settings::FmPath::kCsr ? model : kHidProductId;
  request.reference = reference;
  request.current = edited(reference);
  return request;
}

struct HidCase {
  const char* name;
  int model;
  bool secondModule;
  std::vector<HidCommandSent> sent;
};

TEST(FmSaveWorker, EachHidFamilySendsItsBlock) {
  const HidCase cases[] = {
      {"six presets",
       0x6016,
       false,
       {command(0x01), write(0x15, shortBlock()), followUp(shortBlock())}},
      {"marker 0x56E9",
       0x5416,
       false,
       {command(0x01), write(0x15, fullBlock(0x56E9)), followUp(fullBlock(0x56E9))}},
      {"key 0x15", 0x5424, false, {command(0x01), write(0x15, fullBlock(0x66E9))}},
      {"key 0x15, edition unit", 0x3310, false, {command(0x01), write(0x15, fullBlock(0x66E9))}},
      {"key 0x15, second module's version",
       0x3110,
       true,
       {command(0x01), write(0x15, fullBlock(0x66E9))}},
      {"key 0x44", 0x4D86, false, {write(0x44, fullBlock(0x66E9))}},
      {"key 0x44 after the value query",
       0x6510,
       false,
       {command(0x12), write(0x44, fullBlock(0x66E9))}},
  };
  for (const HidCase& c : cases) {
    sim::DeviceRig rig;
    sim::HidUnit& unit = rig.addHidUnit(kHidProductId);
    unit.setVersion(kUnitVersion);
    // The units keep their FM block in one length and refuse any other.
    unit.setKeyLength(0x15, c.model == 0x6016 ? 11 : 15).setKeyLength(0x44, 15);
    EXPECT_EQ(settings::saveFmSettings(requestFor(c.model, c.secondModule)), settings::kFmSaved)
        << c.name;
    EXPECT_EQ(hidCommands(unit), c.sent) << c.name;
    EXPECT_EQ(rig.hid.openHandleCount(), 0u) << c.name;
  }
}

struct RefusalCase {
  const char* name;
  int model;
  void (*adjust)(sim::HidUnit&, FmSaveRequest&);
  int result;
  std::vector<std::uint8_t> commands;  // command codes the unit received
};

TEST(FmSaveWorker, HidChecksAndRefusals) {
  const RefusalCase cases[] = {
      {"value query answers 1",
       0x6510,
       [](sim::HidUnit& u, FmSaveRequest&) { u.setValue(0x12, 1); },
       settings::kFmNotSaved,
       {0x12}},
      {"value query fails",
       0x6500,
       [](sim::HidUnit& u, FmSaveRequest&) { u.setStatus(0x12, 2); },
       settings::kFmNotSaved,
       {0x12}},
      {"other version",
       0x3310,
       [](sim::HidUnit& u, FmSaveRequest&) {
         u.setVersion({2, 2, 0, 0});
       },
       settings::kFmNotRecognizedUnit,
       {0x01}},
      {"other product id",
       0x3310,
       [](sim::HidUnit&, FmSaveRequest& r) { r.usbStatus = 0x3330; },
       settings::kFmNotRecognizedUnit,
       {}},
      // An unanswered version read counts as 1.0: a unit recorded so passes.
      {"version read fails, recorded 1.0",
       0x3310,
       [](sim::HidUnit& u, FmSaveRequest& r) {
         u.setStatus(0x01, 2);
         r.reference.setDeviceVersionMajor(1);
         r.reference.setDeviceVersionMinor(0);
       },
       settings::kFmSaved,
       {0x01, 0x04}},
      {"write refused",
       0x3310,
       [](sim::HidUnit& u, FmSaveRequest&) { u.setStatus(0x04, 2); },
       settings::kFmNotSaved,
       {0x01, 0x04}},
      {"write refused, no follow-up",
       0x6016,
       [](sim::HidUnit& u, FmSaveRequest&) { u.setStatus(0x04, 2); },
       settings::kFmNotSaved,
       {0x01, 0x04}},
      {"follow-up refused",
       0x5416,
       [](sim::HidUnit& u, FmSaveRequest&) { u.setStatus(0x11, 2); },
       settings::kFmSaved,
       {0x01, 0x04, 0x11}},
      // Nothing opens the second module's slot: the unit cannot be confirmed, even when the
      // recorded second-module version is what an empty slot would count as.
      {"two modules",
       0x4210,
       [](sim::HidUnit& u, FmSaveRequest& r) {
         r.reference.setDeviceVersionMajor01(2);
         r.reference.setDeviceVersionMinor01(1);
         r.reference.setDeviceVersionMajor02(1);
         r.reference.setDeviceVersionMinor02(0);
         u.setVersion(kUnitVersion);
       },
       settings::kFmNotRecognizedUnit,
       {0x01}},
  };
  for (const RefusalCase& c : cases) {
    sim::DeviceRig rig;
    sim::HidUnit& unit = rig.addHidUnit(kHidProductId);
    unit.setVersion(kUnitVersion);
    FmSaveRequest request = requestFor(c.model);
    c.adjust(unit, request);
    EXPECT_EQ(settings::saveFmSettings(request), c.result) << c.name;
    EXPECT_EQ(unit.commandsReceived(), c.commands) << c.name;
    EXPECT_EQ(rig.hid.openHandleCount(), 0u) << c.name;
  }
}

sim::CsrDevice& csrUnit(sim::DeviceRig& rig, int usbProductId, int model, int code) {
  sim::CsrDevice& unit = rig.addCsrUnit(static_cast<std::uint16_t>(usbProductId));
  unit.unit.store[kPsKeyProductId] = {static_cast<std::uint16_t>(model)};
  unit.unit.store[kPsKeyVersion] = {static_cast<std::uint16_t>(code), 0};
  return unit;
}

struct CsrCase {
  const char* name;
  int model;
  void (*attach)(sim::DeviceRig&, int model);
  int result;
  std::vector<KeyWords> writes;  // what the first unit received
};

TEST(FmSaveWorker, CsrUnitsTakeTheBlockAsTheirFmKey) {
  const auto sameUnit = [](sim::DeviceRig& rig, int model) { csrUnit(rig, model, model, 21); };
  const CsrCase cases[] = {
      {"FM model", 0x4D15, sameUnit, settings::kFmSaved, {{kPsKeyFmBlock, fullBlock(0x66E9)}}},
      {"refused",
       0x4D15,
       [](sim::DeviceRig& rig, int model) {
         csrUnit(rig, model, model, 21).unit.refusedKeys.insert(kPsKeyFmBlock);
       },
       settings::kFmNotSaved,
       {{kPsKeyFmBlock, fullBlock(0x66E9)}}},
      // A unit without the FM key has nothing to take: the save did not happen.
      {"model without the FM key", 0x4D10, sameUnit, settings::kFmNotSaved, {}},
      // The Airoha unit takes the USB route too, where it cannot be opened.
      {"Airoha unit", 0x6800, [](sim::DeviceRig&, int) {}, settings::kFmCannotOpenUsb, {}},
      {"other model",
       0x4D15,
       [](sim::DeviceRig& rig, int model) { csrUnit(rig, model, 0x4D45, 21); },
       settings::kFmNotRecognizedUnit,
       {}},
      {"other version",
       0x4D15,
       [](sim::DeviceRig& rig, int model) { csrUnit(rig, model, model, 22); },
       settings::kFmNotRecognizedUnit,
       {}},
      {"firmware management",
       0x4D15,
       [](sim::DeviceRig& rig, int model) { csrUnit(rig, model | 0x8000, model, 21); },
       settings::kFmFirmwareManagementMode,
       {}},
      {"no unit", 0x4D15, [](sim::DeviceRig&, int) {}, settings::kFmCannotOpenUsb, {}},
  };
  for (const CsrCase& c : cases) {
    sim::DeviceRig rig;
    c.attach(rig, c.model);
    FmSaveRequest request = requestFor(c.model);
    EXPECT_EQ(settings::saveFmSettings(request), c.result) << c.name;
    if (!rig.csrDevices.empty()) {
      EXPECT_EQ(psWrites(rig.csrDevices.front().unit), c.writes) << c.name;
    }
    EXPECT_EQ(rig.bus.openHandles(), 0) << c.name;
  }
}

}  // namespace
}  // namespace app_test
