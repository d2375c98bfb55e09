// The settings saves (basic, FM radio, speed dial) against a unit that does not answer or answers
// busy to everything, over HID and over USB, through the real pages on fake time.
#include "pages/settings_fixture.h"

#include "app/main_window.h"
#include "device_link/operation_deadline.h"
#include "pages/settings/basic_save_worker.h"
#include "pages/settings/device_settings_second_view_controller.h"
#include "pages/settings/device_settings_speed_dial_view_controller.h"
#include "pages/settings/fm_save_worker.h"
#include "pages/settings/speed_dial_save_worker.h"
#include "text/controller_texts.h"
#include "text/recognition_texts.h"
#include "text/status_texts.h"

#include <functional>
#include <vector>

namespace app_test {
namespace {

// The page of each settings mode: its save's deadline and the code of a unit that does not answer.
struct SavePage {
  int mode;
  std::uint64_t deadlineMs;
  int notAnswering;
};
constexpr SavePage kBasic{7, settings::kBasicSaveDeadlineMs, settings::kUnitNotAnswering};
constexpr SavePage kFm{8, settings::kFmSaveDeadlineMs, settings::kFmUnitNotAnswering};
constexpr SavePage kSpeedDial{9, settings::kSpeedDialSaveDeadlineMs,
                              settings::kSpeedDialUnitNotAnswering};

enum class Fault { kSilent, kBusy };

struct UnansweringSave {
  const char* name;
  SavePage page;
  int model;
  bool usb;  // a CSR unit over USB, else a HID unit of the model's product id
  Fault fault;
  friend void PrintTo(const UnansweringSave& c, std::ostream* out) { *out << c.name; }
};

class SettingsSaveDeadline : public SettingsPageTest,
                             public testing::WithParamInterface<UnansweringSave> {
 protected:
  // The attached unit with the fault; the requests it received so far.
  std::function<std::size_t()> attach(const UnansweringSave& c) {
    if (c.usb) {
      sim::CsrDevice& unit = csrUnit(c.model, 4, 3);
      (c.fault == Fault::kSilent ? unit.unit.noReply : unit.unit.stalled) = true;
      return [&unit] { return unit.device.controls.size(); };
    }
    sim::HidUnit& unit = rig_.addHidUnit(static_cast<std::uint16_t>(c.model));
    unit.setVersion({4, 3, 0, 0});
    if (c.fault == Fault::kSilent) {
      unit.setSilent(true);
    } else {
      unit.setBusyRepliesToEveryCommand(sim::kEndless);
    }
    return [&unit] { return unit.commandsReceived().size(); };
  }
};

// Such a unit held a save for three minutes per exchange (nine and more for the speed dial, whose
// writes all go whatever the first gave). Now the save ends within its deadline with a status that
// says the unit does not answer, asks the unit nothing after the exchange that ran out (a silent
// CSR unit: after the replies missed in a row that tell it has stopped), keeps the edits, and
// hands nothing over: the record and the recognized-device panel stay as they were.
TEST_P(SettingsSaveDeadline, EndsWithinItsDeadlineWithAFailureAndKeepsTheRecord) {
  const UnansweringSave& c = GetParam();
  const auto received = attach(c);
  Record record = recognizedRecord(c.model, 4, 3);
  record.setDeviceName(std::string("Rider"));
  record.setSpeedDialAt(0, std::string("0123"));
  auto& controller = onSettingsPage(c.page.mode, c.model, c.model, record);
  app::SettingsFrame& frame = settingsFrame(c.page.mode);
  const QString product = controller.window().lblProduct->text();
  const QString version = controller.window().lblVersion->text();
  ASSERT_EQ(product, QStringLiteral("Rider"));

  const auto start = rig_.timing.nowMs();
  frame.save();
  ASSERT_TRUE(controller.onProcessing());
  ASSERT_TRUE(finishSave(frame));

  const std::uint64_t exchangeBoundMs = c.usb ? 1'000 : device_link::kHidBusyLimitMs;
  EXPECT_LE(rig_.timing.nowMs() - start, c.page.deadlineMs + exchangeBoundMs);
  EXPECT_EQ(frame.rcThreadSave(), c.page.notAnswering);
  EXPECT_EQ(controller.window().tfStatus->text(),
            QString::fromStdString(ui_text::joinSentences(
                ui_text::vexa_status_failure_usb_in(c.page.mode, c.model, 0).value_or(""),
                ui_text::stringDeviceNotAnswering(0), 0)));
  EXPECT_TRUE(controller.statusWithWarning());
  // A silent CSR unit misses the window of its first read twice before it counts as not
  // answering.
  if (c.usb && c.fault == Fault::kSilent) {
    EXPECT_EQ(received(), static_cast<std::size_t>(device_link::kReadAttempts));
  } else {
    EXPECT_EQ(received(), 1u);
  }
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_EQ(controller.mode(), c.page.mode);
  EXPECT_EQ(controller_->deviceRecognitionViewController()->recognitionsStarted(), 0);
  EXPECT_EQ(controller.messageBoxStatus(), 0);
  {
    std::lock_guard lock(controller.dataMutex());
    EXPECT_EQ(controller.data().deviceName(), "Rider");
    EXPECT_EQ(controller.data().deviceVersionMajor(), 4);
    EXPECT_EQ(controller.data().speedDialAt(0), "0123");
  }
  EXPECT_EQ(controller.window().lblProduct->text(), product);
  EXPECT_EQ(controller.window().lblVersion->text(), version);
  EXPECT_EQ(rig_.hid.openHandleCount(), 0u);
  EXPECT_EQ(rig_.bus.openHandles(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsSave, SettingsSaveDeadline,
    testing::Values(
        UnansweringSave{"BasicSilentBelvorskSixteen", kBasic, 0x3320, false, Fault::kSilent},
        UnansweringSave{"BasicBusyBelvorskFour", kBasic, 0x3310, false, Fault::kBusy},
        UnansweringSave{"BasicBusyBelvorskThree", kBasic, 0x3340, false, Fault::kBusy},
        UnansweringSave{"BasicSilentCsrUnit", kBasic, 0x4D10, true, Fault::kSilent},
        UnansweringSave{"BasicStalledCsrUnit", kBasic, 0x4D10, true, Fault::kBusy},
        UnansweringSave{"FmSilentBelvorskFour", kFm, 0x3310, false, Fault::kSilent},
        UnansweringSave{"FmBusyBelvorskThree", kFm, 0x3340, false, Fault::kBusy},
        UnansweringSave{"FmSilentCsrUnit", kFm, 0x4D15, true, Fault::kSilent},
        UnansweringSave{"FmStalledCsrUnit", kFm, 0x4D15, true, Fault::kBusy},
        UnansweringSave{"SpeedDialSilentBelvorskSixteen", kSpeedDial, 0x3320, false,
                        Fault::kSilent},
        UnansweringSave{"SpeedDialBusyBelvorskThree", kSpeedDial, 0x3340, false, Fault::kBusy},
        UnansweringSave{"SpeedDialSilentCsrUnit", kSpeedDial, 0x4D10, true, Fault::kSilent},
        UnansweringSave{"SpeedDialStalledCsrUnit", kSpeedDial, 0x4D10, true, Fault::kBusy}),
    [](const auto& info) { return std::string(info.param.name); });

// A save over USB whose write the unit refuses fails with that write's result, the writes before it
// made and none after it, nothing handed over; the same when the refusal's reply missed its window
// (the key read back does not hold the words written). One late reply is not a unit that stopped
// answering.
using Record = device_data::ORVABluetoothDeviceData;

struct FailingUsbWrite {
  const char* name;
  SavePage page;
  int model;
  std::function<void(Record&)> edit;
  std::uint16_t key;
  int result;
  std::vector<std::uint16_t> keysWritten;
  friend void PrintTo(const FailingUsbWrite& c, std::ostream* out) { *out << c.name; }
};

class SettingsSaveOverUsb
    : public SettingsPageTest,
      public testing::WithParamInterface<std::tuple<FailingUsbWrite, bool /*reply missed*/>> {};

TEST_P(SettingsSaveOverUsb, ARefusedWriteFailsTheSaveWhetherItsReplyCameOrNot) {
  const auto& [c, replyMissed] = GetParam();
  sim::CsrUnit& unit = csrUnit(c.model, 4, 3).unit;
  if (replyMissed) {
    unit.missWrite(c.key, sim::MissedWrite::kRefusedAndLost);
  } else {
    unit.refusedKeys = {c.key};
  }
  Record record = recognizedRecord(c.model, 4, 3);
  record.setSpeedDialAt(0, std::string("0123"));
  auto& controller = onSettingsPage(c.page.mode, c.model, c.model, record);
  app::SettingsFrame& frame = settingsFrame(c.page.mode);
  if (c.edit) c.edit(frame.dataCurrent());
  frame.save();
  ASSERT_TRUE(finishSave(frame));

  EXPECT_EQ(frame.rcThreadSave(), c.result);
  std::vector<std::uint16_t> written;
  for (const KeyWords& write : psWrites(unit)) written.push_back(write.key);
  EXPECT_EQ(written, c.keysWritten);
  EXPECT_TRUE(controller.statusWithWarning());
  EXPECT_EQ(controller_->deviceRecognitionViewController()->recognitionsStarted(), 0);
  EXPECT_EQ(rig_.bus.openHandles(), 0);
}

const FailingUsbWrite kFailingUsbWrites[] = {
    {"BasicGain",
     kBasic,
     0x5210,
     [](Record& r) {
       r.setRadioTransmitGain(12);
       r.setAudioChannelTimeout(30);
     },
     0x02AC,
     settings::kRadioTransmitGainNotSaved,
     {0x02AC}},
    {"FmBlock", kFm, 0x4D15, {}, 0x029F, settings::kFmNotSaved, {0x029F}},
    {"SpeedDialSecondEntry",
     kSpeedDial,
     0x4D10,
     {},
     0x2281,
     settings::kSpeedDialNotSaved,
     {0x2280, 0x2281}},
};

INSTANTIATE_TEST_SUITE_P(SettingsSave, SettingsSaveOverUsb,
                         testing::Combine(testing::ValuesIn(kFailingUsbWrites), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "ReplyMissed" : "Refused");
                         });

}  // namespace
}  // namespace app_test
