// SIGINT and SIGTERM, raised for real, quit as Quit does: the configuration archive is written and
// the USB library ended; a running worker is waited for, within a bound.
#include "app_fixture.h"

#include "app/quit_signals.h"
#include "pages/settings/settings_stand_in.h"

#include <QTimer>

#include <csignal>

namespace app_test {
namespace {

using namespace std::chrono_literals;

class QuitSignalsTest : public ShellTest {
 protected:
  // A started controller whose quit and immediate exit end the event loop, with a delegate that
  // archives at the application's end and takes the signals.
  app::ZADIDivezidizAzerideAppController& start() {
    auto& controller = makeController([this](app::AppServices& services) {
      services.quit = [this] {
        quitWhileBusy_ = controller_->onProcessing();
        QCoreApplication::quit();
      };
      services.exitNow = [this](int status) {  // the process ends: no application's end runs
        log_.exits.push_back(status);
        QObject::disconnect(connection_);
        QCoreApplication::exit(0);
      };
    });
    controller.initializeObject();
    controller.setDeviceTarget(0x5020);
    delegate_ = std::make_unique<app::ZADIDivezidizAzerideAppDelegate>(controller);
    connection_ = QObject::connect(qApp, &QCoreApplication::aboutToQuit, delegate_.get(),
                                   [this] { delegate_->applicationWillTerminate(); });
    signals_ =
        std::make_unique<app::QuitSignals>([this](int signal) { delegate_->quitOnSignal(signal); });
    EXPECT_TRUE(signals_->installed());
    return controller;
  }
  void TearDown() override {
    QObject::disconnect(connection_);
    signals_.reset();
    ShellTest::TearDown();
  }

  std::unique_ptr<app::ZADIDivezidizAzerideAppDelegate> delegate_;
  std::unique_ptr<app::QuitSignals> signals_;
  QMetaObject::Connection connection_;
  bool quitWhileBusy_ = false;
};

TEST_F(QuitSignalsTest, SignalQuitsAsQuitDoes) {
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    start();
    log_ = ServiceLog();
    std::raise(signal);
    EXPECT_EQ(runEventLoop(), 0);
    EXPECT_EQ(readArchive().decodeInt("keyDeviceTarget"), 0x5020);
    EXPECT_EQ(log_.usbEnds, 1);
    EXPECT_TRUE(log_.exits.empty());
    TearDown();
  }
  // Without the handlers the signals are back to what they were.
  EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);
}

// Nobody is there to answer a question: unsaved settings do not hold a signal's quit up.
TEST_F(QuitSignalsTest, UnsavedSettingsAskNothing) {
  auto& controller = start();
  showSettingsPage(7, 0x4D10, 3, 2);
  controller.window().show();
  auto& page = *controller.deviceSettingsViewController();
  page.dataCurrent().setIntercomVOX(1 - page.dataCurrent().intercomVOX());
  ASSERT_TRUE(page.isSettingsChanged());
  std::raise(SIGTERM);
  EXPECT_EQ(runEventLoop(), 0);
  EXPECT_EQ(controller.quitPrompt(), nullptr);
  EXPECT_EQ(log_.usbEnds, 1);
}

TEST_F(QuitSignalsTest, RunningWorkerIsWaitedForUntilItsResult) {
  auto& controller = start();
  controller.setOnProcessing(true);
  delegate_->setSignalQuitTiming(60s, 1ms);  // a bound far above the 30 ms the worker takes
  std::raise(SIGTERM);
  std::raise(SIGINT);  // a second signal changes nothing
  QTimer::singleShot(30, [&controller] {
    controller.setDeviceTarget(0x4D10);
    controller.setOnProcessing(false);  // the worker's result is in
  });
  EXPECT_EQ(runEventLoop(), 0);
  EXPECT_FALSE(quitWhileBusy_);
  EXPECT_EQ(readArchive().decodeInt("keyDeviceTarget"), 0x4D10);
  EXPECT_EQ(log_.usbEnds, 1);
  EXPECT_TRUE(log_.exits.empty());
}

TEST_F(QuitSignalsTest, WorkerThatDoesNotEndWithinTheBoundIsLeftBehind) {
  auto& controller = start();
  controller.setOnProcessing(true);
  delegate_->setSignalQuitTiming(20ms, 1ms);
  std::raise(SIGTERM);
  EXPECT_EQ(runEventLoop(), 0);
  EXPECT_EQ(log_.exits, std::vector<int>{128 + SIGTERM});
  EXPECT_EQ(readArchive().decodeInt("keyDeviceTarget"), 0x5020);  // written all the same
  EXPECT_EQ(log_.usbEnds, 0);  // the worker may still hold the link
  EXPECT_EQ(log_.quits, 0);
}

}  // namespace
}  // namespace app_test
