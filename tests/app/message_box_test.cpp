#include "app_fixture.h"

#include "pages/settings/settings_stand_in.h"
#include "pages/update/update_view_controller.h"

#include <edition.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <QThread>

#include <mutex>
#include <set>
#include <thread>

namespace app_test {
namespace {

class MessageBox : public ShellTest {
 protected:
  // A started controller with a recognized unit of model 0x3110 (three settings tabs), whose
  // basic settings hold a valid audio-channel timeout.
  app::ZADIDivezidizAzerideAppController& recognizedController() {
    auto& controller = startController();
    controller.setDeviceTarget(0x3110);
    controller.setRecognized(true);
    std::lock_guard lock(controller.dataMutex());
    controller.data().setDeviceRecognized(0x3110);
    controller.data().setAudioChannelTimeout(5);
    return controller;
  }

  app::MessageBoxDialog* visibleBox() const {
    for (auto* box : controller_->window().findChildren<app::MessageBoxDialog*>()) {
      if (box->isVisible()) {
        return box;
      }
    }
    return nullptr;
  }
};

// A worker opens a notice without buttons and closes it itself, possibly before the main thread
// has shown it: the box must not appear afterwards, with nobody left to close it.
TEST_F(MessageBox, BoxClosedBeforeItIsShownNeverAppears) {
  auto& controller = startController();
  controller.openMessageBoxWithMessage(QStringLiteral("Please wait"), false, QString(), QString(),
                                       1, 1);
  EXPECT_EQ(controller.closeMessageBox(), 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(visibleBox(), nullptr);
  EXPECT_EQ(controller.messageBoxStatus(), 0);
}

// Closing from a worker thread leaves the window work to the main thread.
TEST_F(MessageBox, WorkerClosesTheBoxThroughTheMainThread) {
  auto& controller = startController();
  controller.openMessageBoxWithMessage(QStringLiteral("Please wait"), false, QString(), QString(),
                                       1, 1);
  QCoreApplication::processEvents();
  ASSERT_NE(visibleBox(), nullptr);

  int code = 0;
  std::thread worker([&] { code = controller.closeMessageBox(); });
  worker.join();
  EXPECT_EQ(code, 1);
  EXPECT_EQ(controller.messageBoxStatus(), 0);
  EXPECT_NE(visibleBox(), nullptr);  // not touched from the worker
  QCoreApplication::processEvents();
  EXPECT_EQ(visibleBox(), nullptr);
}

// Codes 7 and 8: OK records the relaunch to recover with the current mode and quits; Cancel only
// closes.
TEST_F(MessageBox, RelaunchCodesRecordTheModeAndQuitOnOk) {
  for (int code : {7, 8}) {
    auto& controller = startController();
    controller.setDeviceTarget(0x4D10);
    controller.deviceRecognition();
    ASSERT_EQ(controller.mode(), 4);
    const int quitsBefore = log_.quits;

    controller.openMessageBoxWithMessage(QStringLiteral("Relaunch?"), true, QStringLiteral("NO"),
                                         QStringLiteral("YES"), 0, code);
    controller.messageBoxCancel();
    EXPECT_FALSE(controller.restartToRecover()) << code;
    EXPECT_EQ(log_.quits, quitsBefore) << code;

    controller.openMessageBoxWithMessage(QStringLiteral("Relaunch?"), true, QStringLiteral("NO"),
                                         QStringLiteral("YES"), 0, code);
    controller.messageBoxOK();
    EXPECT_TRUE(controller.restartToRecover()) << code;
    EXPECT_EQ(controller.modeRestartToRecover(), 4) << code;
    EXPECT_EQ(log_.quits, quitsBefore + 1) << code;
    EXPECT_EQ(controller.messageBoxStatus(), 0) << code;
  }
}

// The first box of a run is 20 points higher than its size code says; codes without a size of
// their own (5, 10 and above, negative) take 530 x 355, and code 9 gives no size at all.
TEST_F(MessageBox, SizeCodesAndTheFirstBoxOfTheRun) {
  auto& controller = startController();
  auto& box = controller.messageBox();
  const struct {
    int code;
    QSize size;
  } cases[] = {
      {0, {420, 135}}, {0, {420, 115}}, {1, {420, 135}},  {2, {520, 175}},
      {3, {520, 205}}, {4, {520, 235}}, {5, {530, 355}},  {6, {520, 265}},
      {7, {840, 240}}, {8, {720, 180}}, {10, {530, 355}}, {-1, {530, 355}},
  };
  for (const auto& c : cases) {
    controller.openMessageBoxWithMessage(QStringLiteral("Short."), false, QString(),
                                         QStringLiteral("OK"), c.code, 2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.isVisible()) << c.code;
    EXPECT_EQ(box.size(), c.size) << c.code;
  }
  EXPECT_EQ(app::messageBoxSize(9, false), QSize(0, 0));
  EXPECT_EQ(app::messageBoxSize(9, true), QSize(0, 20));
}

// The size of a code is the least a box takes: a box without a size (code 9), a text too wide for
// the narrowest box and button titles wider than the box make it as large as they need.
TEST_F(MessageBox, BoxHoldsItsTextIconAndButtonsWhateverItsSize) {
  auto& controller = startController();
  auto& box = controller.messageBox();
  const QString longTitle = QStringLiteral("A BUTTON TITLE THAT A TRANSLATION MADE VERY LONG");
  const struct {
    int code;
    QString message;
    QString cancel;
  } cases[] = {
      {9, QStringLiteral("Short."), QString()},
      {9,
       QStringLiteral("A message of many words that has to wrap somewhere, as every one of "
                      "the longer messages of the application does in every language."),
       QStringLiteral("SEND Email")},
      {0, QStringLiteral("Short."), longTitle},
  };
  for (const auto& c : cases) {
    controller.openMessageBoxWithMessage(c.message, false, c.cancel, QStringLiteral("OK"), c.code,
                                         2);
    QCoreApplication::processEvents();
    SCOPED_TRACE(c.message.toStdString());
    const QRect inside = box.rect();
    EXPECT_TRUE(inside.contains(box.btnMessageBoxOK->geometry()));
    EXPECT_TRUE(inside.contains(box.btnMessageBoxCancel->geometry()));
    EXPECT_GE(box.btnMessageBoxCancel->width(),
              box.btnMessageBoxCancel->fontMetrics().horizontalAdvance(c.cancel));
    EXPECT_TRUE(inside.contains(box.imgMessageBox->geometry()));
    EXPECT_LT(box.imgMessageBox->geometry().bottom(), box.btnMessageBoxOK->geometry().top());
    EXPECT_LE(box.tfMessageBox->heightForWidth(box.textArea->viewport()->width()),
              box.textArea->viewport()->height());
    EXPECT_LE(box.textArea->geometry().bottom(), box.btnMessageBoxOK->geometry().top());
  }
}

// A text longer than the box makes it taller (up to a bound, then it scrolls), never cut off.
TEST_F(MessageBox, LongTextMakesTheBoxTallerNeverCut) {
  auto& controller = startController();
  auto& box = controller.messageBox();
  QStringList lines;
  for (int i = 0; i < 8; ++i) {
    lines << QStringLiteral("Line %1 of a message that a translation made much longer.").arg(i);
  }
  controller.openMessageBoxWithMessage(lines.join(QLatin1Char('\n')), false, QString(),
                                       QStringLiteral("OK"), 0, 2);
  QCoreApplication::processEvents();
  EXPECT_GT(box.height(), 135);
  EXPECT_LE(box.height(), app::MessageBoxDialog::kMaximumHeight);
  EXPECT_LE(box.tfMessageBox->heightForWidth(box.textArea->viewport()->width()),
            box.textArea->viewport()->height());

  lines.clear();
  for (int i = 0; i < 80; ++i) {
    lines << QStringLiteral("Line %1").arg(i);
  }
  controller.openMessageBoxWithMessage(lines.join(QLatin1Char('\n')), false, QString(),
                                       QStringLiteral("OK"), 0, 2);
  QCoreApplication::processEvents();
  EXPECT_EQ(box.height(), app::MessageBoxDialog::kMaximumHeight);
  EXPECT_GT(box.textArea->verticalScrollBar()->maximum(), 0);  // the rest scrolls into view
}

// Icon, backdrop and buttons: a missing title hides its button, whose place stays empty; the
// message is shown as it is.
TEST_F(MessageBox, WarningBackdropAndButtonsKeepTheirPlaces) {
  auto& controller = startController();
  auto& box = controller.messageBox();
  controller.openMessageBoxWithMessage(QStringLiteral("First."), false, QString(), QString(), 2, 1);
  controller.closeMessageBox();
  controller.openMessageBoxWithMessage(QStringLiteral("100% sure? %@ %d"), true,
                                       QStringLiteral("NO"), QStringLiteral("YES"), 2, 2);
  QCoreApplication::processEvents();
  EXPECT_EQ(box.tfMessageBox->text(), QStringLiteral("100% sure? %@ %d"));
  EXPECT_TRUE(box.tfBackGround->isVisible());
  EXPECT_TRUE(box.btnMessageBoxCancel->isVisible());
  EXPECT_EQ(box.btnMessageBoxCancel->text(), QStringLiteral("NO"));
  const QRect ok = box.btnMessageBoxOK->geometry();
  EXPECT_LT(box.btnMessageBoxCancel->geometry().right(), ok.left());
  EXPECT_EQ(ok.right(), box.width() - 21);

  controller.openMessageBoxWithMessage(QStringLiteral("Done."), false, QString(),
                                       QStringLiteral("YES"), 2, 2);
  QCoreApplication::processEvents();
  EXPECT_FALSE(box.tfBackGround->isVisible());
  EXPECT_FALSE(box.btnMessageBoxCancel->isVisible());
  EXPECT_FALSE(box.btnMessageBoxCancel->isEnabled());
  EXPECT_EQ(box.btnMessageBoxOK->geometry(), ok);

  controller.openMessageBoxWithMessage(QStringLiteral("Wait."), false, QStringLiteral("NO"),
                                       QString(), 2, 2);
  QCoreApplication::processEvents();
  EXPECT_FALSE(box.btnMessageBoxOK->isVisible());
  EXPECT_TRUE(box.btnMessageBoxCancel->isVisible());
}

// A worker opens and closes boxes while the main thread is busy: nothing of the window changes
// until the main thread runs the queued work, every event of the box's widgets is delivered on
// the main thread, and the boxes appear in the order asked.
TEST_F(MessageBox, WorkerOpensAndClosesWhileTheMainThreadDoesAllWindowWork) {
  auto& controller = startController();
  auto& box = controller.messageBox();
  QCoreApplication::processEvents();

  struct ThreadRecorder : QObject {
    bool eventFilter(QObject*, QEvent*) override {
      std::lock_guard lock(mutex);
      threads.insert(QThread::currentThread());
      return false;
    }
    std::mutex mutex;
    std::set<QThread*> threads;
  } recorder;
  box.installEventFilter(&recorder);
  for (QWidget* child : box.findChildren<QWidget*>()) {
    child->installEventFilter(&recorder);
  }
  const QSize sizeBefore = box.size();

  std::thread worker([&] {
    controller.openMessageBoxWithMessage(QStringLiteral("Hold the button."), false, QString(),
                                         QString(), 1, 1);
    EXPECT_EQ(controller.closeMessageBox(), 1);
    controller.openMessageBoxWithMessage(QStringLiteral("Updating..."), false, QString(), QString(),
                                         3, 1);
    EXPECT_EQ(controller.closeMessageBox(), 1);
    controller.openMessageBoxWithMessage(QStringLiteral("Restore the backup?"), true,
                                         QStringLiteral("NO"), QStringLiteral("YES"), 5, 14);
  });
  worker.join();
  EXPECT_EQ(controller.messageBoxStatus(), 14);
  EXPECT_EQ(controller.messageBoxText(), QStringLiteral("Restore the backup?"));
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.tfMessageBox->text(), QString());
  EXPECT_EQ(box.size(), sizeBefore);
  EXPECT_FALSE(box.tfBackGround->isVisible());

  QCoreApplication::processEvents();
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(box.tfMessageBox->text(), QStringLiteral("Restore the backup?"));
  EXPECT_EQ(box.size(), QSize(530, 355));  // the first box of the run was the worker's first
  EXPECT_TRUE(box.tfBackGround->isVisible());
  EXPECT_TRUE(box.btnMessageBoxOK->isVisible());
  EXPECT_EQ(box.shownCode(), 14);
  EXPECT_EQ(box.thread(), QCoreApplication::instance()->thread());
  std::lock_guard lock(recorder.mutex);
  EXPECT_EQ(recorder.threads, std::set<QThread*>{QCoreApplication::instance()->thread()});
}

// Follow-ups of the codes that reach other services: 9 writes to support, 10 opens the help
// page, both on Cancel only; 3 and 15 go to device selection on OK only.
TEST_F(MessageBox, SupportMailHelpPageAndSelectionFollowUps) {
  auto& controller = startController();
  controller.setDeviceTarget(0x4D10);
  controller.deviceRecognition();
  for (int code : {9, 10}) {
    controller.openMessageBoxWithMessage(QStringLiteral("?"), false, QStringLiteral("SEND Email"),
                                         QStringLiteral("OK"), 2, code);
    controller.messageBoxOK();
  }
  EXPECT_TRUE(log_.openedUrls.empty());
  controller.openMessageBoxWithMessage(QStringLiteral("?"), false, QStringLiteral("SEND Email"),
                                       QStringLiteral("OK"), 2, 9);
  controller.messageBoxCancel();
  controller.openMessageBoxWithMessage(QStringLiteral("?"), false, QStringLiteral("Help"),
                                       QStringLiteral("OK"), 2, 10);
  controller.messageBoxCancel();
  ASSERT_EQ(log_.openedUrls.size(), 2u);
  EXPECT_EQ(log_.openedUrls[0],
            QUrl(QStringLiteral("mailto:") + QString::fromUtf8(edition::kSupportAddress)));
  EXPECT_EQ(log_.openedUrls[1],
            QUrl(QString::fromUtf8(edition::kServerBase) +
                 QStringLiteral("OrvaBluetoothDeviceManagerHelp/Contents/Resources/English/"
                                "device_recognition_failure.html")));

  for (int code : {3, 15}) {
    controller.deviceRecognition();
    controller.openMessageBoxWithMessage(QStringLiteral("Failed."), true, QStringLiteral("NO"),
                                         QStringLiteral("OK"), 0, code);
    controller.messageBoxCancel();
    EXPECT_EQ(controller.mode(), 4) << code;
    controller.openMessageBoxWithMessage(QStringLiteral("Failed."), true, QString(),
                                         QStringLiteral("OK"), 0, code);
    controller.messageBoxOK();
    EXPECT_EQ(controller.mode(), 3) << code;
  }
}

// The save prompts of the three settings pages (codes 4, 5, 6): YES starts the page's save (the
// move goes on after it), NO drops the edits and moves on to where the switch was going.
TEST_F(MessageBox, SavePromptsSaveOrDiscardAndMoveOn) {
  for (const bool save : {true, false}) {
    for (int pageMode : {7, 8, 9}) {
      auto& controller = recognizedController();
      controller.setDetailViewController(pageMode);
      ASSERT_EQ(controller.mode(), pageMode);
      auto* page = static_cast<app::SettingsFrame*>(controller.currentDetailViewController());
      // Each page counts the settings it saves: a basic word, an FM value, a speed-dial number.
      page->dataCurrent().setBasicSetting20At(0, 0x55);
      page->dataCurrent().setFmRadioRDS(1);
      page->dataCurrent().setSpeedDialAt(0, std::string("5"));
      controller.firmwareRestore();
      ASSERT_EQ(controller.messageBoxStatus(), pageMode - 3);
      ASSERT_EQ(controller.mode(), pageMode);
      save ? controller.messageBoxOK() : controller.messageBoxCancel();
      if (save) {
        EXPECT_TRUE(controller.onProcessing()) << pageMode;
        EXPECT_EQ(page->modeToGo(), 6);
        EXPECT_TRUE(finishSave(*page));
      } else {
        EXPECT_EQ(controller.mode(), 6) << pageMode;
        EXPECT_FALSE(page->isSettingsChanged()) << pageMode;
      }
    }
  }
}

// Code 11 ends the camera update on the page of the mode; code 13 answers the all-settings
// sheet's save prompt through the basic page.
TEST_F(MessageBox, CameraUpdateEndAndAllSettingsPrompt) {
  for (int pageMode : {5, 6}) {
    auto& controller = startController();
    controller.setDeviceTarget(0x3020);
    controller.setRecognized(true);
    controller.setDetailViewController(pageMode);
    controller.openMessageBoxWithMessage(QStringLiteral("Done"), false, QString(),
                                         QStringLiteral("OK"), 0, 11);
    controller.messageBoxOK();
    EXPECT_EQ(controller.updateViewController()->checkMalvoranUpdateComplete(), pageMode == 5);
    EXPECT_EQ(controller.restoreViewController()->checkMalvoranUpdateComplete(), pageMode == 6);
  }

  for (const bool save : {true, false}) {
    auto& controller = recognizedController();
    controller.setDeviceSettingsWithStatus(true);
    auto* basic = controller.deviceSettingsViewController();
    basic->dataCurrent().setBasicSetting20At(0, 0x55);
    controller.openMessageBoxWithMessage(QStringLiteral("Save?"), false, QStringLiteral("NO"),
                                         QStringLiteral("YES"), 0, 13);
    save ? controller.messageBoxOK() : controller.messageBoxCancel();
    EXPECT_EQ(controller.mode(), 7);
    EXPECT_EQ(controller.onProcessing(), save);
    EXPECT_EQ(basic->isSettingsChanged(), save);
    EXPECT_TRUE(finishSave(*basic));
  }
}

// Code 14: the update worker waits on its page's flag, which every answer clears, closing the box
// without a button included (that counts as Cancel). Other boxes closed without a button have no
// follow-up: a save prompt closed so leaves the page and its edits as they are.
TEST_F(MessageBox, ClosedWithoutAButtonReleasesTheWaitingWorkerButActsOnNothingElse) {
  auto& controller = startController();
  auto& box = controller.messageBox();
  auto* update = controller.updateViewController();
  const struct {
    bool ok;
    bool dismiss;
    bool skip;
  } cases[] = {{true, false, true}, {false, false, false}, {false, true, false}};
  for (const auto& c : cases) {
    controller.setSkipRestoreBackupFile(false);
    update->setOpenedMessageBox(true);
    controller.openMessageBoxWithMessage(QStringLiteral("Restore?"), true, QStringLiteral("NO"),
                                         QStringLiteral("YES"), 2, 14);
    QCoreApplication::processEvents();
    if (c.dismiss) {
      QTest::keyClick(&box, Qt::Key_Escape);
    } else {
      (c.ok ? box.btnMessageBoxOK : box.btnMessageBoxCancel)->click();
    }
    EXPECT_FALSE(update->openedMessageBox());
    EXPECT_EQ(controller.skipRestoreBackupFile(), c.skip);
    EXPECT_EQ(controller.messageBoxStatus(), 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(box.isVisible());
  }

  controller.setDeviceTarget(0x3110);
  controller.setRecognized(true);
  {
    std::lock_guard lock(controller.dataMutex());
    controller.data().setAudioChannelTimeout(5);
  }
  controller.setDeviceSettingsWithStatus(true);
  auto* basic = controller.deviceSettingsViewController();
  basic->dataCurrent().setBasicSetting20At(0, 0x55);
  controller.deviceSelection();
  ASSERT_EQ(controller.messageBoxStatus(), 4);
  QCoreApplication::processEvents();
  box.close();  // the window's close button
  QCoreApplication::processEvents();
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(controller.messageBoxStatus(), 0);
  EXPECT_EQ(controller.mode(), 7);
  EXPECT_TRUE(basic->isSettingsChanged());

  // Nothing waits on the notices, the relaunch questions, the offers of help and the sheet's
  // information: closed without a button they neither move, nor quit, nor open anything.
  controller.setDeviceTarget(0x4D10);
  controller.deviceRecognition();
  ASSERT_EQ(controller.mode(), 4);
  for (int code : {0, 2, 3, 7, 8, 9, 10, 12, 15}) {
    controller.openMessageBoxWithMessage(QStringLiteral("?"), true, QStringLiteral("NO"),
                                         QStringLiteral("YES"), 0, code);
    QCoreApplication::processEvents();
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_EQ(controller.messageBoxStatus(), 0) << code;
    EXPECT_EQ(controller.mode(), 4) << code;
  }
  EXPECT_FALSE(controller.restartToRecover());
  EXPECT_EQ(log_.quits, 0);
  EXPECT_TRUE(log_.openedUrls.empty());
}

// Code 11 ends a camera update that the page's timer waits for: closing the box without its
// button (Escape, the window's close button) ends it as OK does, on the page of the mode.
TEST_F(MessageBox, ClosedWithoutAButtonTheCameraUpdateEndStillEndsTheUpdate) {
  for (const int pageMode : {5, 6}) {
    for (const bool escape : {true, false}) {
      SCOPED_TRACE(testing::Message() << "mode " << pageMode << (escape ? " Escape" : " close"));
      auto& controller = startController();
      controller.setDeviceTarget(0x3020);
      controller.setRecognized(true);
      controller.setDetailViewController(pageMode);
      auto* page =
          pageMode == 5 ? controller.updateViewController() : controller.restoreViewController();
      controller.openMessageBoxWithMessage(QStringLiteral("Switch the camera on."), true, QString(),
                                           QStringLiteral("OK"), 3, 11);
      QCoreApplication::processEvents();
      auto& box = controller.messageBox();
      ASSERT_TRUE(box.isVisible());
      if (escape) {
        QTest::keyClick(&box, Qt::Key_Escape);
      } else {
        box.close();
      }
      EXPECT_TRUE(page->checkMalvoranUpdateComplete());
      EXPECT_TRUE(page->updateFinished());
      EXPECT_EQ(page->updateProcessed(), 100);
      EXPECT_EQ(controller.messageBoxStatus(), 0);
      EXPECT_FALSE(box.isVisible());
    }
  }
}

// A notice without buttons is closed by its opener only.
TEST_F(MessageBox, BoxWithoutButtonsIgnoresEscapeAndTheCloseButton) {
  auto& controller = startController();
  auto& box = controller.messageBox();
  controller.openMessageBoxWithMessage(QStringLiteral("Hold the button."), false, QString(),
                                       QString(), 1, 1);
  QCoreApplication::processEvents();
  QTest::keyClick(&box, Qt::Key_Escape);
  box.close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(controller.messageBoxStatus(), 1);
  EXPECT_EQ(controller.closeMessageBox(), 1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(box.isVisible());
}

TEST_F(MessageBox, PageAnswersReplaceTheBuiltInFollowUps) {
  auto& controller = startController();
  std::vector<std::string> calls;
  controller.setMessageBoxAnswers(
      3, {[&] { calls.push_back("ok"); }, [&] { calls.push_back("cancel"); },
          app::WhenDismissed::kCancel});
  controller.openMessageBoxWithMessage(QStringLiteral("?"), false, QStringLiteral("NO"),
                                       QStringLiteral("YES"), 0, 3);
  controller.messageBoxOK();
  controller.openMessageBoxWithMessage(QStringLiteral("?"), false, QStringLiteral("NO"),
                                       QStringLiteral("YES"), 0, 3);
  QCoreApplication::processEvents();
  controller.messageBox().close();
  EXPECT_EQ(calls, (std::vector<std::string>{"ok", "cancel"}));
  EXPECT_EQ(controller.mode(), 3);
  EXPECT_EQ(controller.messageBoxAnswers(16), nullptr);
}

TEST_F(MessageBox, StatusBoxShowsThePageTitleAndTheStatusLine) {
  auto& controller = startController();
  controller.setDeviceTarget(0x4D10);
  controller.deviceRecognition();
  controller.setStatus(QStringLiteral("Something to read"), true);
  controller.showStatus();
  EXPECT_EQ(controller.messageBoxText(), QStringLiteral("[DEVICE RECOGNITION]\nSomething to read"));
  EXPECT_EQ(controller.messageBoxStatus(), 2);
  QCoreApplication::processEvents();
  auto& box = controller.messageBox();
  EXPECT_TRUE(box.tfBackGround->isVisible());
  EXPECT_EQ(box.btnMessageBoxOK->text(), QStringLiteral("OK"));
  EXPECT_FALSE(box.btnMessageBoxCancel->isVisible());
  controller.messageBoxOK();

  controller.setOnProcessing(true);
  controller.showStatus();
  EXPECT_EQ(controller.messageBoxStatus(), 0);
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

// The flashing instructions follow the target model and the UI language; none is a null text.
TEST_F(MessageBox, FlashingInstructionsForTheTargetModel) {
  auto& controller = startController();
  controller.setDeviceTarget(0x4D10);
  controller.setLanguageManager(1);
  EXPECT_EQ(controller.getMessageBoxFirstButton(),
            QStringLiteral("Maintenez le bouton Téléphone enfoncé jusqu'à ce que ce message "
                           "disparaisse."));
  EXPECT_TRUE(
      controller.getMessageBoxSecondButton().startsWith(QStringLiteral("Maintenez la "
                                                                       "molette")));
  controller.setDeviceTarget(0x4D06);
  EXPECT_TRUE(controller.getMessageBoxFailureFirstButton().isNull());
  EXPECT_FALSE(controller.getMessageBoxFileCreationFailed().isEmpty());
}

}  // namespace
}  // namespace app_test
