/*
 * Tests that each way of switching pages moves the controller between its modes only when the
 * target model, the recognition, the busy flag and any unsaved settings allow it. Every test
 * builds a fresh controller through the fixture, drives it with the controller's own switching
 * calls or with page buttons, and then reads back mode(), shownView(), the status line and
 * messageBoxStatus(). The modes these tests use are 3 for selection, 4 for recognition, 5 for
 * update, 6 for restore, and 7, 8 and 9 for the basic, FM and speed-dial settings pages. Device
 * data is shared with worker code, so every read or write of data() happens under dataMutex().
 */
#include "app_fixture.h"

#include "app/manager_update_view_controller.h"
#include "pages/recognition/device_recognition_view_controller.h"
#include "pages/recognition/device_selection_view_controller.h"
#include "pages/settings/settings_stand_in.h"
#include "pages/update/update_view_controller.h"

#include "text/menu_texts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>

namespace app_test {
namespace {

// Fixture whose helper puts a controller straight onto the update page, so a test can start from
// mode 5 without running a real recognition.
class PageSwitching : public ShellTest {
 protected:
  // A started controller with a recognized unit of `model`, on the update page.
  app::ZADIDivezidizAzerideAppController& onUpdatePageWith(int model) {
    // Each call starts a new controller; the fixture hands back a reference, which stays valid for
    // the test's use.
    auto& controller = startController();
    controller.setDeviceTarget(model);
    controller.setRecognized(true);
    // This call succeeds only because the target and the recognized flag are set first; without
    // them the switch falls back to selection or recognition, as the next tests show.
    controller.setFirmwareUpdateWithStatus(true);
    EXPECT_EQ(controller.mode(), 5);
    {
      // data() is shared with worker threads, so the lock is held only for the writes and released
      // before returning.
      std::lock_guard lock(controller.dataMutex());
      controller.data().setDeviceRecognized(model);
      // A valid timeout is stored here because the basic page copies it into its field; later
      // tests expect the field to read "5" after re-initialising.
      controller.data().setAudioChannelTimeout(5);
    }
    return controller;
  }
};

// Only modes in the controller's table take effect; anything else leaves both the mode and the
// shown view as they were.
TEST_F(PageSwitching, ModesOutsideTheTableDoNothing) {
  auto& controller = onUpdatePageWith(0x4D10);
  QWidget* before = shownView();
  for (int mode : {0, 1, 10, -1}) {
    controller.setDetailViewController(mode);
    EXPECT_EQ(controller.mode(), 5) << mode;
    EXPECT_EQ(shownView(), before) << mode;
  }
  // setMode stores the value without building a page: mode 1 has no detail controller, so the
  // lookup returns null.
  controller.setMode(1);
  EXPECT_EQ(controller.currentDetailViewController(), nullptr);
}

// Each switch checks its preconditions in turn: a target model is needed first, then a
// recognition.
TEST_F(PageSwitching, UnusablePagesFallBackToSelectionOrRecognition) {
  auto& controller = startController();
  controller.firmwareUpdate();  // no target model
  EXPECT_EQ(controller.mode(), 3);
  EXPECT_EQ(shownView(), controller.deviceSelectionViewController()->view());

  controller.setDeviceTarget(0x4D10);
  controller.firmwareRestore();  // a target but no recognition
  auto* recognition = controller.deviceRecognitionViewController();
  EXPECT_EQ(controller.mode(), 4);
  EXPECT_EQ(shownView(), recognition->view());
  // With caller mode 0, recognition waits for the user's Next, so no recognition starts and the
  // status shows the ready text.
  EXPECT_EQ(recognition->callerMode(), 0);
  EXPECT_EQ(recognition->recognitionsStarted(), 0);  // caller mode 0 waits for the user
  EXPECT_EQ(controller.window().tfStatus->text(), QStringLiteral("Ready for DEVICE RECOGNITION"));

  controller.deviceSettings();  // still not recognized
  EXPECT_EQ(controller.mode(), 4);
}

// A nonzero caller mode (here 6) makes recognition start at once. The backup info is passed
// through as the same shared pointer, recognized is cleared and the controller becomes busy.
TEST_F(PageSwitching, RecognitionWithCallerModeStartsAtOnceAndGetsTheInfo) {
  auto& controller = onUpdatePageWith(0x4D10);
  auto backup = std::make_shared<device_data::ORVABluetoothDeviceData>();
  backup->setDeviceRecognized(0x4D10);
  controller.setDeviceRecognitionWithStatus(false, backup, 6);
  auto* recognition = controller.deviceRecognitionViewController();
  EXPECT_EQ(controller.mode(), 4);
  EXPECT_EQ(recognition->recognitionsStarted(), 1);
  EXPECT_EQ(recognition->lastInfo(), backup);
  EXPECT_FALSE(controller.recognized());
  EXPECT_TRUE(controller.onProcessing());

  // While busy, the main buttons are disabled and the switching calls refuse too, so the mode
  // stays at 4.
  controller.deviceSelection();  // every main button is refused while busy
  EXPECT_EQ(controller.mode(), 4);
  EXPECT_FALSE(controller.window().btnDeviceSelection->isEnabled());
}

// A kept restart-to-DFU record leaves the recognition to the user, whatever page sent it there.
TEST_F(PageSwitching, RestartDfuRecordKeepsACallerModeFromStartingRecognition) {
  // The kept DFU file path overrides caller mode 5, so nothing starts and the controller is not
  // busy.
  auto& controller = onUpdatePageWith(0x4D10);
  controller.setStrRestartDFUFirmwareFile(QStringLiteral("/tmp/firmware.img"));
  controller.setDeviceRecognitionWithStatus(false, nullptr, 5);
  EXPECT_EQ(controller.mode(), 4);
  EXPECT_EQ(controller.deviceRecognitionViewController()->recognitionsStarted(), 0);
  EXPECT_FALSE(controller.onProcessing());
}

// The road of one recognition without a unit: Next on selection, Next on recognition, the failure.
TEST_F(PageSwitching, SelectionNextAndRecognitionRunEndToEnd) {
  // Selection preselects model 0x3320, and its Next copies that choice into deviceTarget before
  // moving to recognition.
  auto& controller = startController();
  auto* selection = controller.deviceSelectionViewController();
  EXPECT_EQ(selection->deviceTargetSelected(), 0x3320);
  selection->btnNext()->click();
  auto* recognition = controller.deviceRecognitionViewController();
  EXPECT_EQ(controller.deviceTarget(), 0x3320);
  EXPECT_EQ(controller.mode(), 4);
  EXPECT_EQ(recognition->callerMode(), 0);

  recognition->btnNext()->click();
  EXPECT_EQ(recognition->recognitionsStarted(), 1);
  EXPECT_TRUE(controller.onProcessing());
  EXPECT_EQ(controller.window().tfStatus->text(), QStringLiteral("On recognizing device."));
  // No unit is attached, so the recognition ends in failure; the test waits for that end and then
  // checks the failure status.
  ASSERT_TRUE(finishRecognition());
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_EQ(controller.window().tfStatus->text(),
            QStringLiteral("Failed to recognize device. Cannot open USB [1][N]"));
  // A failed recognition marks the status as a warning and enables the main buttons again, while
  // the mode stays on recognition.
  EXPECT_TRUE(controller.statusWithWarning());
  EXPECT_TRUE(controller.window().btnDeviceSelection->isEnabled());
  EXPECT_EQ(controller.mode(), 4);
}

// Every per-unit value is set to nonzero first, so the checks below prove that entering selection
// resets each of them.
TEST_F(PageSwitching, EnteringSelectionForgetsThePreviousUnit) {
  auto& controller = onUpdatePageWith(0x4D10);
  controller.setUsbStatus(0x4D10);
  controller.setTabCount(2);
  controller.setTabAt(1, 0);
  controller.setListTabsOpened(true);
  {
    std::lock_guard lock(controller.dataMutex());
    controller.data().setDeviceName(std::string("Helmet"));
  }
  controller.deviceSelection();
  EXPECT_EQ(controller.mode(), 3);
  EXPECT_FALSE(controller.recognized());
  EXPECT_EQ(controller.usbStatus(), 0);
  EXPECT_EQ(controller.tabCount(), 0);
  EXPECT_EQ(controller.tabAt(0), 0);
  EXPECT_FALSE(controller.listTabsOpened());
  EXPECT_EQ(controller.deviceTarget(), 0x4D10);  // the chosen model stays
  // The reference for "no device" is a fresh data object initialised with model 0 and version 0.0;
  // the controller's data must equal it field by field.
  device_data::ORVABluetoothDeviceData noDevice;
  noDevice.initializeObjectWithDevice(0, 0, 0);
  std::lock_guard lock(controller.dataMutex());
  EXPECT_EQ(controller.data(), noDevice);
}

// Expected mode 5 means the settings button leaves the update page as it is. For example, model
// 0x3500 stays on 5 at version 2.1 but moves to the basic page at 2.2, while 0x4111 and 0x6700 go
// straight to the speed-dial page 9.
TEST_F(PageSwitching, SettingsButtonFollowsTheModel) {
  const struct {
    int model;
    int major;
    int minor;
    int expectedMode;
  } cases[] = {
      {0x3500, 2, 1, 5}, {0x3500, 2, 2, 7}, {0x3560, 1, 0, 5}, {0x3570, 1, 1, 7}, {0x3010, 9, 9, 5},
      {0x5345, 9, 9, 5}, {0x4111, 1, 0, 9}, {0x6700, 1, 0, 9}, {0x4D10, 1, 0, 7},
  };
  // Each case gets its own controller, so nothing carries over from the previous model.
  for (const auto& c : cases) {
    auto& controller = onUpdatePageWith(c.model);
    {
      std::lock_guard lock(controller.dataMutex());
      controller.data().setDeviceVersionMajor(c.major);
      controller.data().setDeviceVersionMinor(c.minor);
    }
    controller.deviceSettings();
    EXPECT_EQ(controller.mode(), c.expectedMode)
        << std::hex << c.model << " " << c.major << "." << c.minor;
    // Only a real settings page has a view and a ready text to check; cases that stay on update
    // are skipped here.
    if (c.expectedMode >= 7) {
      EXPECT_EQ(shownView(), controller.currentDetailViewController()->view());
      EXPECT_EQ(controller.window().tfStatus->text(), QStringLiteral("Ready for DEVICE SETTING"));
    }
  }
}

// The update page's Next: selection in firmware-management mode and for models without settings
// pages, else the model's settings page.
TEST_F(PageSwitching, UpdatePageNextFollowsTheModelAndTheUsbStatus) {
  // The update page's Next differs from the settings button where a model has no settings page.
  // For example, 0x3500 at 2.1 goes to selection (3) here but stayed on 5 above, and USB status
  // 0x8000 sends even 0x4D10 to selection.
  const struct {
    int model;
    int usbStatus;
    int major;
    int minor;
    int expectedMode;
  } cases[] = {
      {0x4D10, 0x4D10, 1, 0, 7}, {0x4D10, 0x8000, 1, 0, 3}, {0x5310, 0x5310, 9, 9, 3},
      {0x3020, 0x3020, 9, 9, 3}, {0x4111, 0x4111, 1, 0, 9}, {0x6490, 0x6490, 1, 0, 9},
      {0x3500, 0x3500, 2, 1, 3}, {0x3500, 0x3500, 2, 2, 7}, {0x3560, 0x3560, 1, 0, 3},
      {0x3570, 0x3570, 1, 1, 7},
  };
  for (const auto& c : cases) {
    auto& controller = onUpdatePageWith(c.model);
    controller.setUsbStatus(c.usbStatus);
    {
      std::lock_guard lock(controller.dataMutex());
      controller.data().setDeviceVersionMajor(c.major);
      controller.data().setDeviceVersionMinor(c.minor);
    }
    controller.updateViewController()->btnNext()->click();
    EXPECT_EQ(controller.mode(), c.expectedMode) << std::hex << c.model << " usb " << c.usbStatus
                                                 << std::dec << " " << c.major << "." << c.minor;
  }
}

TEST_F(PageSwitching, LeavingFmPageWithChangesOpensTheSavePromptAndNoDiscards) {
  // Model 0x4D15 has the FM page, mode 8; entering it leaves modeToGo at 0 until a prompt records
  // a destination.
  auto& controller = onUpdatePageWith(0x4D15);
  controller.setDeviceSettingsSecondWithStatus(true);
  auto* fmPage = controller.deviceSettingsSecondViewController();
  ASSERT_EQ(controller.mode(), 8);
  EXPECT_EQ(fmPage->modeToGo(), 0);
  // Entering the page again forgets where an earlier prompt was to go.
  fmPage->setModeToGo(6);
  controller.setDeviceSettingsSecondWithStatus(true);
  EXPECT_EQ(fmPage->modeToGo(), 0);
  fmPage->dataCurrent().setFmRadioRDS(1);

  // Leaving with unsaved changes does not switch. Mode 8 and its view stay, modeToGo records 5,
  // and the prompt code is the page mode minus 3 (8 - 3 = 5).
  controller.firmwareUpdate();
  EXPECT_EQ(controller.mode(), 8);
  EXPECT_EQ(shownView(), fmPage->view());
  EXPECT_EQ(fmPage->modeToGo(), 5);
  EXPECT_EQ(controller.messageBoxStatus(), 5);
  EXPECT_EQ(controller.messageBoxText(), QString::fromStdString(ui_text::stringPromptSave(0)));
  // The box is opened through queued work, so it is only visible after the event loop runs.
  QCoreApplication::processEvents();  // the box is shown on the main thread
  auto& box = controller.messageBox();
  ASSERT_TRUE(box.isVisible());
  EXPECT_EQ(box.tfMessageBox->text(), controller.messageBoxText());
  QPushButton* no = box.btnMessageBoxCancel;
  ASSERT_EQ(no->text(), QStringLiteral("NO"));
  // NO drops the edits, the controller moves to the recorded mode 5, and the shared data keeps its
  // unedited FM value 0.
  no->click();
  EXPECT_EQ(controller.messageBoxStatus(), 0);
  EXPECT_EQ(controller.mode(), 5);
  EXPECT_EQ(shownView(), controller.updateViewController()->view());
  EXPECT_FALSE(fmPage->isSettingsChanged());
  std::lock_guard lock(controller.dataMutex());
  EXPECT_EQ(controller.data().fmRadioRDS(), 0);
}

// Yes starts the page's save; the page stays until the save's result is known.
TEST_F(PageSwitching, SavePromptYesStartsTheSave) {
  // Speed dial is page 9, so its save prompt is code 6 (9 - 3).
  auto& controller = onUpdatePageWith(0x4D15);
  controller.setDeviceSettingsSpeedDialWithStatus(true);
  auto* speedDial = controller.deviceSettingsSpeedDialViewController();
  ASSERT_EQ(controller.mode(), 9);
  speedDial->dataCurrent().setSpeedDialAt(0, std::string("0123"));

  controller.setDeviceSettingsSecondWithStatus(true);  // a tab move asks too
  EXPECT_EQ(controller.mode(), 9);
  EXPECT_EQ(controller.messageBoxStatus(), 6);
  // Yes records the target tab (8) in modeToGo and starts a save that makes the controller busy;
  // the mode stays 9 both during the save and after it finishes.
  controller.messageBoxOK();  // Yes
  EXPECT_TRUE(controller.onProcessing());
  EXPECT_EQ(speedDial->modeToGo(), 8);
  ASSERT_TRUE(finishSave(*speedDial));
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_EQ(controller.mode(), 9);
}

// Switching to the page that is already shown re-initialises it, which drops the edits without
// asking.
TEST_F(PageSwitching, SamePageAsksNoQuestionAndStartUpSelectionSkipsTheTimeoutCheck) {
  auto& controller = onUpdatePageWith(0x4D15);
  controller.setDeviceSettingsSecondWithStatus(true);
  controller.deviceSettingsSecondViewController()->dataCurrent().setFmRadioRDS(1);
  controller.setDeviceSettingsSecondWithStatus(true);  // 8 -> 8 re-initialises the page
  EXPECT_EQ(controller.messageBoxStatus(), 0);
  EXPECT_EQ(controller.mode(), 8);
  EXPECT_FALSE(controller.deviceSettingsSecondViewController()->isSettingsChanged());
  controller.deviceSettingsSecondViewController()->dataCurrent().setFmRadioRDS(1);

  controller.setDeviceSettingsWithStatus(true);
  ASSERT_EQ(controller.messageBoxStatus(), 5);  // leaving 8 with changes
  controller.messageBoxCancel();
  ASSERT_EQ(controller.mode(), 7);
  auto* basic = controller.deviceSettingsViewController();
  // An invalid timeout is typed together with another edit: a startup selection still asks only
  // the save question, code 4, with modeToGo 3, skipping the timeout warning.
  basic->tfACT()->setText(QStringLiteral("abc"));
  basic->dataCurrent().setEdr(1);
  controller.setDeviceSelectionOnStartUp(true);
  EXPECT_EQ(controller.mode(), 7);
  EXPECT_EQ(controller.messageBoxStatus(), 4);  // the save question, no timeout warning
  EXPECT_EQ(basic->modeToGo(), 3);
}

// Model 0x5210 has a basic page; its timeout field starts from the stored value 5.
TEST_F(PageSwitching, InvalidTimeoutOnBasicPageBlocksEverySwitch) {
  auto& controller = onUpdatePageWith(0x5210);
  controller.deviceSettings();
  auto* basic = controller.deviceSettingsViewController();
  ASSERT_EQ(controller.mode(), 7);
  EXPECT_EQ(basic->tfACT()->text(), QStringLiteral("5"));

  // Each value is refused whether it is out of range (99, 2), not a number ("x") or empty. The
  // page shows warning code 2, resets the field to 5 and blocks the switch.
  for (const char* typed : {"99", "2", "x", ""}) {
    basic->tfACT()->setText(QString::fromLatin1(typed));
    controller.firmwareUpdate();
    EXPECT_EQ(controller.mode(), 7) << typed;
    EXPECT_EQ(shownView(), basic->view()) << typed;
    EXPECT_EQ(controller.messageBoxStatus(), 2) << typed;  // the page's warning
    EXPECT_EQ(basic->tfACT()->text(), QStringLiteral("5")) << typed;
    // The warning is closed each round so the next attempt can open its own box.
    controller.closeMessageBox();
  }

  // A valid value: clicking the basic-settings button re-initialises the page without a prompt.
  basic->tfACT()->setText(QStringLiteral("30"));
  // Even a valid edit is thrown away when the basic button re-enters the page, which resets the
  // field to 5 without a prompt.
  controller.deviceSettings();
  EXPECT_EQ(controller.mode(), 7);
  EXPECT_EQ(controller.messageBoxStatus(), 0);
  EXPECT_EQ(basic->tfACT()->text(), QStringLiteral("5"));

  // A valid but unsaved value: leaving asks the basic page's save question.
  basic->tfACT()->setText(QStringLiteral("30"));
  // Leaving with a valid unsaved value asks the basic page's save question, code 4 (7 - 3), with
  // restore (6) as the destination.
  controller.firmwareRestore();
  EXPECT_EQ(controller.mode(), 7);
  EXPECT_EQ(controller.messageBoxStatus(), 4);
  EXPECT_EQ(basic->modeToGo(), 6);
}

// Without a restorable backup, the restore page leaves the earlier status text in place and only
// records that its default status is due.
TEST_F(PageSwitching, RestorePageShowsTheDefaultStatusOnlyWithABackup) {
  auto& controller = onUpdatePageWith(0x4D10);
  controller.setStatus(QStringLiteral("earlier"), false);
  controller.firmwareRestore();
  EXPECT_EQ(controller.mode(), 6);
  EXPECT_EQ(controller.window().tfStatus->text(), QStringLiteral("earlier"));
  EXPECT_TRUE(controller.restoreViewController()->defaultStatus());

  controller.restoreViewController()->setRestorePossible(true);
  controller.firmwareRestore();
  EXPECT_EQ(controller.window().tfStatus->text(), QStringLiteral("Ready for FIRMWARE RESTORE"));
}

// A synthetic press is sent straight to the content view; handling it must close the tab list and
// hide its box.
TEST_F(PageSwitching, ClickOnTheContentViewClosesTheTabList) {
  auto& controller = startController();
  controller.setListTabsOpened(true);
  controller.enableListTabsTo(true);
  auto* view = controller.window().view;
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), view->mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(view, &press);
  EXPECT_FALSE(controller.listTabsOpened());
  EXPECT_TRUE(controller.window().boxListTabsBox->isHidden());
}

// The third main button stands for mode 5 and is drawn highlighted with white text, while the
// others are plain with black text.
TEST_F(PageSwitching, MainButtonsShowTheCurrentModeHighlighted) {
  auto& controller = onUpdatePageWith(0x4D10);
  const auto buttons = controller.window().mainButtons();
  EXPECT_EQ(buttons[2]->layerImage(), app::ORVABluetoothMainButton::kHighlightedImage);
  EXPECT_EQ(buttons[2]->palette().color(QPalette::ButtonText), QColor(Qt::white));
  EXPECT_EQ(buttons[0]->layerImage(), app::ORVABluetoothMainButton::kPlainImage);
  EXPECT_EQ(buttons[0]->palette().color(QPalette::ButtonText), QColor(Qt::black));

  // While busy, setControls disables the buttons but keeps the current one checked and
  // highlighted.
  controller.setOnProcessing(true);
  controller.setControls();
  EXPECT_TRUE(buttons[2]->isChecked());
  EXPECT_FALSE(buttons[2]->isEnabled());
  EXPECT_EQ(buttons[2]->layerImage(), app::ORVABluetoothMainButton::kHighlightedImage);

  // The button is re-enabled by hand to prove the click handler itself refuses while busy: the
  // button does not toggle and the mode stays 5.
  buttons[0]->setEnabled(true);
  buttons[0]->click();  // a click neither toggles the look nor acts while busy
  EXPECT_FALSE(buttons[0]->isChecked());
  EXPECT_EQ(controller.mode(), 5);
}

}  // namespace
}  // namespace app_test
