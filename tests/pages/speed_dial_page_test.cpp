// The speed-dial page: its entry buttons and edit sheet, and its save written to simulated units
// (HID keys and CSR persistent-store keys), reported in the status line and handed over to
// recognition.
#include "pages/settings_fixture.h"

#include "app/main_window.h"
#include "pages/settings/device_settings_speed_dial_view_controller.h"
#include "sim/unit_words.h"
#include "text/controller_texts.h"
#include "text/recognition_texts.h"
#include "text/settings_frame_texts.h"
#include "text/status_texts.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QTest>

namespace app_test {
namespace {

using app::DeviceSettingsSpeedDialViewController;

// Drives the speed-dial settings page end to end: numbers are entered through the edit sheet,
// saved to simulated HID units (one key per entry) or CSR units (one persistent-store key of
// twenty words per entry), and the commands sent, the stored keys, the status line, the message
// box and the hand-over to recognition are checked. The SpeedDialPage fixture puts a recognized
// record on the page, enters numbers and saves while recording any device call made from the main
// thread. Parameterized suites cover two HID key families and units that are not the recognized
// one. The remaining tests cover the field's filtering, default and cancel, labels and shortcuts,
// absent entries, the busy gate and optional screenshots.
constexpr int kSpeedDialMode = 9;
// The CSR test seeds these two store keys so the unit's answers match the record it was recognized
// with.
constexpr std::uint16_t kPsKeyProductId = 0x02A3;
constexpr std::uint16_t kPsKeyVersion = 0x02A4;

// Builds the expected CSR payload for one entry: twenty words, each character's byte in its own
// word, the rest zero; "*31#" gives four character words and sixteen zeros, "" gives twenty zeros.
// The number must be at most twenty characters, which the edit field also enforces.
std::vector<std::uint16_t> twentyWords(std::string_view number) {
  std::vector<std::uint16_t> words(20, 0);
  // Casting to uint8_t before widening keeps each character's byte value instead of sign-extending
  // it.
  for (std::size_t i = 0; i < number.size(); ++i) words[i] = static_cast<std::uint8_t>(number[i]);
  return words;
}

// Adds speed-dial helpers on top of the shared settings fixture; controller_ comes from that
// fixture.
class SpeedDialPage : public SettingsPageTest {
 protected:
  // Tests reach every button and field through the controller's own page object.
  DeviceSettingsSpeedDialViewController& page() {
    return *controller_->deviceSettingsSpeedDialViewController();
  }

  // A HID unit of `productId` answering firmware major.minor, and the speed-dial page of `model`
  // recognized at that firmware with `entries`.
  sim::HidUnit& hidUnitOnPage(int model, std::uint16_t productId, int major, int minor,
                              const std::array<std::string, 3>& entries) {
    sim::HidUnit& unit = rig_.addHidUnit(productId);
    // The unit answers major.minor; the record below is recognized at the same version, and a
    // different version makes the save report it as not the recognized unit.
    unit.setVersion({static_cast<std::uint8_t>(major), static_cast<std::uint8_t>(minor), 0, 0});
    Record record = recognizedRecord(model, major, minor);
    // These entries become the page's reference, so entering anything else enables Save; an empty
    // string shows as "Empty".
    for (int i = 0; i < 3; ++i) record.setSpeedDialAt(i, entries[static_cast<std::size_t>(i)]);
    onSettingsPage(kSpeedDialMode, model, productId, record);
    return unit;
  }

  // Enters `number` as entry `entry` through the edit sheet.
  void enter(int entry, const QString& number) {
    // Both asserts fail if the sheet refuses the number (too long or a foreign character), since a
    // refused OK keeps the sheet open.
    page().btnSpeedDial(entry)->click();
    ASSERT_TRUE(page().sheetSpeedDialEdit()->isVisible());
    page().tfSpeedDialEdit()->setText(number);
    page().btnSpeedDialEditOK()->click();
    ASSERT_FALSE(page().sheetSpeedDialEdit()->isVisible());
  }

  // The button text is the number, or the localized "Empty" title for an empty entry.
  QString entryTitle(int entry) { return page().btnSpeedDial(entry)->text(); }

  // Saves and waits for the result, watching that the main thread leaves the units alone.
  void saveAndWait() {
    // Save is enabled only when the page holds edits, so callers must enter something first.
    ASSERT_TRUE(page().btnSave()->isEnabled());
    // From here any device call made on the main thread is recorded; the save must do all its
    // device work on the worker.
    rig_.forbidDeviceCalls(std::this_thread::get_id());
    page().btnSave()->click();
    EXPECT_TRUE(controller_->onProcessing());
    // While the worker runs, the page polls with its timer and disables the entry buttons.
    EXPECT_TRUE(page().timerRunning());
    EXPECT_FALSE(page().btnSpeedDial(0)->isEnabled());
    EXPECT_TRUE(finishSave(page()));
    // An empty thread id lifts the restriction before the recorded calls are checked.
    rig_.forbidDeviceCalls({});
    EXPECT_TRUE(rig_.forbiddenCalls().empty());
  }

  app::DeviceRecognitionViewController& recognitionPage() {
    return *controller_->deviceRecognitionViewController();
  }

  // Composes the expected status: the speed-dial mode's failure sentence for the current USB
  // status, joined with the reason; value_or("") leaves only the reason when no sentence exists.
  QString failureStatus(std::string_view reason, int language = 0) {
    return QString::fromStdString(ui_text::joinSentences(
        ui_text::vexa_status_failure_usb_in(kSpeedDialMode, controller_->usbStatus(), language)
            .value_or(""),
        reason, language));
  }
};

// ---- Saving over HID
// -----------------------------------------------------------------------------

struct HidFamily {
  const char* name;
  int model;
  std::uint16_t productId;
  // The HID key numbers written for entries one to three, in order.
  std::array<std::uint8_t, 3> keys;
  // Whether the save sends the 0x01 version command before its writes.
  bool checksVersion;
};

class SpeedDialHidFamilies : public SpeedDialPage, public testing::WithParamInterface<HidFamily> {};

TEST_P(SpeedDialHidFamilies, WriteEveryEntryOneCharacterPerWordAndHandOverToRecognition) {
  const HidFamily& c = GetParam();
  // Entry two starts as "0", so clearing it below is a real edit.
  sim::HidUnit& unit = hidUnitOnPage(c.model, c.productId, 1, 0, {"", "0", ""});
  enter(0, QStringLiteral("+4912"));
  enter(1, QString());
  enter(2, QStringLiteral("*#1"));
  EXPECT_EQ(entryTitle(1), QStringLiteral("Empty"));
  // Drops the recognition's earlier traffic so only the save's commands are compared.
  unit.clearTranscript();

  saveAndWait();
  std::vector<HidCommandSent> expected;
  if (c.checksVersion) expected.push_back({0x01, 0, {}});
  expected.push_back({0x04, c.keys[0], {'+', '4', '9', '1', '2'}});
  expected.push_back({0x04, c.keys[1], {0}});  // an empty entry: one zero word
  expected.push_back({0x04, c.keys[2], {'*', '#', '1'}});
  // What the save sent comes first; the recognition that follows may already be reading.
  std::vector<HidCommandSent> sent = hidCommands(unit);
  // Trims to the expected count so commands from the recognition that follows are ignored; a save
  // that sent fewer still fails the comparison.
  sent.resize(std::min(sent.size(), expected.size()));
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(unit.key(c.keys[0]), sim::speedDialKeyWords("+4912"));
  EXPECT_EQ(unit.key(c.keys[1]), std::vector<std::uint16_t>{0});
  EXPECT_EQ(unit.key(c.keys[2]), sim::speedDialKeyWords("*#1"));

  EXPECT_EQ(page().rcThreadSave(), 0);
  EXPECT_FALSE(controller_->statusWithWarning());
  // Recognition reads the unit again and comes back to this page.
  EXPECT_EQ(recognitionPage().callerMode(), kSpeedDialMode);
  EXPECT_EQ(recognitionPage().recognitionsStarted(), 1);
  // Recognition must finish before the page shows what it read back.
  EXPECT_TRUE(finishRecognition());
  // ... which reads back what was written.
  EXPECT_EQ(controller_->mode(), kSpeedDialMode);
  EXPECT_EQ(entryTitle(0), QStringLiteral("+4912"));
  EXPECT_EQ(entryTitle(1), QStringLiteral("Empty"));
  EXPECT_EQ(entryTitle(2), QStringLiteral("*#1"));
  // After recognition the reference equals the current entries, so nothing is left to save.
  EXPECT_FALSE(page().btnSave()->isEnabled());
  EXPECT_EQ(rig_.hid.openHandleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    SpeedDialPage, SpeedDialHidFamilies,
    testing::Values(HidFamily{"WordKeys", 0x3310, 0x3310, {0x5A, 0x5B, 0x5C}, true},
                    // Short-key units are written without a version check.
                    HidFamily{"ShortKeys", 0x3340, 0x3340, {0x37, 0x38, 0x39}, false}),
    [](const testing::TestParamInfo<HidFamily>& info) { return std::string(info.param.name); });

TEST_F(SpeedDialPage, RefusedWriteStillSendsTheOthersAndKeepsTheEdits) {
  sim::HidUnit& unit = hidUnitOnPage(0x3310, 0x3310, 1, 0, {"", "", ""});
  // Only the first entry's key is refused.
  unit.refuseKeyWrites(0x5A);
  enter(0, QStringLiteral("112"));
  enter(1, QStringLiteral("113"));
  enter(2, QStringLiteral("114"));
  saveAndWait();
  // The version check and all three writes are sent: a refused write does not stop the ones after
  // it.
  EXPECT_EQ(unit.commandsReceived(), (std::vector<std::uint8_t>{0x01, 0x04, 0x04, 0x04}));
  // The refused key was never stored.
  EXPECT_EQ(unit.key(0x5A), std::nullopt);
  EXPECT_EQ(unit.key(0x5B), sim::speedDialKeyWords("113"));
  EXPECT_EQ(unit.key(0x5C), sim::speedDialKeyWords("114"));

  // Result 3 is reported as the speed-dial cannot-save reason and hands nothing to recognition.
  EXPECT_EQ(page().rcThreadSave(), 3);
  EXPECT_EQ(controller_->mode(), kSpeedDialMode);
  EXPECT_EQ(recognitionPage().recognitionsStarted(), 0);
  EXPECT_EQ(statusText(), failureStatus("Cannot save Speed Dial Setting"));
  EXPECT_TRUE(controller_->statusWithWarning());
  EXPECT_EQ(controller_->messageBoxStatus(), 0);
  // The edits survive a failed save and Save stays enabled for another try.
  EXPECT_EQ(entryTitle(0), QStringLiteral("112"));
  EXPECT_TRUE(page().btnSave()->isEnabled());
  EXPECT_FALSE(controller_->onProcessing());

  // Changing the language and refreshing recomposes the stored failure in language 5, from the
  // same cannot-save item text.
  controller_->setLanguageManager(5);
  controller_->updateStatusInManagerLanguage();
  EXPECT_EQ(statusText(),
            failureStatus(ui_text::vexa_string_cannot_save_in(ui_text::kItemSpeedDialFirst, 5), 5));
}

// ---- Saving over USB
// -----------------------------------------------------------------------------

TEST_F(SpeedDialPage, CsrUnitGetsTwentyWordsPerEntryAndEmptyEntriesAsZeros) {
  sim::CsrDevice& unit = rig_.addCsrUnit(0x4D10);
  unit.unit.store[kPsKeyProductId] = {0x4D10};
  // With the product id and version matching the record, the save proceeds to its writes.
  unit.unit.store[kPsKeyVersion] = {43, 0};
  Record record = recognizedRecord(0x4D10, 4, 3);
  // Entry two starts as "999" so clearing it is an edit and must be written as zeros.
  record.setSpeedDialAt(1, std::string("999"));
  onSettingsPage(kSpeedDialMode, 0x4D10, 0x4D10, record);
  enter(0, QStringLiteral("12345"));
  enter(1, QString());
  enter(2, QStringLiteral("*31#"));

  saveAndWait();
  EXPECT_EQ(page().rcThreadSave(), 0);
  // The empty entry is twenty zeros, not what the entry before left behind.
  EXPECT_EQ(psWrites(unit.unit), (std::vector<KeyWords>{{0x2280, twentyWords("12345")},
                                                        {0x2281, twentyWords("")},
                                                        {0x2282, twentyWords("*31#")}}));
  EXPECT_EQ(recognitionPage().callerMode(), kSpeedDialMode);
  EXPECT_TRUE(finishRecognition());
  EXPECT_EQ(controller_->mode(), kSpeedDialMode);
  EXPECT_EQ(entryTitle(0), QStringLiteral("12345"));
  EXPECT_EQ(entryTitle(1), QStringLiteral("Empty"));
  // Every bus handle opened by the save and the recognition is closed again.
  EXPECT_EQ(rig_.bus.openHandles(), 0);
}

// ---- Not the recognized unit
// ---------------------------------------------------------------------

struct OtherUnit {
  const char* name;
  int model;
  // Sets up the rig before the page is shown; it may attach nothing.
  void (*attach)(sim::DeviceRig&);
  // The rcThreadSave value the save must end with; reason is the second sentence of the expected
  // status.
  int result;
  const char* reason;
};

class SpeedDialOtherUnits : public SpeedDialPage, public testing::WithParamInterface<OtherUnit> {};

TEST_P(SpeedDialOtherUnits, DropTheEditsAndWarn) {
  const OtherUnit& c = GetParam();
  // The unit must be in the rig before the page is opened and saved.
  c.attach(rig_);
  Record record = recognizedRecord(c.model, 1, 0);
  record.setSpeedDialAt(0, std::string("5"));
  onSettingsPage(kSpeedDialMode, c.model, c.model, record);
  enter(0, QStringLiteral("6"));
  saveAndWait();

  EXPECT_EQ(page().rcThreadSave(), c.result);
  // The 0x4D10 cases attach no HID unit; for the others no write command (0x04) may reach the HID
  // unit.
  if (c.model != 0x4D10) {
    const std::vector<std::uint8_t> commands = rig_.hid.unit(0).commandsReceived();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 0x04), 0);
  }
  for (const sim::CsrDevice& unit : rig_.csrDevices) EXPECT_TRUE(psWrites(unit.unit).empty());
  EXPECT_EQ(rig_.hid.openHandleCount(), 0u);
  EXPECT_EQ(rig_.bus.openHandles(), 0);
  EXPECT_EQ(statusText(), failureStatus(c.reason));
  EXPECT_TRUE(controller_->statusWithWarning());
  // The edits are dropped: the entry is back to its recognized "5" and Save is disabled.
  EXPECT_EQ(entryTitle(0), QStringLiteral("5"));
  EXPECT_FALSE(page().btnSave()->isEnabled());
  // Status 3 is the warning box, whose text says the recognized device is not selected.
  EXPECT_EQ(controller_->messageBoxStatus(), 3);
  EXPECT_EQ(controller_->messageBoxText(),
            QString::fromUtf8(ui_text::vexa_string_recognized_device_not_selected_in(0)));
  EXPECT_EQ(controller_->mode(), kSpeedDialMode);
}

INSTANTIATE_TEST_SUITE_P(
    SpeedDialPage, SpeedDialOtherUnits,
    testing::Values(
        // Firmware changed since recognition.
        OtherUnit{"OtherVersion", 0x3310,
                  [](sim::DeviceRig& rig) {
                    // Version 1.1 against a record recognized at 1.0 gives result 4.
                    rig.addHidUnit(0x3310).setVersion({1, 1, 0, 0});
                  },
                  4, "Not the recognized device"},
        OtherUnit{"OtherProductId", 0x3310,
                  [](sim::DeviceRig& rig) {
                    // Same version but another product id also gives result 4.
                    rig.addHidUnit(0x3320).setVersion({1, 0, 0, 0});
                  },
                  4, "Not the recognized device"},
        OtherUnit{"NoUsbUnit", 0x4D10, [](sim::DeviceRig&) {}, 1, "Cannot open USB"},
        OtherUnit{"FirmwareManagement", 0x4D10,
                  [](sim::DeviceRig& rig) { rig.addCsrUnit(0x4D10 | 0x8000); }, 2,
                  "Firmware management mode"}),
    [](const testing::TestParamInfo<OtherUnit>& info) { return std::string(info.param.name); });

// ---- The page
// ------------------------------------------------------------------------------------

TEST_F(SpeedDialPage, FieldRefusesForeignCharactersAndOverlongTexts) {
  hidUnitOnPage(0x3310, 0x3310, 1, 0, {"", "", "77"});
  EXPECT_EQ(entryTitle(0), QStringLiteral("Empty"));
  page().btnSpeedDial(0)->click();
  QLineEdit* field = page().tfSpeedDialEdit();
  // The empty-entry title is never offered as a number.
  EXPECT_EQ(field->text(), QString());
  // The sheet label shows the one-based entry number.
  EXPECT_EQ(page().lblSpeedDialEditNumber()->text(), QStringLiteral("1"));

  // Typing keeps only digits, '+', '*' and '#'; the letter, space and dash are dropped.
  QTest::keyClicks(field, QStringLiteral("+1a -2*#"));
  EXPECT_EQ(field->text(), QStringLiteral("+12*#"));
  // "+12*#" has five characters, so only fifteen of the eighteen typed digits fit under the
  // twenty-character cap.
  QTest::keyClicks(field, QStringLiteral("012345678901234567"));
  EXPECT_EQ(field->text(), QStringLiteral("+12*#012345678901234"));  // the 21st is refused
  field->clear();
  // A paste that is too long, or holds a space, is refused whole and the field stays empty.
  QGuiApplication::clipboard()->setText(QStringLiteral("012345678901234567890"));
  field->paste();
  EXPECT_EQ(field->text(), QString());
  QGuiApplication::clipboard()->setText(QStringLiteral("0800 123"));
  field->paste();
  EXPECT_EQ(field->text(), QString());

  // A longer text the field was given otherwise is cut to 20 and the sheet stays open.
  field->setText(QStringLiteral("0123456789012345678912"));
  page().btnSpeedDialEditOK()->click();
  EXPECT_TRUE(page().sheetSpeedDialEdit()->isVisible());
  EXPECT_EQ(field->text(), QStringLiteral("01234567890123456789"));
  // The cut text is selected whole so the user sees what was kept.
  EXPECT_EQ(field->selectedText(), field->text());
  EXPECT_EQ(entryTitle(0), QStringLiteral("Empty"));
  // A foreign character set by code keeps the sheet open and leaves the text untouched.
  field->setText(QStringLiteral("12a"));
  page().btnSpeedDialEditOK()->click();
  EXPECT_TRUE(page().sheetSpeedDialEdit()->isVisible());
  EXPECT_EQ(field->text(), QStringLiteral("12a"));

  // Exactly twenty characters are accepted and the sheet closes.
  field->setText(QStringLiteral("01234567890123456789"));
  page().btnSpeedDialEditOK()->click();
  EXPECT_FALSE(page().sheetSpeedDialEdit()->isVisible());
  EXPECT_EQ(entryTitle(0), QStringLiteral("01234567890123456789"));
  EXPECT_TRUE(page().btnSave()->isEnabled());

  // Cancel leaves the entry as it was; a number is offered for editing as it stands.
  page().btnSpeedDial(2)->click();
  EXPECT_EQ(page().tfSpeedDialEdit()->text(), QStringLiteral("77"));
  EXPECT_EQ(page().lblSpeedDialEditNumber()->text(), QStringLiteral("3"));
  page().tfSpeedDialEdit()->setText(QStringLiteral("78"));
  page().btnSpeedDialEditCancel()->click();
  EXPECT_FALSE(page().sheetSpeedDialEdit()->isVisible());
  EXPECT_EQ(entryTitle(2), QStringLiteral("77"));
}

TEST_F(SpeedDialPage, DefaultEmptiesTheNumbersOnlyAndCancelBringsThemBack) {
  Record record = recognizedRecord(0x3310, 1, 0);
  record.setSpeedDialAt(0, std::string("+4912"));
  record.setSpeedDialAt(2, std::string("1"));
  // Non-speed-dial fields are set so the test can show Default leaves them alone.
  record.setVoicePrompt(0);
  record.setBasicSetting20At(0, 0x1234);
  onSettingsPage(kSpeedDialMode, 0x3310, 0x3310, record);
  EXPECT_FALSE(page().btnSave()->isEnabled());

  page().btnDefault()->click();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(entryTitle(i), QStringLiteral("Empty"));
  EXPECT_TRUE(page().btnSave()->isEnabled());
  EXPECT_EQ(page().dataCurrent().voicePrompt(), 0);
  // The value written through setBasicSetting20At(0) reads back unchanged after Default.
  EXPECT_EQ(page().dataCurrent().basicSettingTOVASK(0), 0x1234);

  // Cancel restores the reference, so nothing is left to save.
  page().btnCancel()->click();
  EXPECT_EQ(entryTitle(0), QStringLiteral("+4912"));
  EXPECT_FALSE(page().btnSave()->isEnabled());
}

TEST_F(SpeedDialPage, LabelsShowTheEntryNumbersOrTheirShortcuts) {
  hidUnitOnPage(0x3310, 0x3310, 1, 0, {"", "", ""});
  EXPECT_EQ(page().lblSpeedDial(0)->text(), QStringLiteral("Speed Dial 1"));
  EXPECT_EQ(page().lblSpeedDial(2)->text(), QStringLiteral("Speed Dial 3"));
  EXPECT_EQ(page().btnSave()->text(), QStringLiteral("SAVE"));

  // The labels change only after setControls redraws them.
  controller_->setShowShortcuts(true);
  page().setControls();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(page().lblSpeedDial(i)->text(), QStringLiteral("[O]-%1").arg(i + 1));
  }
  EXPECT_EQ(page().btnSave()->text(), QStringLiteral("[O][C]-S"));
  EXPECT_EQ(page().btnDefault()->text(), QStringLiteral("[C]-D"));
  // The keys stay with the buttons whatever they show.
  EXPECT_EQ(page().btnSpeedDial(1)->shortcut(), QKeySequence(Qt::AltModifier | Qt::Key_2));
  EXPECT_EQ(page().btnSave()->shortcut(),
            QKeySequence(Qt::ControlModifier | Qt::AltModifier | Qt::Key_S));

  controller_->setShowShortcuts(false);
  // Language 5 gives the Korean label and empty title.
  controller_->setLanguageManager(5);
  page().setControls();
  EXPECT_EQ(page().lblSpeedDial(1)->text(), QStringLiteral("스피드 다이얼 2"));
  EXPECT_EQ(entryTitle(1), QStringLiteral("미설정"));
}

// A unit record whose entries are absent (an older backup) is not an edit: entering and leaving
// the page asks nothing.
TEST_F(SpeedDialPage, AbsentEntriesAreNotEdits) {
  // The record has no speed-dial entries at all, unlike entries holding empty strings.
  Record record;
  record.setDeviceRecognized(0x3310);
  record.setDeviceVersionMajor(1);
  ASSERT_FALSE(record.speedDialAt(0).has_value());
  onSettingsPage(kSpeedDialMode, 0x3310, 0x3310, record);
  EXPECT_EQ(entryTitle(0), QStringLiteral("Empty"));
  // Absent entries compare as unchanged, so Save stays disabled.
  EXPECT_FALSE(page().isSettingsChanged());
  EXPECT_FALSE(page().btnSave()->isEnabled());

  // Leaving for the new-device page (mode 3) raises no save prompt (status 0).
  page().btnNewDevice()->click();
  EXPECT_EQ(controller_->messageBoxStatus(), 0);
  EXPECT_EQ(controller_->mode(), 3);
}

TEST_F(SpeedDialPage, EveryActionWaitsWhileBusy) {
  hidUnitOnPage(0x3310, 0x3310, 1, 0, {"1", "", ""});
  // While busy, opening the sheet and Default must both be ignored.
  controller_->setOnProcessing(true);
  page().openSpeedDialEdit(0);
  // -1 means no entry is selected for editing, so the sheet did not open.
  EXPECT_EQ(page().indexSelectedSpeedDialEdit(), -1);
  page().changeToDefault();
  EXPECT_EQ(entryTitle(0), QStringLiteral("1"));
  // Cleared so the teardown and later tests are not blocked.
  controller_->setOnProcessing(false);
}

// ---- Screenshots
// ---------------------------------------------------------------------------------

// The page and its edit sheet, for checking by eye that no text is cut or overlapping. Written
// only when ODM_SCREENSHOT_DIR names a folder:
// ODM_SCREENSHOT_DIR=/tmp/shots ./build/tests/pages_tests --gtest_filter='*SpeedDialScreens*'
class SpeedDialScreens : public SpeedDialPage {
 protected:
  void SetUp() override {
    SpeedDialPage::SetUp();
    folder_ = qEnvironmentVariable("ODM_SCREENSHOT_DIR");
    // Without the variable the test is skipped, so normal runs write nothing.
    if (folder_.isEmpty()) GTEST_SKIP() << "ODM_SCREENSHOT_DIR not set";
    // mkpath creates the folder and any missing parents.
    QDir().mkpath(folder_);
  }

  QString folder_;
};

TEST_F(SpeedDialScreens, PageAndEditSheet) {
  for (const auto& [language, tag] : {std::pair{0, "en"}, std::pair{5, "ko"}}) {
    Record record = recognizedRecord(0x3310, 1, 0);
    record.setSpeedDialAt(0, std::string("+358401234567"));
    record.setSpeedDialAt(2, std::string("*31#"));
    // Each language gets a fresh page with the same record.
    auto& controller = onSettingsPage(kSpeedDialMode, 0x3310, 0x3310, record);
    controller.setLanguageManager(language);
    // Status, window and page texts are rebuilt after the language change before grabbing.
    controller.setStatusWithDefault();
    controller.setControls();
    page().setControls();
    app::MainWindow& window = controller.window();
    window.show();
    // Lets the window lay itself out before it is grabbed.
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.grab().save(folder_ + QStringLiteral("/speed-dial-%1.png").arg(tag)));

    page().btnSpeedDial(0)->click();
    QCoreApplication::processEvents();
    // The sheet drawn where it opens: at the top of the window, centred.
    QPixmap shot = window.grab();
    const QPixmap sheet = page().sheetSpeedDialEdit()->grab();
    QPainter painter(&shot);
    // Centres the sheet horizontally: a window 800 wide and a sheet 400 wide put it at x = 200, y
    // = 0.
    painter.drawPixmap((shot.width() - sheet.width()) / 2, 0, sheet);
    painter.end();
    ASSERT_TRUE(shot.save(folder_ + QStringLiteral("/speed-dial-sheet-%1.png").arg(tag)));
    // Closes the sheet so the next language starts from the page alone.
    page().btnSpeedDialEditCancel()->click();
  }
}

}  // namespace
}  // namespace app_test
