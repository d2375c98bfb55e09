// The speed-dial save worker run directly against simulated units: the routes of models the
// window's recognition does not reach, and the text-command frame.
#include "pages/settings/speed_dial_save_worker.h"

#include "device_link/operation_deadline.h"
#include "pages/recognition/hid_settings_read.h"
#include "pages/recognition/recognition_worker.h"
#include "pages/settings_fixture.h"
#include "sim/device_rig.h"
#include "sim/unit_words.h"

#include <gtest/gtest.h>

namespace app_test {
namespace {

using settings::SpeedDialSaveRequest;

constexpr std::uint16_t kProductId = 0x3320;  // a product id the worker's HID open takes

SpeedDialSaveRequest requestFor(int model, std::array<std::string, 3> entries) {
  SpeedDialSaveRequest request;
  request.deviceTarget = model;
  request.usbStatus = kProductId;
  request.reference = recognizedRecord(model, 1, 0);
  for (std::size_t i = 0; i < entries.size(); ++i) request.entries[i] = entries[i];
  return request;
}

// The bytes of the query frames a unit received, from byte 2 (command, key, text field).
std::vector<sim::Bytes> queryFrames(const sim::HidUnit& unit) {
  std::vector<sim::Bytes> frames;
  for (const sim::HidRecord& record : unit.transcript()) {
    if (record.op == sim::HidOp::Write && record.bytes.size() == sim::HidUnit::kQuerySize) {
      frames.emplace_back(record.bytes.begin() + 2, record.bytes.end());
    }
  }
  return frames;
}

sim::Bytes textFrame(std::uint8_t key, std::string_view text) {
  sim::Bytes frame(60, 0);
  frame[0] = 0x04;
  frame[1] = key;
  std::copy(text.begin(), text.end(), frame.begin() + 2);
  return frame;
}

TEST(SpeedDialSaveWorker, TextCommandUnitGetsEachEntryAsZeroTerminatedText) {
  sim::DeviceRig rig;
  sim::HidUnit& unit = rig.addHidUnit(kProductId);
  EXPECT_EQ(settings::saveSpeedDial(requestFor(0x6800, {"+4912", "", "*31#"})),
            settings::kSpeedDialSaved);
  EXPECT_EQ(queryFrames(unit),
            (std::vector<sim::Bytes>{textFrame(0x05, "+4912"), textFrame(0x06, ""),
                                     textFrame(0x07, "*31#")}));
  EXPECT_TRUE(unit.commandsReceived().empty());  // no version check
  EXPECT_EQ(rig.hid.openHandleCount(), 0u);
}

// The recognition's read of the last entry was answered 10.5 s late: its second ask took the first
// ask's answer, and the unit's answer to the second ask comes at once behind it or never. The save
// closes the unit and opens it again; its first write drops that answer before it is sent, and
// takes its own: a save that wrote every entry reports it saved.
TEST(SpeedDialSaveWorker, TextCommandSaveAfterAReadLeftAnAnswerOwedReportsItsEntriesSaved) {
  for (const std::uint64_t otherMs : {std::uint64_t{0}, sim::HidUnit::kNoAnswer}) {
    SCOPED_TRACE(otherMs);
    sim::DeviceRig rig;
    sim::Bytes entry(58, 0);
    entry[0] = entry[1] = '7';
    sim::HidUnit& unit = rig.addHidUnit(kProductId).setAirohaItem(7, entry);
    unit.answerQueriesLate([](auto request) { return request[2] == 3 && request[3] == 7; },
                           {device_link::kAirohaQueryBudgetMs + 500, otherMs});
    int pid = 0;
    std::string message;
    ASSERT_EQ(device_link::DeviceHidOpen(pid, message), 0);
    {
      const device_link::OperationDeadline operation(recognition::kRecognitionDeadlineMs);
      device_data::ORVABluetoothDeviceData data;
      recognition::HidSettingsRead read;
      recognition::readHidSettings(0x6800, data, read);
      ASSERT_FALSE(operation.over());
      ASSERT_EQ(data.speedDialAt(2), "77");
    }
    device_link::DeviceHidCloseAll();

    EXPECT_EQ(settings::saveSpeedDial(requestFor(0x6800, {"+4912", "", "*31#"})),
              settings::kSpeedDialSaved);
    EXPECT_EQ(sim::Bytes(queryFrames(unit).back()), textFrame(0x07, "*31#"));
    EXPECT_EQ(unit.airohaItem(7).at(0), '*');
  }
}

TEST(SpeedDialSaveWorker, TextFieldIsCutOnACharacterBoundary) {
  const std::string digits56(56, '1');
  const struct {
    std::string text;
    std::size_t carried;
  } cases[] = {
      {std::string(57, '2'), 57},
      {std::string(70, '3'), 57},
      {digits56 + "\xC3\xA9", 56},  // the two-byte character does not fit whole
      {"12\xFF"
       "3",
       2},  // bytes that are no character end the text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const device_link::HidQueryFrame frame = settings::speedDialTextFrame(0x06, c.text);
    EXPECT_EQ(frame[3], 0x06);
    EXPECT_EQ(std::string(frame.begin() + 4, frame.begin() + 4 + c.carried),
              c.text.substr(0, c.carried));
    EXPECT_TRUE(std::all_of(frame.begin() + 4 + c.carried, frame.end(),
                            [](std::uint8_t b) { return b == 0; }));
  }
}

TEST(SpeedDialSaveWorker, ValueQueryDecidesWhetherQueriedShortKeyUnitsAreWritten) {
  for (const std::uint8_t value : {std::uint8_t{1}, std::uint8_t{0}}) {
    SCOPED_TRACE(value);
    sim::DeviceRig rig;
    sim::HidUnit& unit = rig.addHidUnit(kProductId).setValue(0x12, value);
    const int result = settings::saveSpeedDial(requestFor(0x6500, {"1", "", "3"}));
    if (value != 0) {
      EXPECT_EQ(result, settings::kSpeedDialNotSaved);
      EXPECT_EQ(unit.commandsReceived(), std::vector<std::uint8_t>{0x12});
    } else {
      EXPECT_EQ(result, settings::kSpeedDialSaved);
      EXPECT_EQ(hidCommands(unit),
                (std::vector<HidCommandSent>{
                    {0x12, 0, {}}, {0x04, 0x37, {'1'}}, {0x04, 0x38, {0}}, {0x04, 0x39, {'3'}}}));
    }
    EXPECT_EQ(rig.hid.openHandleCount(), 0u);
  }
}

// Both modules answer their recorded versions before the first entry is written; slot 1 is the
// second module only while it is still open from earlier work (the worker opens slot 0 alone).
TEST(SpeedDialSaveWorker, TwoModuleUnitChecksBothModulesAndSendsEmptyEntriesWithoutWords) {
  struct Case {
    const char* name;
    bool secondOpen;
    int result;
  };
  for (const Case& c :
       {Case{"second module open", true, settings::kSpeedDialSaved},
        Case{"second module not open", false, settings::kSpeedDialNotRecognizedUnit}}) {
    SCOPED_TRACE(c.name);
    sim::DeviceRig rig;
    sim::HidUnit& first = rig.addHidUnit(kProductId).setVersion({2, 1, 0, 0});
    sim::HidUnit& second = rig.addHidUnit(kProductId).setVersion({3, 4, 0, 0});
    SpeedDialSaveRequest request = requestFor(0x4310, {"12", "", "3"});
    request.reference.setDeviceVersion01MajorMinor(2, 1);
    request.reference.setDeviceVersion02MajorMinor(3, 4);
    if (c.secondOpen) {
      std::array<int, 2> pids{};
      std::string message;
      ASSERT_EQ(device_link::DeviceHidOpenProductPair(std::array{kProductId}, pids, message), 0);
    }

    EXPECT_EQ(settings::saveSpeedDial(request), c.result);
    std::vector<HidCommandSent> written{{0x01, 0, {}}};
    if (c.result == settings::kSpeedDialSaved) {
      written.push_back({0x04, 0x5A, {'1', '2'}});
      written.push_back({0x04, 0x5B, {}});
      written.push_back({0x04, 0x5C, {'3'}});
    }
    EXPECT_EQ(hidCommands(first), written);
    EXPECT_EQ(second.commandsReceived(),
              c.secondOpen ? std::vector<std::uint8_t>{0x01} : std::vector<std::uint8_t>{});
    if (c.secondOpen) {
      EXPECT_EQ(first.key(0x5B), std::vector<std::uint16_t>{});
    }
    EXPECT_EQ(rig.hid.openHandleCount(), 0u);
  }
}

TEST(SpeedDialSaveWorker, WordKeyUnitsCompareTheModuleTheirFamilyNames) {
  const struct {
    int model;
    bool secondModule;
  } cases[] = {{0x3310, false}, {0x3330, false}, {0x3320, true}, {0x3110, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    sim::DeviceRig rig;
    sim::HidUnit& unit = rig.addHidUnit(kProductId).setVersion({2, 0, 0, 0});
    SpeedDialSaveRequest request = requestFor(c.model, {"1", "2", "3"});
    request.reference.setDeviceVersionMajor(c.secondModule ? 1 : 2);
    request.reference.setDeviceVersion01MajorMinor(c.secondModule ? 2 : 1, 0);
    EXPECT_EQ(settings::saveSpeedDial(request), settings::kSpeedDialSaved);
    EXPECT_EQ(unit.key(0x5C), sim::speedDialKeyWords("3"));
  }
}

sim::CsrDevice& csrUnit(sim::DeviceRig& rig, int model) {
  sim::CsrDevice& unit = rig.addCsrUnit(0x5310);
  unit.unit.store[0x02A3] = {static_cast<std::uint16_t>(model)};
  unit.unit.store[0x02A4] = {10, 0};
  return unit;
}

// The two-interface unit shows two USB devices; both must be the recognized unit before either
// is written, and then both get every entry.
TEST(SpeedDialSaveWorker, EveryCsrUnitIsCheckedBeforeTheFirstIsWritten) {
  sim::DeviceRig rig;
  sim::CsrDevice& first = csrUnit(rig, 0x5310);
  sim::CsrDevice& second = csrUnit(rig, 0x4D10);
  SpeedDialSaveRequest request = requestFor(0x5310, {"1", "", ""});
  request.usbStatus = 0x5310;
  EXPECT_EQ(settings::saveSpeedDial(request), settings::kSpeedDialNotRecognizedUnit);
  EXPECT_TRUE(psWrites(first.unit).empty());
  EXPECT_TRUE(psWrites(second.unit).empty());

  second.unit.store[0x02A3] = {0x5310};
  EXPECT_EQ(settings::saveSpeedDial(request), settings::kSpeedDialSaved);
  EXPECT_EQ(psWrites(first.unit).size(), 3u);
  EXPECT_EQ(psWrites(second.unit), psWrites(first.unit));
  EXPECT_EQ(rig.bus.openHandles(), 0);
}

}  // namespace
}  // namespace app_test
