#include "app_fixture.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <thread>

namespace app_test {
namespace {

class MessageBox : public ShellTest {
 protected:
  QMessageBox* visibleBox() const {
    for (auto* box : controller_->window().findChildren<QMessageBox*>()) {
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

}  // namespace
}  // namespace app_test
