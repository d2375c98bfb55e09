// The basic save worker run directly against simulated units: the routes the window cannot reach
// or that need a unit the page never offers.
#include "pages/settings/basic_save_worker.h"

#include "device_data/setting_words.h"
#include "pages/settings_fixture.h"
#include "sim/device_rig.h"

#include <gtest/gtest.h>

namespace app_test {
namespace {

using settings::BasicSaveRequest;
using settings::Record;

constexpr std::uint16_t kPsKeyProductId = 0x02A3;
constexpr std::uint16_t kPsKeyVersion = 0x02A4;

BasicSaveRequest requestFor(const Record& reference, int usbStatus) {
  BasicSaveRequest request;
  request.deviceTarget = reference.deviceRecognized();
  request.usbStatus = usbStatus;
  request.reference = reference;
  request.current = reference;
  return request;
}

sim::CsrDevice& csrUnit(sim::DeviceRig& rig, int usbProductId, int model, int code) {
  sim::CsrDevice& unit = rig.addCsrUnit(static_cast<std::uint16_t>(usbProductId));
  unit.unit.store[kPsKeyProductId] = {static_cast<std::uint16_t>(model)};
  unit.unit.store[kPsKeyVersion] = {static_cast<std::uint16_t>(code), 0};
  return unit;
}

// The two-interface unit shows two USB devices; the second must be the recognized unit too
// before either is written.
TEST(BasicSaveWorker, EveryCsrUnitIsCheckedBeforeTheFirstIsWritten) {
  sim::DeviceRig rig;
  sim::CsrDevice& first = csrUnit(rig, 0x5310, 0x5310, 10);
  sim::CsrDevice& second = csrUnit(rig, 0x5310, 0x4D10, 10);
  BasicSaveRequest request = requestFor(recognizedRecord(0x5310, 1, 0), 0x5310);
  request.current.setEdr(1);
  EXPECT_EQ(settings::saveBasicSettings(request), settings::kNotRecognizedUnit);
  EXPECT_TRUE(psWrites(first.unit).empty());
  EXPECT_TRUE(psWrites(second.unit).empty());

  second.unit.store[kPsKeyProductId] = {0x5310};
  EXPECT_EQ(settings::saveBasicSettings(request), settings::kSaved);
  EXPECT_EQ(psWrites(first.unit).size(), 1u);
  EXPECT_EQ(psWrites(second.unit).size(), 1u);
  EXPECT_EQ(rig.bus.openHandles(), 0);
}

// Only 3 to 60 seconds ever reach the unit; a timeout outside (which the stepper can store) fails
// the save before anything is written.
TEST(BasicSaveWorker, TimeoutsOutsideTheirRangeAreNeverWritten) {
  const struct {
    int timeout;
    int result;
    std::vector<KeyWords> writes;
  } cases[] = {
      {2, settings::kAudioChannelTimeoutNotSaved, {}},
      {61, settings::kAudioChannelTimeoutNotSaved, {}},
      {70, settings::kAudioChannelTimeoutNotSaved, {}},
      {3, settings::kSaved, {{0x02AC, {12}}, {0x02AA, {3000}}}},
      {60, settings::kSaved, {{0x02AC, {12}}, {0x02AA, {60000}}}},
  };
  for (const auto& c : cases) {
    sim::DeviceRig rig;
    sim::CsrDevice& unit = csrUnit(rig, 0x5210, 0x5210, 10);
    BasicSaveRequest request = requestFor(recognizedRecord(0x5210, 1, 0), 0x5210);
    request.current.setRadioTransmitGain(12);
    request.current.setAudioChannelTimeout(c.timeout);
    EXPECT_EQ(settings::saveBasicSettings(request), c.result) << c.timeout;
    EXPECT_EQ(psWrites(unit.unit), c.writes) << c.timeout;
  }
}

}  // namespace
}  // namespace app_test
