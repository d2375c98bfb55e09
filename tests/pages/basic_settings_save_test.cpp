// The basic settings page's save over USB: the edited copy written to a simulated CSR unit, the
// result reported in the status line, the prompt on leaving and the hand-over to recognition.
#include "pages/settings_fixture.h"

#include "device_data/setting_words.h"
#include "device_link/bccmd.h"
#include "pages/settings/basic_save_worker.h"
#include "text/controller_texts.h"
#include "text/menu_texts.h"
#include "text/status_texts.h"

#include <QMessageBox>
#include <QTest>

namespace app_test {
namespace {

using app::basic_page::FixedRow;
namespace row = app::basic_page;

const std::vector<std::uint16_t> kEdrOffWords{0xFEFF, 0xF88F, 0x1E18, 0x8359};
const std::vector<std::uint16_t> kEdrOnWords{0xFEFF, 0xFE8F, 0xFF98, 0x8359};

class BasicSettingsSave : public SettingsPageTest {
 public:
  using SettingsPageTest::csrUnit;

  // The basic page of a unit of `model` recognized at firmware major.minor (with `adjust` applied
  // to the recognized record).
  app::ZADIDivezidizAzerideAppController& onBasicPage(
      int model, int major, int minor, const std::function<void(Record&)>& adjust = {}) {
    Record record = recognizedRecord(model, major, minor);
    if (adjust) adjust(record);
    return onSettingsPage(7, model, model, record);
  }

  void clickColumn(FixedRow fixedRow, int column) {
    basicPage().fixedRow(fixedRow).radio->cell(column)->click();
  }

  // Saves and waits for the result, watching that the main thread leaves the units alone.
  void saveAndWait() {
    rig_.forbidDeviceCalls(std::this_thread::get_id());
    basicPage().btnSave()->click();
    // The worker may already have ended here; the page stays busy until its result is polled.
    EXPECT_TRUE(controller_->onProcessing());
    EXPECT_TRUE(finishSave(basicPage()));
    rig_.forbidDeviceCalls({});
    EXPECT_TRUE(rig_.forbiddenCalls().empty());
  }

  app::DeviceRecognitionViewController& recognitionPage() {
    return *controller_->deviceRecognitionViewController();
  }
};

struct CsrChange {
  int model;
  int major;
  int minor;
  FixedRow fixedRow;
  int column;
  int recordedEdr;
  KeyWords expected;
};

class CsrChanges : public BasicSettingsSave, public testing::WithParamInterface<CsrChange> {};

TEST_P(CsrChanges, WriteOnlyTheirKeyAndHandOverToRecognition) {
  const CsrChange& c = GetParam();
  sim::CsrDevice& unit = csrUnit(c.model, c.major, c.minor);
  auto& controller = onBasicPage(c.model, c.major, c.minor, [&](Record& r) {
    device_data::setSettings40(r, c.model, 0, 0xFFFF);  // every packed setting off
    r.setEdr(c.recordedEdr);
  });
  ASSERT_FALSE(basicPage().btnSave()->isEnabled());
  clickColumn(c.fixedRow, c.column);
  ASSERT_TRUE(basicPage().btnSave()->isEnabled());

  saveAndWait();
  EXPECT_EQ(psWrites(unit.unit), std::vector<KeyWords>{c.expected});
  EXPECT_EQ(basicPage().rcThreadSave(), 0);
  // Recognition reads the unit again, for the basic page (it may already be under way or done).
  EXPECT_EQ(recognitionPage().callerMode(), 7);
  EXPECT_EQ(recognitionPage().recognitionsStarted(), 1);
  EXPECT_TRUE(finishRecognition());
  EXPECT_EQ(controller.mode(), 7);
  EXPECT_EQ(rig_.bus.openHandles(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    BasicSettingsSave, CsrChanges,
    testing::Values(
        // Below 4.0 the VOX settings have keys of their own.
        CsrChange{0x4D10, 3, 2, row::kHandsfreeVox, 0, 0, {0x0299, {1}}},
        CsrChange{0x4D10, 3, 2, row::kIntercomVox, 0, 0, {0x0298, {1}}},
        // From 4.0 the packed settings word carries them (phone VOX is bit 0).
        CsrChange{0x4D10, 4, 0, row::kHandsfreeVox, 0, 0, {0x028E, {0x0001, 0}}},
        // EDR goes as the unit's feature bytes (and, from 4.0, in the packed word too).
        CsrChange{0x4D10, 3, 2, row::kEdr, 1, 0, {0x00EF, kEdrOffWords}},
        CsrChange{0x4D10, 3, 2, row::kEdr, 0, 1, {0x00EF, kEdrOnWords}},
        CsrChange{0x6000, 1, 0, row::kSidetone, 0, 0, {0x028E, {0x0100, 0}}}));

// The save's check that the unit is the recognized one reads its model and version as recognition
// does. A reply that was only late (or came from a unit busy for a moment) is asked again and the
// save goes as a clean one: a 3.2 unit that still keeps the older version key (3.0) is neither
// taken for 3.0 nor has its version key cleared. A read missed twice comes from a unit that
// stopped: the save fails as not answering, and nothing is written.
struct MissedCheckRead {
  const char* name;
  std::uint16_t key;
  std::uint16_t varid;
  int missed;
  bool late;
  std::uint32_t busyMs = 0;  // the unit is busy this long at the read's first request instead
};

class UnitCheckReads : public BasicSettingsSave,
                       public testing::WithParamInterface<MissedCheckRead> {};

TEST_P(UnitCheckReads, AreAskedAgainOnceAndEndTheSaveWhenMissedTwice) {
  const MissedCheckRead& c = GetParam();
  sim::CsrUnit& unit = csrUnit(0x4D10, 3, 2).unit;
  unit.store[0x0293] = {30, 0};
  auto picked = [&c, left = c.missed](const sim::BccmdRecord& r) mutable {
    return r.pduType == device_link::kBccmdGetReq && r.key() == c.key && r.varid == c.varid &&
           left-- > 0;
  };
  if (c.busyMs > 0) {
    unit.busyMs = [&c, picked](const sim::BccmdRecord& r) mutable {
      return picked(r) ? c.busyMs : 0u;
    };
  } else {
    unit.missesWindow = picked;
    unit.lateRepliesLost = !c.late;
  }
  onBasicPage(0x4D10, 3, 2);
  clickColumn(row::kHandsfreeVox, 0);
  saveAndWait();
  if (c.missed == 1) {
    EXPECT_EQ(basicPage().rcThreadSave(), settings::kSaved);
    EXPECT_TRUE(finishRecognition());  // the saved unit is read again
    EXPECT_EQ(psWrites(unit), (std::vector<KeyWords>{{0x0299, {1}}}));
  } else {
    EXPECT_EQ(basicPage().rcThreadSave(), settings::kUnitNotAnswering);
    EXPECT_TRUE(psWrites(unit).empty());
  }
  EXPECT_EQ(unit.store.at(0x02A4), (std::vector<std::uint16_t>{32, 0}));
  EXPECT_EQ(rig_.bus.openHandles(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    BasicSettingsSave, UnitCheckReads,
    testing::Values(MissedCheckRead{"VersionLate", 0x02A4, 0x3006, 1, true},
                    MissedCheckRead{"VersionValueLost", 0x02A4, 0x7003, 1, false},
                    MissedCheckRead{"ProductIdLate", 0x02A3, 0x7003, 1, true},
                    MissedCheckRead{"VersionValueBusy", 0x02A4, 0x7003, 1, true, 250},
                    MissedCheckRead{"ProductIdBusy", 0x02A3, 0x3006, 1, true, 100},
                    MissedCheckRead{"VersionMissedTwice", 0x02A4, 0x3006, 2, false},
                    MissedCheckRead{"ProductIdMissedTwice", 0x02A3, 0x3006, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BasicSettingsSave, TimeoutIsWrittenInMillisecondsAndRefusedOutsideItsRange) {
  sim::CsrDevice& unit = csrUnit(0x5210, 1, 0);
  auto& controller = onBasicPage(0x5210, 1, 0);
  EXPECT_EQ(basicPage().tfACT()->text(), QStringLiteral("5"));

  basicPage().tfACT()->setText(QStringLiteral("61"));
  basicPage().save();  // as the save prompt's Yes does
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_EQ(controller.messageBoxStatus(), 2);
  EXPECT_EQ(controller.messageBoxText(),
            QStringLiteral("Audio Channel Timeout should be between 3 and 60. Enter valid value "
                           "again."));
  EXPECT_EQ(basicPage().tfACT()->text(), QStringLiteral("5"));
  EXPECT_EQ(rig_.bus.deviceLists, 0);
  controller.closeMessageBox();

  basicPage().tfACT()->setText(QStringLiteral("30"));
  emit basicPage().tfACT()->editingFinished();
  saveAndWait();
  EXPECT_EQ(psWrites(unit.unit), (std::vector<KeyWords>{{0x02AA, {30000}}}));
}

TEST_F(BasicSettingsSave, RefusedWriteNamesTheSettingInEveryLanguageAndKeepsTheEdits) {
  sim::CsrDevice& unit = csrUnit(0x4D10, 3, 2);
  unit.unit.refuseWrites = true;
  auto& controller = onBasicPage(0x4D10, 3, 2);
  clickColumn(row::kHandsfreeVox, 0);
  saveAndWait();
  EXPECT_EQ(basicPage().rcThreadSave(), 4);
  EXPECT_EQ(controller.mode(), 7);
  EXPECT_EQ(recognitionPage().recognitionsStarted(), 0);
  EXPECT_EQ(statusText(), QStringLiteral("Failed to save device setting. Cannot save VOX Phone"));
  EXPECT_TRUE(controller.statusWithWarning());
  EXPECT_TRUE(basicPage().isSettingsChanged());
  EXPECT_TRUE(basicPage().btnSave()->isEnabled());
  EXPECT_EQ(controller.messageBoxStatus(), 0);

  controller.setLanguageManager(1);
  controller.updateStatusInManagerLanguage();
  EXPECT_EQ(statusText(),
            QString::fromStdString(ui_text::vexa_status_failure_usb_in(7, 0x4D10, 1).value_or("") +
                                   ". Enreg. VOX téléphone impossible"));
}

// A system that refuses a new thread: the save ends failed at once, nothing reaches the unit and
// the edits stay for another try.
TEST_F(BasicSettingsSave, ASaveThatCannotStartFailsAndKeepsTheEdits) {
  adjustServices_ = refuseThreads;
  sim::CsrDevice& unit = csrUnit(0x4D10, 3, 2);
  auto& controller = onBasicPage(0x4D10, 3, 2);
  clickColumn(row::kHandsfreeVox, 0);
  saveAndWait();
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_TRUE(unit.unit.requests().empty());
  EXPECT_TRUE(statusText().startsWith(QStringLiteral("Failed to save device setting")));
  EXPECT_TRUE(controller.statusWithWarning());
  EXPECT_TRUE(basicPage().isSettingsChanged());
  EXPECT_TRUE(basicPage().btnSave()->isEnabled());
  EXPECT_EQ(recognitionPage().recognitionsStarted(), 0);
}

struct OtherUnit {
  const char* name;
  void (*attach)(BasicSettingsSave&);
  int result;
  const char* reason;
};

class OtherUnits : public BasicSettingsSave, public testing::WithParamInterface<OtherUnit> {};

TEST_P(OtherUnits, DropTheEditsAndWarn) {
  const OtherUnit& c = GetParam();
  c.attach(*this);
  auto& controller = onBasicPage(0x4D10, 3, 2);
  clickColumn(row::kHandsfreeVox, 0);
  saveAndWait();
  EXPECT_EQ(basicPage().rcThreadSave(), c.result);
  for (const sim::CsrDevice& unit : rig_.csrDevices) EXPECT_TRUE(psWrites(unit.unit).empty());
  EXPECT_EQ(rig_.bus.openHandles(), 0);
  EXPECT_EQ(statusText(),
            QStringLiteral("Failed to save device setting. ") + QString::fromUtf8(c.reason));
  EXPECT_TRUE(controller.statusWithWarning());
  EXPECT_FALSE(basicPage().isSettingsChanged());
  EXPECT_EQ(basicPage().fixedRow(row::kHandsfreeVox).radio->selectedColumn(), 1);
  EXPECT_EQ(controller.messageBoxStatus(), 3);
  EXPECT_EQ(controller.messageBoxText(),
            QString::fromUtf8(ui_text::vexa_string_recognized_device_not_selected_in(0)));
  EXPECT_EQ(controller.mode(), 7);
  EXPECT_FALSE(controller.onProcessing());
}

INSTANTIATE_TEST_SUITE_P(
    BasicSettingsSave, OtherUnits,
    testing::Values(
        OtherUnit{"EmptyBus", [](BasicSettingsSave&) {}, 1, "Cannot open USB"},
        OtherUnit{"FirmwareManagement",
                  [](BasicSettingsSave& t) { t.csrUnit(0x4D10, 3, 2, 0x4D10 | 0x8000); }, 2,
                  "Firmware management mode"},
        OtherUnit{"OtherModel", [](BasicSettingsSave& t) { t.csrUnit(0x4D30, 3, 2, 0x4D10); }, 9,
                  "Not the recognized device"},
        OtherUnit{"OtherVersion", [](BasicSettingsSave& t) { t.csrUnit(0x4D10, 3, 3); }, 9,
                  "Not the recognized device"},
        OtherUnit{"OtherProductId", [](BasicSettingsSave& t) { t.csrUnit(0x4D10, 3, 2, 0x4D30); },
                  9, "Not the recognized device"},
        // A unit that presents product id 0 is never taken for the recognized one.
        OtherUnit{"ProductIdZero", [](BasicSettingsSave& t) { t.csrUnit(0x4D10, 3, 2, 0x0000); }, 1,
                  "Cannot open USB"}),
    [](const testing::TestParamInfo<OtherUnit>& info) { return std::string(info.param.name); });

TEST_F(BasicSettingsSave, LeavingWithEditsAsksAndNoWritesNothing) {
  sim::CsrDevice& unit = csrUnit(0x4D10, 3, 2);
  auto& controller = onBasicPage(0x4D10, 3, 2);
  controller.firmwareUpdate();  // no edits: leaves at once
  EXPECT_EQ(controller.mode(), 5);
  finishListRead(*controller.updateViewController());

  controller.setDeviceSettingsWithStatus(true);
  clickColumn(row::kIntercomVox, 0);
  controller.firmwareUpdate();
  EXPECT_EQ(controller.mode(), 7);
  EXPECT_EQ(controller.messageBoxStatus(), 4);
  EXPECT_EQ(basicPage().modeToGo(), 5);
  controller.messageBoxCancel();  // No
  EXPECT_EQ(controller.mode(), 5);
  EXPECT_FALSE(basicPage().isSettingsChanged());
  EXPECT_TRUE(unit.unit.requests().empty());
}

TEST_F(BasicSettingsSave, LeavingWithEditsAndYesSavesThenRecognitionGoesOn) {
  sim::CsrDevice& unit = csrUnit(0x4D10, 3, 2);
  auto& controller = onBasicPage(0x4D10, 3, 2);
  clickColumn(row::kIntercomVox, 0);
  controller.firmwareUpdate();
  ASSERT_EQ(controller.messageBoxStatus(), 4);
  controller.messageBoxOK();  // Yes
  EXPECT_TRUE(controller.onProcessing());
  EXPECT_TRUE(finishSave(basicPage()));
  EXPECT_EQ(psWrites(unit.unit), (std::vector<KeyWords>{{0x0298, {1}}}));
  EXPECT_EQ(recognitionPage().recognitionsStarted(), 1);
  EXPECT_EQ(recognitionPage().callerMode(), 105);
  EXPECT_TRUE(finishRecognition());
  EXPECT_EQ(controller.mode(), 5);
}

// The question before quitting and its answers.
class QuitWithEdits : public BasicSettingsSave {
 protected:
  // The user asks to quit: through the window's close button (the real close event) or the Quit
  // menu item. YES when the window closed.
  bool askToQuit(bool closeButton) {
    controller_->window().show();
    if (closeButton) return controller_->window().close();
    controller_->window().menuItemQuit->trigger();
    return false;
  }
  QMessageBox* prompt() const {
    QMessageBox* prompt = controller_->quitPrompt();
    return prompt != nullptr && prompt->isVisible() ? prompt : nullptr;
  }
  // The prompt's button titled with `title` of the current language.
  void answer(std::string_view (*title)(int)) {
    ASSERT_NE(prompt(), nullptr);
    for (QAbstractButton* button : prompt()->buttons()) {
      if (button->text() == QString::fromUtf8(title(controller_->languageManager()).data())) {
        button->click();
        return;
      }
    }
    FAIL() << "no button " << title(0);
  }
};

class QuitWays : public QuitWithEdits, public testing::WithParamInterface<bool> {};

TEST_P(QuitWays, AskAndOnlyCancelKeepsTheWindow) {
  const bool closeButton = GetParam();
  {
    sim::CsrDevice& unit = csrUnit(0x4D10, 3, 2);
    auto& controller = onBasicPage(0x4D10, 3, 2);
    controller.setLanguageManager(ui_text::kGerman);
    clickColumn(row::kIntercomVox, 0);

    EXPECT_FALSE(askToQuit(closeButton));
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->text(),
              QString::fromStdString(ui_text::stringPromptSave(ui_text::kGerman)));
    answer(&ui_text::vexa_string_cancel_in);
    EXPECT_EQ(log_.quits, 0);
    EXPECT_TRUE(controller.window().isVisible());
    EXPECT_TRUE(basicPage().isSettingsChanged());

    // Escape is Cancel too.
    askToQuit(closeButton);
    ASSERT_NE(prompt(), nullptr);
    QTest::keyClick(prompt(), Qt::Key_Escape);
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(log_.quits, 0);

    askToQuit(closeButton);
    answer(&ui_text::vexa_string_no_in);
    EXPECT_EQ(log_.quits, 1);
    EXPECT_TRUE(unit.unit.requests().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(QuitWithEdits, QuitWays, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "CloseButton" : "QuitItem";
                         });

TEST_F(QuitWithEdits, WithoutEditsQuitAndCloseAskNothing) {
  csrUnit(0x4D10, 3, 2);
  auto& controller = onBasicPage(0x4D10, 3, 2);
  askToQuit(false);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_EQ(log_.quits, 1);
  EXPECT_TRUE(askToQuit(true));
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_FALSE(controller.window().isVisible());
}

// YES saves and quits once the save has succeeded, without reading the unit again; a save that
// fails keeps the window and the edits, and the failure in the status line.
TEST_F(QuitWithEdits, YesQuitsOnlyAfterTheSaveSucceeded) {
  sim::CsrDevice& unit = csrUnit(0x4D10, 3, 2);
  unit.unit.refuseWrites = true;
  auto& controller = onBasicPage(0x4D10, 3, 2);
  clickColumn(row::kIntercomVox, 0);
  EXPECT_FALSE(askToQuit(true));
  answer(&ui_text::vexa_string_yes_in);
  EXPECT_TRUE(controller.onProcessing());
  EXPECT_FALSE(askToQuit(true));  // not while the save runs
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_TRUE(finishSave(basicPage()));
  EXPECT_EQ(basicPage().rcThreadSave(), 3);  // VOX intercom not saved
  EXPECT_EQ(log_.quits, 0);
  EXPECT_TRUE(controller.window().isVisible());
  EXPECT_TRUE(controller.statusWithWarning());
  EXPECT_TRUE(basicPage().isSettingsChanged());

  // A later save made from the page itself hands over to recognition as usual ...
  unit.unit.refuseWrites = false;
  askToQuit(false);
  answer(&ui_text::vexa_string_yes_in);
  EXPECT_TRUE(finishSave(basicPage()));
  EXPECT_EQ(basicPage().rcThreadSave(), 0);
  EXPECT_EQ(psWrites(unit.unit).back(), (KeyWords{0x0298, {1}}));
  // ... but this one quits.
  EXPECT_EQ(log_.quits, 1);
  EXPECT_EQ(recognitionPage().recognitionsStarted(), 0);
  EXPECT_EQ(controller.mode(), 7);
}

TEST_F(BasicSettingsSave, EveryActionIsRefusedWhileBusy) {
  csrUnit(0x4D10, 3, 2);
  auto& controller = onBasicPage(0x4D10, 3, 2);
  clickColumn(row::kIntercomVox, 0);
  controller.setOnProcessing(true);
  basicPage().setControls();
  EXPECT_FALSE(basicPage().btnSave()->isEnabled());
  EXPECT_FALSE(basicPage().fixedRow(row::kEdr).control->isEnabled());
  basicPage().changeSetting(settings::SettingAction::kEdr, 1);
  basicPage().changeToOriginal();
  basicPage().changeToDefault();
  basicPage().save();
  EXPECT_EQ(basicPage().dataCurrent().edr(), 0);
  EXPECT_EQ(basicPage().dataCurrent().intercomVOX(), 1);
  EXPECT_FALSE(basicPage().timerRunning());
  controller.setOnProcessing(false);
}

// Default takes the factory values (adjusted to the unit), Cancel the recognized ones; Save is
// enabled exactly while a value the save writes differs.
TEST_F(BasicSettingsSave, DefaultAndCancelReplaceTheEditedCopy) {
  csrUnit(0x4D10, 3, 2);
  auto& controller = onBasicPage(0x4D10, 3, 2, [](Record& r) {
    r.setIntercomVOX(1);
    r.setEdr(1);
  });
  EXPECT_EQ(basicPage().fixedRow(row::kIntercomVox).radio->selectedColumn(), 0);
  EXPECT_EQ(basicPage().fixedRow(row::kEdr).radio->selectedColumn(), 1);
  basicPage().btnDefault()->click();
  EXPECT_EQ(basicPage().dataCurrent().intercomVOX(), 0);
  EXPECT_EQ(basicPage().dataCurrent().edr(), 0);
  EXPECT_EQ(basicPage().fixedRow(row::kEdr).radio->selectedColumn(), 0);
  EXPECT_TRUE(basicPage().btnSave()->isEnabled());
  basicPage().btnCancel()->click();
  EXPECT_EQ(basicPage().dataCurrent().edr(), 1);
  EXPECT_FALSE(basicPage().btnSave()->isEnabled());
  // A value the save does not write never enables Save.
  controller.setListTabsOpened(true);
  basicPage().changeSetting(settings::SettingAction::kPlc, 0);
  EXPECT_FALSE(controller.listTabsOpened());
  EXPECT_FALSE(basicPage().btnSave()->isEnabled());
}

}  // namespace
}  // namespace app_test
