// The all-settings sheet on the basic settings page, in the running window, against simulated
// HID units: its rows, the edits its rows make, its buttons and the saves over the HID routes.
#include "pages/settings/all_settings_kinds.h"
#include "pages/settings_fixture.h"

#include "app/message_box.h"
#include "app/text_fitting.h"
#include "device_data/setting_words.h"
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/menu_texts.h"
#include "text/settings_texts.h"

#include <QDir>
#include <QPainter>
#include <QTest>

namespace app_test {
namespace {

using settings::RowKind;
using Record = device_data::ORVABluetoothDeviceData;

// Fixture whose helpers add a simulated HID unit to the base fixture's rig, bring up the basic
// page over a recognized record, and reach the sheet's cells by row kind rather than by row
// number, so the tests keep working when a model shows other or more rows.
class AllSettingsSheetTest : public SettingsPageTest {
 protected:
  // A HID unit under `productId` that answers its version as major.minor.
  sim::HidUnit& hidUnit(int productId, int major, int minor) {
    // The unit answers its version as major.minor.0.0; the casts keep only the low 16 bits of the
    // product id and the low 8 bits of each version part.
    return rig_.addHidUnit(static_cast<std::uint16_t>(productId))
        .setVersion({static_cast<std::uint8_t>(major), static_cast<std::uint8_t>(minor), 0, 0});
  }

  // The basic page of `model` recognized at major.minor under product id `usbStatus`.
  app::ZADIDivezidizAzerideAppController& onBasicPage(
      int model, int usbStatus, int major, int minor,
      const std::function<void(Record&)>& adjust = {}) {
    // The recognized record is built first and `adjust` runs on it afterwards, so an adjustment
    // can overwrite any field recognition filled in, such as the module versions the OtherHidUnits
    // cases set.
    Record record = recognizedRecord(model, major, minor);
    if (adjust) adjust(record);
    // 7 selects the basic page; the same number comes back below as the controller's mode and as
    // recognition's caller mode.
    return onSettingsPage(7, model, usbStatus, record);
  }

  app::AllSettingsSheet& openSheet() {
    // A non-fatal check, so a hidden button is reported and the sheet is still returned for the
    // rest of the test.
    EXPECT_FALSE(basicPage().btnAllSettings()->isHidden());
    basicPage().btnAllSettings()->click();
    return *basicPage().sheetDeviceAllSettings();
  }

  app::AllSettingsSheet& sheet() { return *basicPage().sheetDeviceAllSettings(); }

  // Maps a kind to its row index for the model on screen, using the same row list the sheet was
  // built from.
  int rowOf(RowKind kind) {
    const auto rows = settings::sheetRows(basicPage().sheetInputs());
    const auto at = std::find(rows.begin(), rows.end(), kind);
    // If the kind is absent the expectation fails and the index returned equals the row count.
    EXPECT_NE(at, rows.end());
    return static_cast<int>(at - rows.begin());
  }
  app::DeviceSettingsTableCellView& cell(RowKind kind) { return *sheet().cellAt(rowOf(kind)); }
  // Clicks the cell that the row does not show checked.
  void toggle(RowKind kind) {
    // Any selected column other than 0 leads to a click on column 0. Example: a row showing column
    // 0 selected gets column 1 clicked.
    app::RadioRow* radio = cell(kind).radiobtn();
    radio->cell(radio->selectedColumn() == 0 ? 1 : 0)->click();
  }

  // Forbids device calls on the test's own thread before the click. The save must therefore reach
  // the unit from elsewhere, and any call made on this thread is recorded.
  void saveAndWait(QPushButton* save) {
    rig_.forbidDeviceCalls(std::this_thread::get_id());
    save->click();
    // Checked right after the click: the controller is busy while the save has not yet finished.
    EXPECT_TRUE(controller_->onProcessing());
    EXPECT_TRUE(finishSave(basicPage()));
    // Lifts the ban only after the save has finished, then requires that no forbidden call was
    // recorded while it ran.
    rig_.forbidDeviceCalls({});
    EXPECT_TRUE(rig_.forbiddenCalls().empty());
  }

  // The key writes and commits the unit received (recognition that follows a save writes none).
  static std::vector<HidCommandSent> writesOf(const sim::HidUnit& unit) {
    // Version reads and value queries are dropped, so an empty result means nothing was written or
    // committed.
    std::vector<HidCommandSent> writes;
    for (const HidCommandSent& sent : hidCommands(unit)) {
      if (sent.command == 0x04 || sent.command == 0x11) writes.push_back(sent);
    }
    return writes;
  }
};

// The four words the 3310 record starts with. Disabling VOX Phone turns word 0 from 0x0F01 into
// 0x0F00 and leaves the other three words as they are.
constexpr std::uint16_t kWords3310[] = {0x0F01, 0x0123, 0x0000, 0x0405};

// Usable as the `adjust` argument of onBasicPage.
void setWords3310(Record& record) {
  for (int i = 0; i < 4; ++i) record.setBasicSetting20At(i, kWords3310[i]);
}

TEST_F(AllSettingsSheetTest, RowsInOrderAnEditEnablesSaveAndTheSaveWritesTheWords) {
  sim::HidUnit& unit = hidUnit(0x3310, 1, 0);
  auto& controller = onBasicPage(0x3310, 0x3310, 1, 0, setWords3310);
  auto& sheet = openSheet();
  EXPECT_TRUE(sheet.isVisible());
  // The sheet opens at the fixed size the class declares.
  EXPECT_EQ(sheet.size(), app::AllSettingsSheet::kSheetSize);
  const char* titles[] = {"Unit Language",
                          "HD Speaker Accessory",
                          "Audio Equalizer",
                          "VOX Phone",
                          "VOX Intercom",
                          "Bluetooth Intercom Audio Multitasking™",
                          "HD Intercom",
                          "HD Voice",
                          "Voice Prompt",
                          "Sidetone",
                          "Advanced Noise Control™",
                          "FM Station Guide",
                          "VOX Sensitivity",
                          "Smart Volume Control",
                          "Audio Overlay Volume Management",
                          "Intercom-audio Overlay Sensi...",
                          "Advanced features"};
  // A fatal check, so the loop below never asks for a row that is not there.
  ASSERT_EQ(sheet.tableViewDeviceAllSettingsBasic()->rowCount(), 17);
  for (int row = 0; row < 17; ++row) {
    // The row number is streamed so that a failure names the row whose title differs.
    EXPECT_EQ(sheet.cellAt(row)->textField()->text(), QString::fromUtf8(titles[row])) << row;
  }
  // Save stays disabled until a row is edited.
  EXPECT_FALSE(sheet.btnDeviceAllSettingsBasicSave()->isEnabled());

  app::DeviceSettingsTableCellView& voxPhone = cell(RowKind::kVoxPhone);
  // For this record column 0 is the selected cell, and its text is "Enable".
  EXPECT_EQ(voxPhone.radiobtn()->selectedColumn(), 0);
  EXPECT_EQ(voxPhone.enablebtn()->text(), QStringLiteral("Enable"));
  voxPhone.disablebtn()->click();
  // The click changes the page's current record at once, before any save.
  EXPECT_EQ(basicPage().dataCurrent().basicSettingTOVASK(0), 0x0F00);
  EXPECT_TRUE(sheet.btnDeviceAllSettingsBasicSave()->isEnabled());

  saveAndWait(sheet.btnDeviceAllSettingsBasicSave());
  EXPECT_FALSE(sheet.isVisible());
  // 0 is the save's success result.
  EXPECT_EQ(basicPage().rcThreadSave(), 0);
  const std::vector<std::uint16_t> written{0x0F00, 0x0123, 0x0000, 0x0405};
  const std::vector<HidCommandSent> sent = hidCommands(unit);
  ASSERT_GE(sent.size(), 2u);
  // The unit first receives a version read: command 0x01 with no words.
  EXPECT_EQ(sent[0], (HidCommandSent{0x01, 0x00, {}}));
  // It then receives one write on key 0x04 that carries all four words, the edited word 0 and the
  // unchanged words 1 to 3.
  EXPECT_EQ(sent[1], (HidCommandSent{0x04, 0x04, written}));
  // That write is the only one, and no commit follows it.
  EXPECT_EQ(writesOf(unit), (std::vector<HidCommandSent>{{0x04, 0x04, written}}));
  // The simulated unit now stores the written words under key 0x04.
  EXPECT_EQ(unit.key(0x04), written);
  // Recognition reads the unit again, for the basic page (it may already be under way or done).
  EXPECT_EQ(controller.deviceRecognitionViewController()->callerMode(), 7);
  // The save starts exactly one recognition.
  EXPECT_EQ(controller.deviceRecognitionViewController()->recognitionsStarted(), 1);
  // Lets that recognition run to its end so it does not outlive the test.
  EXPECT_TRUE(finishRecognition());
}

// One case of a save that must write nothing: `model` is both the recognized model and the page's
// USB product id, `unitProductId` and `unitMinor` describe the unit actually attached,
// `valueQuery` is what that unit answers to query 0x12, `result` is the save's code, `commands`
// are the command bytes the unit receives, and `reason` ends the status text.
struct OtherHidUnit {
  const char* name;
  int model;
  int unitProductId;
  int unitMinor;
  int valueQuery;
  int result;
  std::vector<std::uint8_t> commands;
  const char* reason;
};

class OtherHidUnits : public AllSettingsSheetTest,
                      public testing::WithParamInterface<OtherHidUnit> {};

// The save checks the attached unit (its product id, the module version the route compares, the
// value query) before writing anything.
TEST_P(OtherHidUnits, WriteNothingAndReport) {
  const OtherHidUnit& c = GetParam();
  sim::HidUnit& unit = hidUnit(c.unitProductId, 1, c.unitMinor);
  unit.setValue(0x12, static_cast<std::uint8_t>(c.valueQuery));
  // The record's first module version is set to 1.0, so a unit answering 1.3 does not match it.
  auto& controller = onBasicPage(c.model, c.model, 1, 0, [](Record& r) {
    r.setDeviceVersionMajor01(1);
    r.setDeviceVersionMinor01(0);
  });
  openSheet();
  toggle(RowKind::kVoxPhone);
  ASSERT_TRUE(sheet().btnDeviceAllSettingsBasicSave()->isEnabled());
  saveAndWait(sheet().btnDeviceAllSettingsBasicSave());
  EXPECT_EQ(basicPage().rcThreadSave(), c.result);
  // Lists the only commands sent before the save stops. Example: OtherProduct gets none, and
  // ValueQueryRefuses gets the query alone.
  EXPECT_EQ(unit.commandsReceived(), c.commands);
  EXPECT_TRUE(writesOf(unit).empty());
  EXPECT_EQ(statusText(),
            QStringLiteral("Failed to save device setting. ") + QString::fromUtf8(c.reason));
  EXPECT_EQ(controller.mode(), 7);
  // Result 9 ("Not the recognized device") leaves message box status 3; result 8 leaves status 0.
  EXPECT_EQ(controller.messageBoxStatus(), c.result == 9 ? 3 : 0);
  // With result 9 the edit is dropped; with result 8 the page still holds it as a change.
  EXPECT_EQ(basicPage().isSettingsChanged(), c.result != 9);
}

// The three cases: a unit answering 1.3 where the record says 1.0 receives the version read and
// result 9; a 0x3330 unit under a 0x3310 page receives nothing and result 9; a unit answering 1 to
// the value query receives that query and result 8.
INSTANTIATE_TEST_SUITE_P(
    AllSettingsSheet, OtherHidUnits,
    testing::Values(
        OtherHidUnit{
            "OtherModuleVersion", 0x3320, 0x3320, 3, 0, 9, {0x01}, "Not the recognized device"},
        OtherHidUnit{"OtherProduct", 0x3310, 0x3330, 0, 0, 9, {}, "Not the recognized device"},
        OtherHidUnit{
            "ValueQueryRefuses", 0x3340, 0x3340, 0, 1, 8, {0x12}, "Cannot save Device Setting"}),
    [](const testing::TestParamInfo<OtherHidUnit>& info) { return std::string(info.param.name); });

TEST_F(AllSettingsSheetTest, ValueQueryThenTheSettingsWordOnKey36) {
  sim::HidUnit& unit = hidUnit(0x3340, 1, 0);
  onBasicPage(0x3340, 0x3340, 1, 0);
  openSheet();
  toggle(RowKind::kVoxPhone);
  // The record is captured after the edit, so the expected words below are computed from exactly
  // what was saved.
  const Record edited = basicPage().dataCurrent();
  saveAndWait(sheet().btnDeviceAllSettingsBasicSave());
  EXPECT_EQ(basicPage().rcThreadSave(), 0);
  const std::vector<HidCommandSent> sent = hidCommands(unit);
  ASSERT_GE(sent.size(), 2u);
  // For 0x3340 the value query comes first, with no version read.
  EXPECT_EQ(sent[0], (HidCommandSent{0x12, 0x00, {}}));
  // The write goes to key 0x36 and carries the settings word made from the record, followed by raw
  // word 1.
  EXPECT_EQ(sent[1],
            (HidCommandSent{0x04,
                            0x36,
                            {static_cast<std::uint16_t>(device_data::getSettings40(edited)),
                             static_cast<std::uint16_t>(edited.basicSettingTOVASK(1))}}));
  EXPECT_TRUE(finishRecognition());
}

TEST_F(AllSettingsSheetTest, LanguageItemsByPackTypeAndCoupledRows) {
  hidUnit(0x3310, 1, 0);
  auto& controller = onBasicPage(0x3310, 0x3310, 1, 0, [](Record& r) {
    r.setDevicelanguagePackType(1);
    device_data::SetBasicSettingWEMBLORHDIntercom(r, 1);
    device_data::SetBasicSettingOSKELTHDVoice(r, 1);
    device_data::SetBasicSettingWEMBLORAudioOverlay(r, 0);
  });
  // 2 is the UI language, which the language names in the list follow.
  controller.setLanguageManager(2);
  openSheet();
  QComboBox* languages = cell(RowKind::kUnitLanguage).popUpBtn();
  // With language pack type 1 the unit's language list holds 10 entries.
  ASSERT_EQ(languages->count(), 10);
  // Item 1 is the name of language 13 as written in UI language 2.
  EXPECT_EQ(languages->itemText(1), QString::fromUtf8(ui_text::voicePromptLanguageName(13, 2)));
  // setCurrentIndex does not emit activated, which Qt emits only on a user's choice, so the test
  // emits it by hand for the sheet to act on.
  languages->setCurrentIndex(3);
  emit languages->activated(3);
  // The model is passed along with the record to read the unit language back; the selected index,
  // 3, is what the record now holds.
  EXPECT_EQ(device_data::GetBasicSettingBelvorskUnitLanguage(basicPage().dataCurrent(), 0x3310), 3);

  // Multitasking on turns HD intercom and HD voice off, in the same step.
  cell(RowKind::kBluetoothIntercomAudioMultitasking).enablebtn()->click();
  // Both coupled rows are redrawn at once, with column 1 selected.
  EXPECT_EQ(cell(RowKind::kHdIntercom).radiobtn()->selectedColumn(), 1);
  EXPECT_EQ(cell(RowKind::kHdVoice).radiobtn()->selectedColumn(), 1);
  EXPECT_EQ(device_data::GetBasicSettingOSKELTHDVoice(basicPage().dataCurrent()), 0);
  // HD voice on turns multitasking off again.
  cell(RowKind::kHdVoice).enablebtn()->click();
  EXPECT_EQ(cell(RowKind::kBluetoothIntercomAudioMultitasking).radiobtn()->selectedColumn(), 1);
  // The record agrees with the rows: the value read here is 0 again.
  EXPECT_EQ(device_data::GetBasicSettingWEMBLORAudioOverlay(basicPage().dataCurrent()), 0);
}

TEST_F(AllSettingsSheetTest, RecordingSourcesFollowTheirMasterSwitch) {
  // Model 0x5510 at version 2.0, with the master switch and all four sources off.
  onBasicPage(0x5510, 0x5510, 2, 0, [](Record& r) {
    device_data::setBasicSettingHALMUNCameraSpeakerSoundRecording(r, 0);
    for (auto set : {&device_data::setBasicSettingHALMUNCameraSpeakerSoundRecordingMusic,
                     &device_data::setBasicSettingHALMUNCameraSpeakerSoundRecordingFMRadio,
                     &device_data::setBasicSettingHALMUNCameraSpeakerSoundRecordingIntercom,
                     &device_data::setBasicSettingHALMUNCameraSpeakerSoundRecordingPhone}) {
      set(r, 0);
    }
  });
  openSheet();
  // While the master switch is off, the source rows cannot be changed and their information button
  // is hidden.
  EXPECT_FALSE(cell(RowKind::kRecordMusic).radiobtn()->isEnabled());
  EXPECT_TRUE(cell(RowKind::kRecordMusic).infoOnOffBtn()->isHidden());
  // Turning the master switch on selects music, FM radio and intercom and enables their rows.
  cell(RowKind::kSpeakerSoundRecording).enablebtn()->click();
  for (RowKind source :
       {RowKind::kRecordMusic, RowKind::kRecordFmRadio, RowKind::kRecordIntercom}) {
    EXPECT_EQ(cell(source).radiobtn()->selectedColumn(), 0);
    EXPECT_TRUE(cell(source).radiobtn()->isEnabled());
  }
  // The phone source is left off.
  EXPECT_EQ(cell(RowKind::kRecordPhone).radiobtn()->selectedColumn(), 1);
  cell(RowKind::kRecordMusic).disablebtn()->click();
  cell(RowKind::kRecordFmRadio).disablebtn()->click();
  // After two sources are turned off, one source is still on, so the master switch stays on.
  EXPECT_EQ(cell(RowKind::kSpeakerSoundRecording).radiobtn()->selectedColumn(), 0);
  cell(RowKind::kRecordIntercom).disablebtn()->click();
  // Turning off the last source that was on (phone already was) turns the master switch off.
  EXPECT_EQ(cell(RowKind::kSpeakerSoundRecording).radiobtn()->selectedColumn(), 1);
  // The source rows are disabled again.
  EXPECT_FALSE(cell(RowKind::kRecordPhone).radiobtn()->isEnabled());
}

TEST_F(AllSettingsSheetTest, CloseAsksOnlyWithEditsAndItsAnswers) {
  sim::HidUnit& unit = hidUnit(0x3310, 1, 0);
  auto& controller = onBasicPage(0x3310, 0x3310, 1, 0, setWords3310);
  openSheet();
  sheet().btnDeviceAllSettingsBasicClose()->click();  // nothing changed: closes at once
  EXPECT_FALSE(sheet().isVisible());
  EXPECT_EQ(controller.messageBoxStatus(), 0);

  openSheet();
  cell(RowKind::kVoxPhone).disablebtn()->click();
  sheet().btnDeviceAllSettingsBasicClose()->click();
  EXPECT_TRUE(sheet().isVisible());
  // Status 13 is the question about saving the edits.
  EXPECT_EQ(controller.messageBoxStatus(), 13);
  EXPECT_EQ(controller.messageBoxText(),
            QStringLiteral("Would you like to save DEVICE SETTING changes?"));
  // Answering No closes the sheet, drops the edit and sends nothing to the unit.
  controller.messageBoxCancel();  // No
  EXPECT_FALSE(sheet().isVisible());
  EXPECT_FALSE(basicPage().isSettingsChanged());
  EXPECT_EQ(controller.mode(), 7);
  EXPECT_TRUE(unit.transcript().empty());

  openSheet();
  cell(RowKind::kVoxPhone).disablebtn()->click();
  sheet().btnDeviceAllSettingsBasicClose()->click();
  // Answering Yes closes the sheet and starts the save.
  controller.messageBoxOK();  // Yes
  EXPECT_FALSE(sheet().isVisible());
  EXPECT_TRUE(controller.onProcessing());
  EXPECT_TRUE(finishSave(basicPage()));
  // The save sends the same single write as a save from the Save button.
  EXPECT_EQ(writesOf(unit),
            (std::vector<HidCommandSent>{{0x04, 0x04, {0x0F00, 0x0123, 0x0000, 0x0405}}}));
  EXPECT_TRUE(finishRecognition());
}

// Enter presses the sheet's default button, which is never one that throws values away: Close
// on a sheet without edits, Save once there are some. Enter on a freshly opened sheet changes
// nothing, whatever button has the focus.
TEST_F(AllSettingsSheetTest, EnterNeverResetsTheRows) {
  hidUnit(0x3310, 1, 0);
  auto& controller = onBasicPage(0x3310, 0x3310, 1, 0, setWords3310);
  // The window is shown so that focus and key events reach the sheet's widgets.
  controller.window().show();
  // Sends Return to the focused widget when it lies inside the sheet, and to the sheet itself
  // otherwise. Events are processed before the key press so focus is settled, and after it so the
  // press takes effect.
  const auto pressEnter = [this] {
    QCoreApplication::processEvents();
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr && sheet().isAncestorOf(focused)
                        ? focused
                        : static_cast<QWidget*>(&sheet()),
                    Qt::Key_Return);
    QCoreApplication::processEvents();
  };
  openSheet();
  const Record before = basicPage().dataCurrent();
  pressEnter();
  // The record is unchanged after Enter.
  EXPECT_TRUE(basicPage().dataCurrent() == before);
  EXPECT_FALSE(sheet().isVisible());  // Close: nothing to ask
  EXPECT_EQ(controller.messageBoxStatus(), 0);

  // Whatever button the user moved to, Enter still closes or saves.
  for (QPushButton* button :
       {sheet().btnDeviceAllSettingsBasicDefault(), sheet().btnDeviceAllSettingsBasicCancel()}) {
    openSheet();
    QCoreApplication::processEvents();
    button->setFocus();
    pressEnter();
    EXPECT_TRUE(basicPage().dataCurrent() == before);
    EXPECT_FALSE(sheet().isVisible());
  }

  openSheet();
  cell(RowKind::kVoxPhone).disablebtn()->click();
  // After an edit, Save becomes the default button and Default no longer is.
  EXPECT_TRUE(sheet().btnDeviceAllSettingsBasicSave()->isDefault());
  EXPECT_FALSE(sheet().btnDeviceAllSettingsBasicDefault()->isDefault());
  // Cancel holds the focus, yet Enter still saves.
  sheet().btnDeviceAllSettingsBasicCancel()->setFocus();
  pressEnter();
  EXPECT_TRUE(controller.onProcessing());  // saving the edit
  EXPECT_TRUE(finishSave(basicPage()));
  EXPECT_TRUE(finishRecognition());
}

// The page's Default keeps and forces some values for the unit; the sheet's takes the factory
// defaults as they are, whether or not the page's Default was pressed before.
TEST_F(AllSettingsSheetTest, SheetDefaultIsTheFactoryDefaultsWhateverThePageDid) {
  onBasicPage(0x3128, 0x3128, 1, 0, [](Record& r) {
    // Words 3 and 0 are given values of the unit's own that no default would give.
    r.setBasicSetting20At(3, 0x0ABC);
    r.setBasicSetting20At(0, 0x7777);
  });
  // Reads the first ten words of the page's current record.
  const auto words = [this] {
    std::vector<int> all;
    for (int i = 0; i < 10; ++i) all.push_back(basicPage().dataCurrent().basicSettingTOVASK(i));
    return all;
  };
  openSheet();
  // The sheet's Default is pressed before the page's has ever been pressed.
  sheet().btnDeviceAllSettingsBasicDefault()->click();
  const std::vector<int> sheetFirst = words();
  sheet().btnDeviceAllSettingsBasicCancel()->click();
  // Cancel throws away the sheet's defaults: word 0 is back at the unit's 0x7777.
  EXPECT_EQ(basicPage().dataCurrent().basicSettingTOVASK(0), 0x7777);

  basicPage().btnDefault()->click();
  const std::vector<int> pageDefault = words();
  // The sheet's Default is pressed after the page's Default, and it yields the same words as the
  // first time.
  sheet().btnDeviceAllSettingsBasicDefault()->click();
  EXPECT_EQ(words(), sheetFirst);
  EXPECT_NE(pageDefault, sheetFirst);
  EXPECT_EQ(pageDefault[3] & ~0x03C0, 0x0ABC & ~0x03C0);  // the unit's word 3, channel forced
  // The sheet's word 3 is the page's default record word 3, not the unit's 0x0ABC.
  EXPECT_EQ(sheetFirst[3], basicPage().dataDefault().basicSettingTOVASK(3));
}

TEST_F(AllSettingsSheetTest, InformationBoxesTakeTheRowsTextAndSize) {
  hidUnit(0x3310, 1, 0);
  auto& controller = onBasicPage(0x3310, 0x3310, 1, 0);
  openSheet();
  // One information box: the row whose button opens it, the UI language, the exact text expected
  // and the box size expected.
  struct Case {
    RowKind kind;
    int language;
    std::string text;
    int size;
  };
  using ui_text::HelpText;
  using ui_text::LocalizedTitle;
  const auto help = [](HelpText entry, int language) {
    return std::string(ui_text::helpText(entry, language));
  };
  const Case cases[] = {
      {RowKind::kVoxIntercom, 1,
       ui_text::formatText(help(HelpText::stringInformationVOXIntercom, 1),
                           {ui_text::localizedTitle(LocalizedTitle::kVoxIntercom, 1),
                            ui_text::localizedTitle(LocalizedTitle::kVoxIntercom, 1)}),
       4},
      {RowKind::kBluetoothIntercomAudioMultitasking, 0,
       help(HelpText::stringInformationBluetoothIntercomAudioMultitasking, 0), 6},
      {RowKind::kIntercomAudioOverlaySensitivity, 0,
       help(HelpText::stringInformationIntercomAudioOverlaySesitivityWEMBLOR, 0), 4},
      {RowKind::kAudioEqualizer, 0, help(HelpText::stringInformationAudioEqualizer, 0), 4},
      {RowKind::kSidetone, 8, help(HelpText::stringInformationSidetone, 8), 2},
  };
  for (const Case& c : cases) {
    // The language changes before the reload so that the cells and the box both use it.
    controller.setLanguageManager(c.language);
    basicPage().callTableviewReloadDataForOutsideClass();
    cell(c.kind).infoOnOffBtn()->click();
    // Status 12 is an information box.
    EXPECT_EQ(controller.messageBoxStatus(), 12);
    EXPECT_EQ(controller.messageBoxText(), QString::fromStdString(c.text));
    // The kind is streamed so that a failure names the row.
    EXPECT_EQ(shownBoxSize(), c.size) << static_cast<int>(c.kind);
    controller.messageBoxOK();
    // Closing the box leaves the sheet open.
    EXPECT_TRUE(sheet().isVisible());
  }
}

TEST_F(AllSettingsSheetTest, NothingChangesWhileBusy) {
  hidUnit(0x3310, 1, 0);
  auto& controller = onBasicPage(0x3310, 0x3310, 1, 0, setWords3310);
  openSheet();
  cell(RowKind::kVoxPhone).disablebtn()->click();
  // The busy flag takes effect on the controls only once setControls runs.
  controller.setOnProcessing(true);
  basicPage().setControls();
  EXPECT_FALSE(sheet().btnDeviceAllSettingsBasicSave()->isEnabled());
  // A click while the controller is busy is undone on screen: column 1 stays selected.
  cell(RowKind::kVoxPhone).enablebtn()->click();
  EXPECT_EQ(cell(RowKind::kVoxPhone).radiobtn()->selectedColumn(), 1);  // drawn back
  // Cancel and Save are both ignored: the edit stays in the record, the sheet stays open and no
  // timer starts.
  sheet().btnDeviceAllSettingsBasicCancel()->click();
  sheet().btnDeviceAllSettingsBasicSave()->click();
  EXPECT_EQ(basicPage().dataCurrent().basicSettingTOVASK(0), 0x0F00);
  EXPECT_TRUE(sheet().isVisible());
  EXPECT_FALSE(basicPage().timerRunning());
  // Clears the busy flag set above.
  controller.setOnProcessing(false);
}

// For checking by eye (ODM_SCREENSHOT_DIR names the folder): the sheet in the languages with the
// longest titles and cells, and in CJK.
TEST_F(AllSettingsSheetTest, Screenshots) {
  const QString folder = qEnvironmentVariable("ODM_SCREENSHOT_DIR");
  // Without the variable the test is skipped rather than failed.
  if (folder.isEmpty()) GTEST_SKIP() << "ODM_SCREENSHOT_DIR not set";
  // Creates the folder, along with any missing parent folders.
  QDir().mkpath(folder);
  hidUnit(0x3310, 1, 0);
  auto& controller = onBasicPage(0x3310, 0x3310, 1, 0);
  for (const auto& [language, tag] :
       {std::pair{0, "en"}, std::pair{2, "de"}, std::pair{4, "ja"}, std::pair{7, "nl"},
        std::pair{8, "ru"}, std::pair{10, "fi"}, std::pair{12, "pl"}}) {
    controller.setLanguageManager(language);
    // Applies the language to the controls before the sheet opens.
    basicPage().setControls();
    controller.window().show();
    openSheet();
    QCoreApplication::processEvents();
    // One picture per language, named by its tag.
    ASSERT_TRUE(sheet().grab().save(
        folder + QStringLiteral("/all-settings-%1.png").arg(QLatin1String(tag))));
    // There are no edits, so Close closes at once, ready for the next language.
    sheet().btnDeviceAllSettingsBasicClose()->click();
  }
}

// The sheet speaks the UI language: a row's title and its enable and disable cells, the help of an
// information box with the title the language puts into it, and the names of the unit's languages.
TEST_F(AllSettingsSheetTest, RowsHelpAndLanguageNamesInTheUiLanguage) {
  hidUnit(0x3310, 1, 0);
  auto& controller =
      onBasicPage(0x3310, 0x3310, 1, 0, [](Record& r) { r.setDevicelanguagePackType(1); });
  // After this switch the row texts, buttons and language names below follow French.
  controller.setLanguageManager(ui_text::kFrench);
  openSheet();
  app::DeviceSettingsTableCellView& vox = cell(RowKind::kVoxIntercom);
  EXPECT_EQ(vox.textField()->text(), QStringLiteral("VOX intercom"));
  EXPECT_EQ(vox.enablebtn()->text(), QStringLiteral("Activer"));
  EXPECT_EQ(vox.disablebtn()->text(), QStringLiteral("Désactiver"));

  controller.setLanguageManager(ui_text::kJapanese);
  // A reload after each language switch redraws the cells in the new language.
  basicPage().callTableviewReloadDataForOutsideClass();
  cell(RowKind::kAdvancedNoiseControl).infoOnOffBtn()->click();
  EXPECT_EQ(controller.messageBoxText(),
            QStringLiteral("[アドバンスト・ノイズコントロール™]\n"
                           "有効にすると、インターコムでの通話中に周囲の騒音を低減します。"));
  controller.messageBoxOK();

  controller.setLanguageManager(ui_text::kGerman);
  basicPage().callTableviewReloadDataForOutsideClass();
  // The entries are the 10 languages of pack type 1, named in German.
  QComboBox* languages = cell(RowKind::kUnitLanguage).popUpBtn();
  QStringList names;
  for (int i = 0; i < languages->count(); ++i) names << languages->itemText(i);
  EXPECT_EQ(names,
            (QStringList{"Englisch", "Dänisch", "Norwegisch", "Schwedisch", "Polnisch", "Türkisch",
                         "Ungarisch", "Portugiesisch (Europa)", "Hebräisch", "Griechisch"}));
}

// Every row title stands whole in its cell in every language: in a smaller font where it must,
// never cut short.
TEST_F(AllSettingsSheetTest, EveryRowTitleFitsItsCellInEveryLanguage) {
  // A sheet with no parent, never shown, and a single row that each title is put into in turn.
  app::AllSettingsSheet sheet(nullptr);
  sheet.setRowCount(1);
  // The title field must be a FittedLabel; otherwise the cast gives null and the test stops.
  const auto* title = qobject_cast<const app::FittedLabel*>(sheet.cellAt(0)->textField());
  ASSERT_NE(title, nullptr);
  for (int kind = 0; kind < settings::kRowKindCount; ++kind) {
    for (int language = 0; language < ui_text::kLanguageCount; ++language) {
      // Each kind's title in each language, built for row 0 from an empty record and empty inputs.
      const std::string text = settings::sheetRow(static_cast<RowKind>(kind), 0, Record{},
                                                  settings::SheetInputs{}, language)
                                   .title;
      sheet.cellAt(0)->textField()->setText(QString::fromStdString(text));
      // The label reports whether its fitted text was elided; the title and language are streamed
      // on failure.
      EXPECT_FALSE(title->fit().elided) << text << " in language " << language;
    }
  }
}

// For checking by eye (ODM_SCREENSHOT_DIR names the folder): the sheet in Russian, Chinese and
// Polish beside an information box it opened.
TEST_F(AllSettingsSheetTest, ScreenshotsWithAnInformationBox) {
  const QString folder = qEnvironmentVariable("ODM_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "ODM_SCREENSHOT_DIR not set";
  QDir().mkpath(folder);
  hidUnit(0x3310, 1, 0);
  auto& controller = onBasicPage(0x3310, 0x3310, 1, 0);
  controller.window().show();
  // Each language has a tag that goes into the file name.
  const std::pair<int, const char*> languages[] = {
      {ui_text::kRussian, "ru"}, {ui_text::kChinese, "zh"}, {ui_text::kPolish, "pl"}};
  const std::pair<RowKind, const char*> rows[] = {
      {RowKind::kBluetoothIntercomAudioMultitasking, "multitasking"},
      {RowKind::kAudioOverlayVolumeManagement, "overlay-volume"},
      {RowKind::kAdvancedNoiseControl, "noise-control"}};
  for (const auto& [language, tag] : languages) {
    controller.setLanguageManager(language);
    basicPage().setControls();
    openSheet();
    for (const auto& [kind, name] : rows) {
      QTableWidget* table = sheet().tableViewDeviceAllSettingsBasic();
      // Scrolls the row into view before its information button is clicked.
      table->scrollTo(table->model()->index(rowOf(kind), 0));
      cell(kind).infoOnOffBtn()->click();
      QCoreApplication::processEvents();
      const QPixmap sheetShot = sheet().grab();
      const QPixmap boxShot = controller.messageBox().grab();
      // The picture is as wide as both grabs plus a 10-pixel gap, and as tall as the taller grab.
      QPixmap shot(sheetShot.width() + boxShot.width() + 10,
                   std::max(sheetShot.height(), boxShot.height()));
      shot.fill(Qt::darkGray);
      QPainter painter(&shot);
      painter.drawPixmap(0, 0, sheetShot);
      painter.drawPixmap(sheetShot.width() + 10, 0, boxShot);
      painter.end();
      ASSERT_TRUE(shot.save(folder + QStringLiteral("/all-settings-info-%1-%2.png")
                                         .arg(QLatin1String(tag), QLatin1String(name))));
      // The box is closed before the next row's button is clicked.
      controller.messageBoxOK();
    }
    sheet().btnDeviceAllSettingsBasicClose()->click();
  }
}

}  // namespace
}  // namespace app_test
