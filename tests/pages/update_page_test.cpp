// The update and restore pages on an offscreen window: entry and list reads, the actions, the
// timer's ends of the list reads, the new-update sheet, titles and the latest-version field.
#include "update_page_fixture.h"

#include "app/progress_indicator.h"
#include "pages/recognition/device_recognition_view_controller.h"
#include "pages/update/update_view_controller.h"

#include "device_data/device_archive.h"
#include "text/update_texts.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <atomic>
#include <functional>

namespace app_test {
namespace {

// The gate holds the list read open, so the busy markers can be checked while it runs. Once
// opened, the read returns no list. The page must then show the cannot-connect text, keep Download
// disabled and hide the language pop-up with its two labels, while Browse becomes usable again.
TEST_F(UpdatePage, EntryReadsTheListAndEndsWithoutServerData) {
  auto& controller = recognized(0x3310);
  ListGate gate;
  // Services go on the page before firmwareUpdate because entering the page starts the list read
  // at once; set afterwards, the first read would not go through the gate.
  updatePage().setServices(gate.services());
  controller.firmwareUpdate();
  auto& page = updatePage();
  EXPECT_EQ(controller.mode(), 5);
  EXPECT_EQ(page.state(), app::kStateReadingFirmwareList);
  EXPECT_TRUE(controller.onProcessing());
  EXPECT_TRUE(page.timerRunning());
  EXPECT_TRUE(page.piProcessingCircular->isAnimating());
  EXPECT_FALSE(page.btnBrowse->isEnabled());
  page.timerMethodUpdate();  // the read is still running: nothing happens
  EXPECT_EQ(page.state(), app::kStateReadingFirmwareList);

  // The processing flag, the timer and the spinner all turn off together once finishListRead has
  // brought the page to the end of the read.
  gate.open();
  finishListRead(page);
  EXPECT_EQ(page.state(), app::kStateIdle);
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_FALSE(page.timerRunning());
  EXPECT_FALSE(page.piProcessingCircular->isAnimating());
  EXPECT_EQ(page.tfLatestVersion->text(), QStringLiteral("Cannot connect to the server"));
  EXPECT_FALSE(page.btnDownload->isEnabled());
  EXPECT_TRUE(page.popUpLanguageFirmware->isHidden());
  EXPECT_TRUE(page.lblUpdateLanguageVoicePrompt->isHidden());
  EXPECT_TRUE(page.lblUpdateVoicePromptInformation->isHidden());
  EXPECT_TRUE(page.btnBrowse->isEnabled());
  EXPECT_FALSE(page.btnUpdate->isEnabled());
  EXPECT_FALSE(page.sheetNewUpdateFound->isVisible());
}

// The first Browse click comes while chosenFile_ is still empty, and the test treats that as a
// cancelled chooser. Only the second click, with a path set, fills the file field, sets the status
// and enables Update.
TEST_F(UpdatePage, BrowseThenUpdateStartsTheWorkerOnceWithTheTimerRunning) {
  auto& controller = recognized(0x3310);
  updatePage().setServices(countingServices());
  controller.firmwareUpdate();
  auto& page = updatePage();
  finishListRead(page);
  // Entering the page makes exactly one list read, and it asks for the list named Firmware.
  EXPECT_EQ(listReads_, 1);
  EXPECT_EQ(lastList_, QStringLiteral("Firmware"));

  page.btnBrowse->click();  // cancelled: nothing changes
  EXPECT_FALSE(page.btnUpdate->isEnabled());
  chosenFile_ = QStringLiteral("/tmp/firmware.img");
  page.btnBrowse->click();
  EXPECT_EQ(page.tfFirmwareFile->text(), *chosenFile_);
  EXPECT_EQ(controller.window().tfStatus->text(), QStringLiteral("Press the [UPDATE] button"));
  ASSERT_TRUE(page.btnUpdate->isEnabled());

  // Clicking Update moves the page to kStateUpdating and marks the window busy. joinUpdateWorker
  // waits for the worker so that its start count, file and mode can be read without a race; mode 5
  // is the value controller.mode() has on the update page.
  page.btnUpdate->click();
  EXPECT_EQ(page.state(), app::kStateUpdating);
  EXPECT_TRUE(controller.onProcessing());
  EXPECT_TRUE(page.timerRunning());
  page.joinUpdateWorker();
  EXPECT_EQ(workerStarts_, 1);
  EXPECT_EQ(workerFile_, *chosenFile_);
  EXPECT_EQ(workerMode_, 5);
  page.btnUpdate->click();  // disabled while busy
  // Joining again and still seeing one start shows that the second click launched no further
  // worker.
  page.joinUpdateWorker();
  EXPECT_EQ(workerStarts_, 1);
}

// The list read of the update page ends as one that got no list, then a run of a chosen file ends
// failed, and each time the window is free again. `afterListRead` runs between the two.
void expectListReadAndRunEndFailed(app::ZADIDivezidizAzerideAppController& controller,
                                   UpdateViewController& page, std::optional<QString>& chosenFile,
                                   const std::function<void()>& afterListRead = {}) {
  // Shared by the throwing and the thread-refusing tests. The list read must end idle with the
  // cannot-connect text. The run must then end with updateFinished set and kResultFailed recorded
  // before the timer tick turns that into the idle state and the failure status.
  controller.firmwareUpdate();
  finishListRead(page);
  EXPECT_EQ(page.state(), app::kStateIdle);
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_EQ(page.tfLatestVersion->text(), QStringLiteral("Cannot connect to the server"));
  // The hook runs between the list read and the run, so a test can change its services in between,
  // for example stop the list fetch from throwing.
  if (afterListRead) afterListRead();

  chosenFile = QStringLiteral("/tmp/firmware.img");
  page.btnBrowse->click();
  page.btnUpdate->click();
  page.joinUpdateWorker();
  // The worker has ended, but the page stays busy until the tick below reads the result. Only
  // after timerMethodUpdate is the state idle and the timer stopped.
  EXPECT_TRUE(page.updateFinished());
  EXPECT_EQ(page.updateRestoreError(), app::kResultFailed);
  page.timerMethodUpdate();
  EXPECT_EQ(page.state(), app::kStateIdle);
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_FALSE(page.timerRunning());
  // updateStatusIn(0) gives the status in language 0, the English texts these tests compare with.
  EXPECT_EQ(page.updateStatusIn(0), QStringLiteral("Failed to update firmware"));
  EXPECT_TRUE(page.btnUpdate->isEnabled());
}

// A worker whose body ends by an exception ends its run failed: the page leaves its busy state as
// after any failed run, and a list read that throws ends as one that got no list.
TEST_F(UpdatePage, WorkersThatThrowEndTheirRunFailedAndTheWindowIsFreeAgain) {
  // The list fetch and the update worker are both replaced. The fetch throws std::bad_alloc while
  // listThrows is set and returns no list otherwise. The worker throws std::runtime_error on every
  // run.
  auto& controller = recognized(0x3310);
  app::UpdatePageServices services = countingServices();
  bool listThrows = true;
  // The first list read hits the throw. The hook passed below clears the flag after that read, so
  // any later read returns std::nullopt instead.
  services.fetchList = [&listThrows](const QString&) -> std::optional<QByteArray> {
    if (listThrows) throw std::bad_alloc();
    return std::nullopt;
  };
  // Every run of this worker throws, so the run must still end as kResultFailed for the timer tick
  // to free the window.
  services.updateWorker = [](UpdateViewController&) { throw std::runtime_error("worker"); };
  updatePage().setServices(services);
  expectListReadAndRunEndFailed(controller, updatePage(), chosenFile_,
                                [&listThrows] { listThrows = false; });
}

// A system that refuses a new thread: the list read and the run end failed at once.
TEST_F(UpdatePage, WorkersThatCannotStartEndTheirRunFailed) {
  // refuseThreads is set before recognized() starts the controller. With no thread to run on, both
  // the list read and the run must end failed straight away, with the same texts and idle state as
  // a throwing worker.
  adjustServices_ = refuseThreads;
  auto& controller = recognized(0x3310);
  updatePage().setServices(countingServices());
  expectListReadAndRunEndFailed(controller, updatePage(), chosenFile_);
}

// Each page's button for the other page switches pages: mode goes from 5 to 6 and back to 5, and
// the shown view follows. The last finishListRead ends the read that re-entering the update page
// started.
TEST_F(UpdatePage, EachPageActionOfTheOtherPageOnlySwitchesPages) {
  auto& controller = recognized(0x3310);
  controller.firmwareUpdate();
  finishListRead(updatePage());
  updatePage().btnRestore->click();
  EXPECT_EQ(controller.mode(), 6);
  EXPECT_EQ(shownView(), restorePage().view());
  restorePage().btnUpdate->click();
  EXPECT_EQ(controller.mode(), 5);
  EXPECT_EQ(shownView(), updatePage().view());
  finishListRead(updatePage());
}

// Back leads to mode 4 with caller mode 0 and no recognition started, so the recognition page
// opens without restarting a recognition.
TEST_F(UpdatePage, BackOpensRecognitionWithoutCaller) {
  auto& controller = recognized(0x4D10);
  controller.firmwareUpdate();
  finishListRead(updatePage());
  updatePage().btnBack()->click();
  EXPECT_EQ(controller.mode(), 4);
  EXPECT_EQ(controller.deviceRecognitionViewController()->callerMode(), 0);
  EXPECT_EQ(controller.deviceRecognitionViewController()->recognitionsStarted(), 0);
}

// Next leads to the page that follows for the unit: the device selection for units in
// firmware-management mode and for models without settings (some only below a firmware version).
TEST_F(UpdatePage, NextByUsbStatusModelAndFirmware) {
  // These are the modes the controller should reach after moveToNext. kSelection also decides the
  // Next label checked below.
  constexpr int kSelection = 3;
  constexpr int kBasicSettings = 7;
  constexpr int kSpeedDial = 9;
  struct Case {
    int model;
    int usbStatus;
    int major;
    int minor;
    int mode;
  };
  // Each case gives model, USB status, firmware major, firmware minor and the expected mode. Model
  // 0x3560 goes to kSelection on v1.0 but to kBasicSettings on v1.1, and 0x3500 does the same
  // between v2.1 and v2.2. 0x4D10 goes to kSelection with USB status 0x8010 and to kBasicSettings
  // when its status equals the model. 0x4111 gives kSelection with status 0x8111 and kSpeedDial
  // with 0x4111.
  const Case cases[] = {
      {0x4D10, 0x8010, 4, 1, kSelection},     {0x4111, 0x8111, 1, 0, kSelection},
      {0x5310, 0x5310, 1, 0, kSelection},     {0x3020, 0x3020, 1, 0, kSelection},
      {0x4111, 0x4111, 1, 0, kSpeedDial},     {0x6490, 0x6490, 1, 0, kSpeedDial},
      {0x3560, 0x3560, 1, 0, kSelection},     {0x3560, 0x3560, 1, 1, kBasicSettings},
      {0x3500, 0x3500, 2, 1, kSelection},     {0x3500, 0x3500, 2, 2, kBasicSettings},
      {0x4D10, 0x4D10, 4, 1, kBasicSettings},
  };
  for (const Case& c : cases) {
    // The trace prints model and USB status in hex and the version in decimal, so a failing case
    // names itself.
    SCOPED_TRACE(testing::Message() << std::hex << c.model << " usb " << c.usbStatus << std::dec
                                    << " v" << c.major << "." << c.minor);
    auto& controller = recognized(c.model, c.usbStatus, c.major, c.minor);
    controller.firmwareUpdate();
    finishListRead(updatePage());
    // The label is read before moving on: NEW DEVICE for cases that end in selection, NEXT for the
    // rest.
    EXPECT_EQ(updatePage().btnNext()->text(),
              c.mode == kSelection ? QStringLiteral("NEW DEVICE") : QStringLiteral("NEXT"));
    updatePage().moveToNext();
    EXPECT_EQ(controller.mode(), c.mode);
  }
}

// Languages 0, 1 and 2 each have their own titles. A case with nullptr for next skips the Next
// check in that language.
TEST_F(UpdatePage, TitlesAndShortcutLabels) {
  struct Case {
    int language;
    const char* update;
    const char* restore;
    const char* browse;
    const char* next;
  };
  const Case cases[] = {
      {0, "UPDATE", "FIRMWARE RESTORE", "Browse...", "NEXT"},
      {1, "MISE À JOUR", "RESTAURATION DU MICROLOGICIEL", "Parcourir...", nullptr},
      {2, "UPDATE", "FIRMWARE-ZURÜCKSETZUNG", "Durchsuchen...", nullptr},
  };
  auto& controller = recognized(0x4D10);
  controller.firmwareUpdate();
  auto& page = updatePage();
  finishListRead(page);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    controller.setLanguageManager(c.language);
    page.setControls();
    EXPECT_EQ(page.btnUpdate->text(), QString::fromUtf8(c.update));
    EXPECT_EQ(page.btnRestore->text(), QString::fromUtf8(c.restore));
    EXPECT_EQ(page.btnBrowse->text(), QString::fromUtf8(c.browse));
    if (c.next != nullptr) {
      EXPECT_EQ(page.btnNext()->text(), QString::fromUtf8(c.next));
    }
    // With shortcuts shown, setShortcuts puts the same shortcut texts in every language. [O]
    // appears only on the button of the page being shown: here Update, and Restore on the restore
    // page below.
    controller.setShowShortcuts(true);
    page.setShortcuts();
    EXPECT_EQ(page.btnUpdate->text(), QStringLiteral("[O][C]-U"));
    EXPECT_EQ(page.btnRestore->text(), QStringLiteral("[C]-E"));
    EXPECT_EQ(page.btnNext()->text(), QStringLiteral("[C]-▶"));
    EXPECT_EQ(page.lblUpdateLanguageVoicePrompt->text(), QStringLiteral("[C]-L"));
    // Shortcuts are turned off again so that the next case's setControls shows language titles
    // rather than shortcut texts.
    controller.setShowShortcuts(false);
  }
  controller.setLanguageManager(0);
  // With shortcuts hidden, setShortcuts restores full labels, and USB status 0x8010 makes Next
  // read NEW DEVICE.
  controller.setUsbStatus(0x8010);
  page.setShortcuts();
  EXPECT_EQ(page.btnNext()->text(), QStringLiteral("NEW DEVICE"));

  controller.setUsbStatus(0x4D10);
  controller.setShowShortcuts(true);
  restorePage().setShortcuts();
  EXPECT_EQ(restorePage().btnUpdate->text(), QStringLiteral("[C]-U"));
  EXPECT_EQ(restorePage().btnRestore->text(), QStringLiteral("[O][C]-E"));
  controller.setShowShortcuts(false);
  // On the restore page the full labels differ from the update page's: the other page's button
  // reads FIRMWARE UPDATE and its own reads RESTORE.
  restorePage().setShortcuts();
  EXPECT_EQ(restorePage().btnUpdate->text(), QStringLiteral("FIRMWARE UPDATE"));
  EXPECT_EQ(restorePage().btnRestore->text(), QStringLiteral("RESTORE"));
}

// The latest-version field by the number of voice-prompt files the list offered.
TEST_F(UpdatePage, LatestVersionFieldByLanguageItems) {
  // With major 2, minor 1, no secondary and a file name, the field shows v2.1 followed by the file
  // in brackets, and Download is enabled. With no language item the pop-up stays hidden.
  auto& controller = recognized(0x3310);
  controller.firmwareUpdate();
  auto& page = updatePage();
  finishListRead(page);
  page.setLatestVersionMajor(2);
  page.setLatestVersionMinor(1);
  page.setFileNameLatestVersion(QStringLiteral("BELVORSK4-v2.1.img"));
  page.setControls();
  EXPECT_EQ(page.tfLatestVersion->text(),
            QStringLiteral("Latest Version: v2.1 (BELVORSK4-v2.1.img)"));
  EXPECT_TRUE(page.btnDownload->isEnabled());
  EXPECT_TRUE(page.popUpLanguageFirmware->isHidden());

  // Secondary 3 adds a third part, v2.1.3. One language item gives no choice, so the pop-up stays
  // hidden and the file name stays in the field.
  page.setLatestVersionSecondary(3);
  page.addLanguageItem(QStringLiteral("English"), QStringLiteral("en.img"));
  page.setControls();
  EXPECT_EQ(page.tfLatestVersion->text(),
            QStringLiteral("Latest Version: v2.1.3 (BELVORSK4-v2.1.img)"));
  EXPECT_TRUE(page.popUpLanguageFirmware->isHidden());
  // Download's frame is kept while the pop-up is hidden, to measure how far Download moves once
  // the pop-up shows.
  const QRect hiddenFrame = page.btnDownload->geometry();

  // A second item gives a choice: the pop-up and both labels show, the file name leaves the field,
  // and Download moves down 23 pixels.
  page.addLanguageItem(QStringLiteral("French"), QStringLiteral("fr.img"));
  page.setControls();
  EXPECT_EQ(page.tfLatestVersion->text(), QStringLiteral("Latest Version: v2.1.3"));
  EXPECT_FALSE(page.popUpLanguageFirmware->isHidden());
  EXPECT_FALSE(page.lblUpdateLanguageVoicePrompt->isHidden());
  EXPECT_FALSE(page.lblUpdateVoicePromptInformation->isHidden());
  EXPECT_EQ(page.popUpLanguageFirmware->itemText(1), QStringLiteral("French"));
  EXPECT_EQ(page.btnDownload->geometry().y() - hiddenFrame.y(), 23);  // moved down below the pop-up
  // The settings tab list is marked open first, so that showPopup can be seen to close it.
  controller.setListTabsOpened(true);
  page.popUpLanguageFirmware->showPopup();  // opening the pop-up closes the settings tab list
  EXPECT_FALSE(controller.listTabsOpened());
  page.popUpLanguageFirmware->hidePopup();

  controller.setDeviceTarget(0x3020);  // the camera's four-part version
  page.setLatestVersionSecondaryType(1);
  page.setControls();
  EXPECT_EQ(page.tfLatestVersion->text(), QStringLiteral("Latest Version: v1.3.2.1"));
  // Language 10 changes only the words before the version, not the version text.
  controller.setLanguageManager(10);
  page.setControls();
  EXPECT_EQ(page.tfLatestVersion->text(), QStringLiteral("Uusin versio: v1.3.2.1"));
}

// A progress of 42 shows the bar with value 42, the number 42 and the percent sign. With no
// language choice, the instructions are hidden in their place.
TEST_F(UpdatePage, ProgressShowsTheBarInsteadOfTheInstructions) {
  auto& controller = recognized(0x3310);
  controller.firmwareUpdate();
  auto& page = updatePage();
  finishListRead(page);
  page.setUpdateProcessed(42);
  page.setControls();
  EXPECT_FALSE(page.piProcessing->isHidden());
  EXPECT_EQ(page.piProcessing->value(), 42);
  EXPECT_EQ(page.tfProcessing->text(), QStringLiteral("42"));
  EXPECT_FALSE(page.tfPercent->isHidden());
  EXPECT_TRUE(page.lblUpdateVoicePromptInformation->isHidden());
}

// With a choice of voice-prompt languages the instructions stay shown while an update runs, the
// bar and its number below them, nothing overlapping.
TEST_F(UpdatePage, ALanguageChoiceKeepsTheInstructionsShownDuringAnUpdate) {
  auto& controller = recognized(0x3310);
  updatePage().setServices(countingServices());  // a worker that never finishes
  controller.firmwareUpdate();
  auto& page = updatePage();
  finishListRead(page);
  page.setLatestVersionMajor(2);
  page.setLatestVersionMinor(1);
  page.addLanguageItem(QStringLiteral("English"), QStringLiteral("en.img"));
  page.addLanguageItem(QStringLiteral("German"), QStringLiteral("de.img"));
  page.setFirmwareFile(QStringLiteral("/tmp/unit.img"));
  // updateFirmware is called directly, with the file already set, so the run starts without
  // Browse. After joinUpdateWorker the page is still in kStateUpdating, so the tick below only
  // redraws the progress.
  page.updateFirmware();
  page.joinUpdateWorker();
  ASSERT_EQ(page.state(), app::kStateUpdating);
  page.setUpdateProcessed(57);
  page.timerMethodUpdate();

  EXPECT_FALSE(page.piProcessing->isHidden());
  EXPECT_FALSE(page.tfProcessing->isHidden());
  const QLabel* instructions = page.lblUpdateVoicePromptInformation;
  EXPECT_FALSE(instructions->isHidden());
  EXPECT_EQ(instructions->text(),
            QString::fromUtf8(ui_text::stringVoicePromptInformation(0).data()));
  // The bar, the number and the percent label must each lie clear of the instructions. The class
  // name in the message tells which one overlaps.
  for (const QWidget* progress : std::initializer_list<const QWidget*>{
           page.piProcessing, page.tfProcessing, page.tfPercent}) {
    EXPECT_FALSE(instructions->geometry().intersects(progress->geometry()))
        << progress->metaObject()->className();
  }
  EXPECT_FALSE(page.piProcessing->geometry().intersects(page.tfProcessing->geometry()));
  // clippedTexts lists the texts that do not fit their controls; an empty list means every text on
  // the view fits.
  EXPECT_EQ(clippedTexts(page.view()), std::vector<std::string>{});
}

// A relaunch to recover hands over a file and a language item; the index may be -1 (none) or
// beyond the items the list offered this time.
TEST_F(UpdatePage, HandOverResumesTheUpdateAndSelectsOnlyAnExistingLanguage) {
  // Two items are offered in each pass, so of -1, 1 and 5 only 1 is a valid index. The other two
  // fall back to item 0, as the selectedLanguageIndex check expects.
  for (int stored : {-1, 1, 5}) {
    SCOPED_TRACE(stored);
    auto& controller = recognized(0x3310);
    controller.setStrRestartDFUFirmwareFile(QStringLiteral("/tmp/stored.img"));
    controller.setIndexRestartDFUFirmwareLanguage(stored);
    app::UpdatePageServices services = countingServices();
    controller.updateViewController()->setServices(services);
    // This enters the update page with the stored file and language index handed over. The list
    // read still runs first, and the update starts from its end.
    controller.setFirmwareUpdateWithStatus(true);
    auto& page = updatePage();
    page.joinListWorker();
    page.addLanguageItem(QStringLiteral("English"), QStringLiteral("en.img"));
    page.addLanguageItem(QStringLiteral("German"), QStringLiteral("de.img"));
    page.timerMethodUpdate();  // the end of the list read resumes the update
    EXPECT_EQ(page.state(), app::kStateUpdating);
    EXPECT_TRUE(page.timerRunning());
    page.joinUpdateWorker();
    EXPECT_EQ(workerStarts_, 1);
    EXPECT_EQ(workerFile_, QStringLiteral("/tmp/stored.img"));
    EXPECT_EQ(page.selectedLanguageIndex(), stored == 1 ? 1 : 0);
    EXPECT_FALSE(page.sheetNewUpdateFound->isVisible());
    // The start count is reset so that each pass expects one start of its own.
    workerStarts_ = 0;
  }
}

// Each case gives the unit's secondary version type and value and the listed secondary. The texts
// show the unit on v1.0 and the list on v2.1. On 0x3310, type 1 with secondary 2 shows v1.0rc2,
// and with 0 shows v1.0rc. Type 2 adds .3, or nothing for 0. Model 0x5345 with type 0 shows three
// parts on both sides, v2.1.0 and v1.0.0.
TEST_F(UpdatePage, NewUpdateSheetShowsBothVersionsAndYesDownloads) {
  struct Case {
    int model;
    int unitType;
    int unitSecondary;
    int listedSecondary;
    const char* listed;
    const char* unit;
  };
  const Case cases[] = {
      {0x3310, 1, 2, 0, "v2.1", "v1.0rc2"},  {0x3310, 1, 0, 4, "v2.1.4", "v1.0rc"},
      {0x3310, 2, 3, 0, "v2.1", "v1.0.3"},   {0x3310, 2, 0, 0, "v2.1", "v1.0"},
      {0x5345, 0, 0, 0, "v2.1.0", "v1.0.0"}, {0x3020, 1, 3, 4, "v0.4.2.1", "v1.3.1.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed);
    auto& controller = recognized(c.model);
    {
      // The braces end the lock before firmwareUpdate, because the page then reads the unit's
      // version from the same data.
      std::lock_guard lock(controller.dataMutex());
      controller.data().setDeviceSecondaryVersionType(c.unitType);
      controller.data().setDeviceSecondaryVersion(c.unitSecondary);
    }
    updatePage().setServices(countingServices());
    controller.firmwareUpdate();
    auto& page = updatePage();
    page.joinListWorker();
    page.setLatestVersionMajor(2);
    page.setLatestVersionMinor(1);
    page.setLatestVersionSecondary(c.listedSecondary);
    page.setFileNameLatestVersion(QStringLiteral("new.img"));
    // The flag plus a timer tick opens the sheet. The window is not marked busy while the sheet
    // shows.
    page.setNewUpdateFound(true);
    page.timerMethodUpdate();
    ASSERT_TRUE(page.sheetNewUpdateFound->isVisible());
    EXPECT_EQ(page.tfNewVersion->text(), QString::fromUtf8(c.listed));
    EXPECT_EQ(page.tfCurrentVersion->text(), QString::fromUtf8(c.unit));
    EXPECT_EQ(page.lblCurrentVersion->text(), QStringLiteral("Current version:"));
    EXPECT_TRUE(page.popUpLanguageFirmwareSheet->isHidden());
    EXPECT_FALSE(controller.onProcessing());
    // Yes closes the sheet and proposes new.img, the listed file name, as the name to save under.
    page.btnYes->click();
    EXPECT_FALSE(page.sheetNewUpdateFound->isVisible());
    ASSERT_FALSE(log_.proposedSaveNames.empty());
    EXPECT_EQ(log_.proposedSaveNames.back(), QStringLiteral("new.img"));
    // The chooser was cancelled: no update is left pending for a later download.
    EXPECT_FALSE(page.newUpdateFound());
  }
}

// The sheet opens even with no minor version set. With two items its own pop-up holds both, and No
// closes the sheet and clears the pending update.
TEST_F(UpdatePage, NewUpdateSheetLanguageChoiceAndNo) {
  auto& controller = recognized(0x3310);
  controller.firmwareUpdate();
  auto& page = updatePage();
  page.joinListWorker();
  page.setLatestVersionMajor(2);
  page.addLanguageItem(QStringLiteral("English"), QStringLiteral("en.img"));
  page.addLanguageItem(QStringLiteral("Japanese"), QStringLiteral("ja.img"));
  page.setNewUpdateFound(true);
  page.timerMethodUpdate();
  ASSERT_TRUE(page.sheetNewUpdateFound->isVisible());
  EXPECT_FALSE(page.popUpLanguageFirmwareSheet->isHidden());
  EXPECT_EQ(page.popUpLanguageFirmwareSheet->count(), 2);
  EXPECT_EQ(page.lblNewUpdateFoundLanguageVoicePrompt->text(), QStringLiteral("Voice Prompt"));
  page.btnNo->click();
  EXPECT_FALSE(page.sheetNewUpdateFound->isVisible());
  EXPECT_FALSE(page.newUpdateFound());
}

// readLatest with no language items starts no read: the page stays idle with no timer, and the
// only list read is the one from entry.
TEST_F(UpdatePage, ReadLatestWithoutLanguageItemsStartsNothing) {
  auto& controller = recognized(0x3310);
  updatePage().setServices(countingServices());
  controller.firmwareUpdate();
  finishListRead(updatePage());
  updatePage().readLatest();
  EXPECT_EQ(updatePage().state(), app::kStateIdle);
  EXPECT_FALSE(updatePage().timerRunning());
  updatePage().joinListWorker();
  EXPECT_EQ(listReads_, 1);
}

// ---- Restore page ----------------------------------------------------------------------------

TEST_F(UpdatePage, RestorePageWithoutUsableBackupReadsNoListAndDisablesRestore) {
  // Cases: no file at all; a v4.1 backup, which this unit does not accept; and a backup whose
  // manager version is 0.0. Each must leave the page idle with nothing to unarchive.
  struct Case {
    const char* name;
    int recognizedModel;
    std::optional<device_data::ORVABluetoothDeviceData> backup;
  };
  auto neverWritten = backupOf(0x5070, 4, 2);
  neverWritten.setManagerVersionMajor(0);
  neverWritten.setManagerVersionMinor(0);
  const Case cases[] = {
      {"none", 0x5070, std::nullopt},
      {"older than the unit accepts", 0x5070, backupOf(0x5070, 4, 1)},
      {"written by no manager", 0x5070, neverWritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& controller = recognized(c.recognizedModel);
    // The backup is written under 0x5070, the recognized model, so the restore page looks for this
    // file.
    if (c.backup) {
      writeBackup(0x5070, *c.backup);
    }
    restorePage().setServices(countingServices());
    controller.firmwareRestore();
    auto& page = restorePage();
    EXPECT_EQ(page.state(), app::kStateIdle);
    EXPECT_FALSE(controller.onProcessing());
    EXPECT_FALSE(page.restorePossible());
    // With nothing to unarchive, no revision list is read (listReads_ stays 0), Restore stays
    // disabled and the status is a warning.
    EXPECT_EQ(page.dataToUnarchive(), nullptr);
    EXPECT_FALSE(page.timerRunning());
    EXPECT_FALSE(page.btnRestore->isEnabled());
    EXPECT_TRUE(page.lblRestoredVersion->isHidden());
    EXPECT_TRUE(page.lblRestoredData[0]->isHidden());
    EXPECT_EQ(controller.window().tfStatus->text(),
              QStringLiteral("Failed to restore firmware. NO backup firmware"));
    EXPECT_TRUE(controller.statusWithWarning());
    page.joinListWorker();
    EXPECT_EQ(listReads_, 0);
    // The archive folder is removed so the next case starts without the backup this one wrote.
    QDir(app::ZADIDivezidizAzerideAppController::archiveFolderPath()).removeRecursively();
  }
}

TEST_F(UpdatePage, GoodBackupShowsVersionDateAndReadsTheRevisions) {
  auto& controller = recognized(0x4D10);
  auto backup = backupOf(0x4D10, 4, 1);
  // The date is built in local time and stored as milliseconds since the epoch. English shows it
  // as 03/07/2024 14:05:09, and language 2 as 07.03.2024 14:05:09.
  const QDateTime archived(QDate(2024, 3, 7), QTime(14, 5, 9));
  backup.setDateArchived(std::chrono::system_clock::time_point(
      std::chrono::milliseconds(archived.toMSecsSinceEpoch())));
  writeBackup(0x4D10, backup);
  ListGate gate;
  restorePage().setServices(gate.services());
  controller.firmwareRestore();
  auto& page = restorePage();
  // The gate keeps the revision read running, so the backup details are checked while the page is
  // still busy.
  EXPECT_EQ(page.state(), app::kStateReadingRevisionList);
  EXPECT_TRUE(controller.onProcessing());
  EXPECT_TRUE(page.piProcessingCircular->isAnimating());
  ASSERT_NE(page.dataToUnarchive(), nullptr);
  EXPECT_EQ(page.tfRestoredVersion->text(), QStringLiteral("v4.1"));
  EXPECT_EQ(page.lblRestoredVersion->text(), QStringLiteral("Version:"));
  EXPECT_EQ(page.lblRestoredDate->text(), QStringLiteral("Date: "));
  EXPECT_EQ(page.tfRestoredDate->text(), QStringLiteral("03/07/2024 14:05:09"));
  controller.setLanguageManager(2);
  page.setControls();
  EXPECT_EQ(page.tfRestoredDate->text(), QStringLiteral("07.03.2024 14:05:09"));
  controller.setLanguageManager(0);

  // The FM radio tab: region, presets by tenths of a megahertz, empty presets and the RDS row.
  auto withFm = backupOf(0x4D10, 4, 1);
  withFm.setFmRadioRegion(4);
  withFm.setFmRadioPresetsAt(0, 8750);
  withFm.setFmRadioPresetsAt(1, 10790);
  withFm.setFmRadioPresetsAt(9, 9000);
  withFm.setFmRadioRDS(1);
  writeBackup(0x4D10, withFm);
  // Tab 1 of this set shows FM radio data. The date row becomes the region (4 reads Europe), and
  // each row holds two presets, label then field. So preset 3 is in lblRestoredData[1], preset 10
  // in tfRestoredData[4], and the RDS row is row 5.
  page.setTabSet({2, {1, 3, 0}, 1});
  page.setControls();
  // Presets on the label side start with twenty spaces, and a preset left at zero reads Empty.
  const QString indent(20, QLatin1Char(' '));
  EXPECT_EQ(page.lblRestoredDate->text(), QStringLiteral("Radio Region: "));
  EXPECT_EQ(page.tfRestoredDate->text(), QStringLiteral("Europe"));
  EXPECT_EQ(page.lblRestoredData[0]->text(), indent + QStringLiteral("  1:   87.5 MHz"));
  EXPECT_EQ(page.tfRestoredData[0]->text(), QStringLiteral("  2: 107.9 MHz"));
  EXPECT_EQ(page.lblRestoredData[1]->text(), indent + QStringLiteral("  3: Empty"));
  EXPECT_EQ(page.tfRestoredData[4]->text(), QStringLiteral("10:   90.0 MHz"));
  EXPECT_EQ(page.lblRestoredData[5]->text(), QStringLiteral("RDS AF (Alternative Frequencies):"));
  EXPECT_EQ(page.tfRestoredData[5]->text(), QStringLiteral("Enabled"));
  for (int row = 0; row < 6; ++row) {
    EXPECT_FALSE(page.lblRestoredData[static_cast<std::size_t>(row)]->isHidden()) << row;
  }

  // Opening the gate ends the revision read. With no revision listed, the tick ends it idle with
  // the cannot-connect restore status.
  gate.open();
  page.joinListWorker();
  page.timerMethodUpdate();
  // No listed revision: the read ends with the cannot-connect texts.
  EXPECT_EQ(page.state(), app::kStateIdle);
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_EQ(controller.window().tfStatus->text(),
            QStringLiteral("Failed to restore firmware. Cannot connect to the server"));
}

// restorePossible is set before the tick, so the read ends with Restore enabled and a plain status
// that asks for the Restore button.
TEST_F(UpdatePage, RevisionListEndWithARestorableBackupAsksForTheRestoreButton) {
  auto& controller = recognized(0x4D10);
  writeBackup(0x4D10, backupOf(0x4D10, 4, 1));
  controller.firmwareRestore();
  auto& page = restorePage();
  page.joinListWorker();
  page.setRestorePossible(true);
  page.timerMethodUpdate();
  EXPECT_EQ(controller.window().tfStatus->text(), QStringLiteral("Press the [RESTORE] button"));
  EXPECT_FALSE(controller.statusWithWarning());
  EXPECT_TRUE(page.btnRestore->isEnabled());

  controller.setLanguageManager(4);
  page.readLatest();  // without language items: nothing is read again
  page.addLanguageItem(QStringLiteral("English"), QStringLiteral("en.img"));
  page.addLanguageItem(QStringLiteral("Japanese"), QStringLiteral("ja.img"));
  page.setControls();
  // With two items readLatest starts a read again. After it ends, the status in language 4 asks
  // for a voice-prompt language to be chosen before Restore.
  page.readLatest();
  page.joinListWorker();
  page.addLanguageItem(QStringLiteral("English"), QStringLiteral("en.img"));
  page.setRestorePossible(true);
  page.timerMethodUpdate();
  EXPECT_EQ(controller.window().tfStatus->text(),
            QStringLiteral("音声プロンプトの言語を選択してから、[復旧]を押してください"));
}

// A stored hand-over makes the restore page skip the revision read and start the worker at entry,
// in mode 6 with the stored file.
TEST_F(UpdatePage, RestorePageWithAStoredHandOverFlashesTheStoredFileAtOnce) {
  auto& controller = recognized(0x4D10);
  controller.setStrRestartDFUFirmwareFile(QStringLiteral("/tmp/restore.img"));
  // Index -1 hands over no language item.
  controller.setIndexRestartDFUFirmwareLanguage(-1);
  restorePage().setServices(countingServices());
  controller.setFirmwareRestoreWithStatus(true);
  auto& page = restorePage();
  EXPECT_EQ(page.state(), app::kStateRestoring);
  EXPECT_TRUE(page.timerRunning());
  page.joinUpdateWorker();
  page.joinListWorker();
  EXPECT_EQ(workerStarts_, 1);
  EXPECT_EQ(workerMode_, 6);
  EXPECT_EQ(workerFile_, QStringLiteral("/tmp/restore.img"));
  EXPECT_EQ(listReads_, 0);
}

// Every text of both pages and of the new-update sheet fits its control in every language, and the
// restore page's heading stays clear of the language pop-up beside it.
TEST_F(UpdatePage, EveryTextFitsInEveryLanguage) {
  // All 13 languages are tried, one recognition each, for the update view, the sheet, the progress
  // view and the three restore tabs.
  for (int language = 0; language < 13; ++language) {
    SCOPED_TRACE(language);
    auto& controller = recognized(0x4D10, -1, 4, 3);
    controller.setLanguageManager(language);
    controller.firmwareUpdate();
    auto& update = updatePage();
    finishListRead(update);
    EXPECT_EQ(clippedTexts(update.view()), std::vector<std::string>{});
    update.setLatestVersionMajor(4);
    update.setLatestVersionMinor(3);
    update.addLanguageItem(QStringLiteral("Portuguese"), QStringLiteral("a.img"));
    update.addLanguageItem(QStringLiteral("German"), QStringLiteral("b.img"));
    update.setControls();
    EXPECT_EQ(clippedTexts(update.view()), std::vector<std::string>{});
    update.setNewUpdateFound(true);
    // The sheet is checked as its own widget, then closed with No before the progress view is
    // drawn.
    update.timerMethodUpdate();
    EXPECT_EQ(clippedTexts(update.sheetNewUpdateFound), std::vector<std::string>{});
    update.noButtonSelectedAt();
    // A progress of 100 puts three digits in the number label.
    update.setUpdateProcessed(100);
    update.setControls();
    EXPECT_EQ(clippedTexts(update.view()), std::vector<std::string>{});

    auto backup = backupOf(0x4D10, 4, 3);
    // A long speed-dial number widens the data rows of the restore tabs.
    backup.setSpeedDialAt(0, std::string("+358401234567890"));
    writeBackup(0x4D10, backup);
    controller.firmwareRestore();
    auto& restore = restorePage();
    restore.joinListWorker();
    restore.setRestorePossible(true);
    restore.timerMethodUpdate();
    restore.addLanguageItem(QStringLiteral("Portuguese"), QStringLiteral("a.img"));
    restore.addLanguageItem(QStringLiteral("German"), QStringLiteral("b.img"));
    // A three-tab set is drawn once for each tab, and each tab must fit.
    for (int tab = 0; tab < 3; ++tab) {
      restore.setTabSet({3, {1, 2, 3}, tab});
      restore.setControls();
      EXPECT_EQ(clippedTexts(restore.view()), std::vector<std::string>{}) << "tab " << tab;
    }
    const QLabel* heading = restore.lblBackupFirmwareInformation;
    // The check treats the heading text as centred in its frame, so the text's right edge is at x
    // + (frame width + text width) / 2. For example, x 100, width 300 and text width 200 give 350,
    // which must not pass the pop-up's x.
    const int width = QFontMetrics(heading->font()).horizontalAdvance(heading->text());
    EXPECT_LE(heading->x() + (heading->width() + width) / 2, restore.popUpLanguageFirmware->x())
        << heading->text().toStdString();
  }
}

}  // namespace
}  // namespace app_test
