// The page timer while an update or a restore runs: the shown progress, and the end of the run
// with its box, the hand-over to recognition, or the relaunch that resumes the flash.
#include "update_page_fixture.h"

#include "pages/recognition/device_recognition_view_controller.h"
#include "pages/update/update_view_controller.h"

#include "text/controller_texts.h"
#include "text/status_texts.h"
#include "text/update_texts.h"

#include <QCoreApplication>

namespace app_test {
namespace {

class UpdateRunEnd : public UpdatePage {
 protected:
  // Starts an update of `model` with a worker that returns at once; the test then plays the
  // worker's part by writing the page's fields.
  UpdateViewController& startUpdate(int model, int major = 4, int minor = 1) {
    auto& controller = recognized(model, -1, major, minor);
    controller.firmwareUpdate();
    auto& page = updatePage();
    finishListRead(page);
    page.setFirmwareFile(QStringLiteral("/tmp/unit.dfu"));
    page.updateFirmware();
    page.joinUpdateWorker();
    page.setUpdateFinished(false);
    page.setUpdateProcessed(0);
    page.setAddUpdateProcessed(0);
    return page;
  }

  // The worker's end: its progress, result and one status text in every language.
  static void finishRun(UpdateViewController& page, int processed, int result) {
    page.setUpdateStatusTexts([](int) { return QStringLiteral("worker text"); });
    page.setUpdateRestoreError(result);
    page.setUpdateProcessed(processed);
    page.setUpdateFinished(true);
  }

  app::ZADIDivezidizAzerideAppController& controller() { return *controller_; }
};

TEST_F(UpdateRunEnd, ASuccessfulRestoreHandsTheBackupToRecognitionAndForgetsTheHandOver) {
  auto& controller = recognized(0x5020, -1, 4, 2);
  writeBackup(0x5020, backupOf(0x5020, 4, 2));
  controller.setStrRestartDFUFirmwareFile(QStringLiteral("/tmp/restore.img"));
  controller.setIndexRestartDFUFirmwareLanguage(0);
  controller.setDeviceVersionMajorRestartDFU(4);
  controller.firmwareRestore();
  auto& page = restorePage();
  finishListRead(page);  // the hand-over resumes the restore without a download
  ASSERT_EQ(page.state(), app::kStateRestoring);
  page.joinUpdateWorker();
  const app::RecognitionInfo backup = page.dataToUnarchive();
  ASSERT_TRUE(backup);

  finishRun(page, 100, app::kResultFailed);
  page.timerMethodUpdate();
  QCoreApplication::processEvents();

  EXPECT_EQ(page.state(), app::kStateIdle);
  EXPECT_FALSE(page.timerRunning());
  EXPECT_FALSE(controller.isRestartDFU());
  EXPECT_EQ(controller.indexRestartDFUFirmwareLanguage(), -1);
  EXPECT_EQ(controller.deviceVersionMajorRestartDFU(), 0);
  EXPECT_EQ(controller.deviceUpdatedOrRestored(), 0x5020);
  for (int language : {0, 4}) {
    EXPECT_EQ(page.updateStatusIn(language),
              QString::fromStdString(*ui_text::vexa_status_success_usb_in(6, 0x5020, language)));
  }
  EXPECT_EQ(controller.messageBoxText(),
            QString::fromUtf8(ui_text::stringMessageReconfigure(0).data()));
  EXPECT_EQ(controller.mode(), 4);
  auto* recognition = controller.deviceRecognitionViewController();
  EXPECT_EQ(recognition->callerMode(), 6);
  EXPECT_EQ(recognition->lastInfo(), backup);  // the decoded record itself
  EXPECT_TRUE(finishRecognition());
}

// What a successful update shows before recognition takes over, which gets no backup.
TEST_F(UpdateRunEnd, ASuccessfulUpdateClosesWithTheModelsBox) {
  struct Case {
    int model;
    const char* box;  // English text of the box, nullptr for none
  };
  const Case cases[] = {
      {0x5070, "reconfigure"},
      {0x5310, "power"},
      {0x3310, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    auto& page = startUpdate(c.model);
    finishRun(page, 100, app::kResultFailed);
    page.timerMethodUpdate();
    QCoreApplication::processEvents();
    auto& controller = this->controller();
    const QString success =
        QString::fromStdString(*ui_text::vexa_status_success_usb_in(5, c.model, 0));
    EXPECT_EQ(page.updateStatusIn(0), success);
    if (c.box == nullptr) {
      EXPECT_EQ(controller.messageBoxStatus(), 0);
    } else if (std::string(c.box) == "reconfigure") {
      EXPECT_EQ(controller.messageBoxText(),
                QString::fromUtf8(ui_text::stringMessageReconfigure(0).data()));
      EXPECT_EQ(controller.messageBoxStatus(), 2);
    } else {
      // The status text and the unit's internal name fill the box.
      EXPECT_TRUE(controller.messageBoxText().startsWith(QStringLiteral("[") + success + "]\n"))
          << controller.messageBoxText().toStdString();
      EXPECT_TRUE(controller.messageBoxText().contains(QStringLiteral("Power off and power on")));
      EXPECT_EQ(controller.messageBoxStatus(), 2);
    }
    EXPECT_EQ(controller.mode(), 4);
    EXPECT_EQ(controller.deviceRecognitionViewController()->callerMode(), 5);
    EXPECT_EQ(controller.deviceRecognitionViewController()->lastInfo(), nullptr);
    EXPECT_TRUE(finishRecognition());
    if (controller.messageBoxStatus() != 0) controller.closeMessageBox();
  }
}

TEST_F(UpdateRunEnd, AFailedRunShowsItsResultsBox) {
  struct Case {
    int model;
    int result;
    int code;  // follow-up code of the box, 0 for none
    const char* contains;
  };
  const Case cases[] = {
      {0x5310, app::kResultFailed, 2, "switching off"},
      {0x4D10, app::kResultFailed, 0, nullptr},
      {0x4D10, app::kResultNotRecognizedDevice, 3, nullptr},
      {0x4D10, app::kResultImageCheckFailed, 8, "[worker text]\n"},
      {0x4D10, 7, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.model << " result " << c.result);
    auto& page = startUpdate(c.model);
    finishRun(page, 40, c.result);
    page.timerMethodUpdate();
    auto& controller = this->controller();
    EXPECT_EQ(page.state(), app::kStateIdle);
    EXPECT_FALSE(controller.onProcessing());
    EXPECT_EQ(controller.mode(), 5);  // the page stays
    EXPECT_EQ(controller.window().tfStatus->text(), QStringLiteral("worker text"));
    EXPECT_TRUE(controller.statusWithWarning());
    EXPECT_EQ(controller.messageBoxStatus(), c.code);
    if (c.result == app::kResultNotRecognizedDevice) {
      EXPECT_EQ(
          controller.messageBoxText(),
          QString::fromUtf8(ui_text::vexa_string_recognized_device_not_selected_in(0).data()));
    }
    if (c.contains != nullptr) {
      EXPECT_TRUE(controller.messageBoxText().contains(QString::fromUtf8(c.contains)))
          << controller.messageBoxText().toStdString();
    }
    EXPECT_EQ(log_.quits, 0);
    if (controller.messageBoxStatus() != 0) controller.closeMessageBox();
    QCoreApplication::processEvents();
  }
}

TEST_F(UpdateRunEnd, RestartToRecoverStoresTheHandOverAndQuits) {
  auto& page = startUpdate(0x4D10, 2, 7);
  auto& controller = this->controller();
  {
    std::lock_guard lock(controller.dataMutex());
    controller.data().setDeviceSecondaryVersionType(2);
    controller.data().setDeviceSecondaryVersion(5);
  }
  finishRun(page, 60, app::kResultRestartToRecover);
  page.timerMethodUpdate();
  EXPECT_EQ(log_.quits, 1);
  EXPECT_TRUE(controller.restartToRecover());
  EXPECT_EQ(controller.modeRestartToRecover(), 5);
  EXPECT_EQ(controller.strRestartDFUFirmwareFile(), QStringLiteral("/tmp/unit.dfu"));
  EXPECT_EQ(controller.indexRestartDFUFirmwareLanguage(), -1);  // no language items
  EXPECT_EQ(controller.deviceVersionMajorRestartDFU(), 2);
  EXPECT_EQ(controller.deviceVersionMinorRestartDFU(), 7);
  EXPECT_EQ(controller.deviceSecondaryVersionTypeRestartDFU(), 2);
  EXPECT_EQ(controller.deviceSecondaryVersionRestartDFU(), 5);
  EXPECT_EQ(controller.messageBoxStatus(), 0);
}

// The estimate never shows 100 on its own: a worker that stays in its last phase shows 99, and a
// failure at that time is a failure.
TEST_F(UpdateRunEnd, TheShownProgressCreepsByPhaseAndStopsBelowSuccess) {
  auto& page = startUpdate(0x4210);  // phased group
  page.setAddUpdateProcessed(2);
  page.timerMethodUpdate();
  EXPECT_EQ(page.updateProcessed(), 2);
  EXPECT_EQ(page.piProcessing->value(), 2);

  page.setAddUpdateProcessed(4);
  page.setUpdateTimerProcessed(0);
  int highest = 0;
  for (int tick = 0; tick < 300; ++tick) {
    page.timerMethodUpdate();
    highest = std::max(highest, page.updateProcessed());
  }
  EXPECT_EQ(highest, 85);

  page.setAddUpdateProcessed(86);
  page.setUpdateTimerProcessed(0);
  for (int tick = 0; tick < 100; ++tick) page.timerMethodUpdate();
  EXPECT_EQ(page.updateProcessed(), 99);
  EXPECT_EQ(page.tfProcessing->text(), QStringLiteral("99"));
  EXPECT_TRUE(page.timerRunning());

  page.setUpdateStatusTexts([](int) { return QStringLiteral("worker text"); });
  page.setUpdateRestoreError(app::kResultFailed);
  page.setUpdateFinished(true);
  page.timerMethodUpdate();
  EXPECT_EQ(page.updateProcessed(), 99);
  EXPECT_TRUE(controller().statusWithWarning());
  EXPECT_NE(controller().mode(), 4);
}

// The worker's final 100 landing between the timer's reading of the progress and its writing back
// of the estimate (94 to 99) stays: the run ends as the success it is, not as a failure with the
// switch-off box.
TEST_F(UpdateRunEnd, TheWorkersFinalProgressWinsOverAnEstimateMadeBeforeIt) {
  auto& page = startUpdate(0x5310);  // timed estimate
  page.setUpdateProcessed(90);
  page.setUpdateTimerProcessed(90);
  page.setUpdateTimerPercentToProcess(9);
  page.setUpdateTimerProcessTime(40);
  page.timerMethodUpdate();
  ASSERT_EQ(page.updateProcessed(), 95);

  app::UpdatePageServices services = page.services();
  bool workerWrote = false;
  services.betweenProgressReadAndWrite = [&] {
    if (workerWrote) return;
    workerWrote = true;
    finishRun(page, 100, app::kResultFailed);
  };
  page.setServices(services);
  page.timerMethodUpdate();  // its estimate was 96
  EXPECT_TRUE(workerWrote);
  EXPECT_EQ(page.updateProcessed(), 100);

  page.timerMethodUpdate();
  auto& controller = this->controller();
  EXPECT_EQ(page.updateStatusIn(0),
            QString::fromStdString(*ui_text::vexa_status_success_usb_in(5, 0x5310, 0)));
  EXPECT_TRUE(controller.messageBoxText().contains(QStringLiteral("Power off and power on")))
      << controller.messageBoxText().toStdString();
  EXPECT_EQ(controller.mode(), 4);
  EXPECT_TRUE(finishRecognition());
}

TEST_F(UpdateRunEnd, TheTimedEstimateHoldsWhileAWorkerBoxIsOpen) {
  auto& page = startUpdate(0x4D10);  // timed estimate
  page.setUpdateTimerProcessed(10);
  page.setUpdateTimerPercentToProcess(62);
  page.timerMethodUpdate();
  EXPECT_EQ(page.updateProcessed(), 11);
  page.setOpenedMessageBox(true);
  for (int tick = 0; tick < 5; ++tick) page.timerMethodUpdate();
  EXPECT_EQ(page.updateProcessed(), 11);
  page.setOpenedMessageBox(false);
  page.timerMethodUpdate();
  EXPECT_EQ(page.updateProcessed(), 12);
}

}  // namespace
}  // namespace app_test
