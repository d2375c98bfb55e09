// Shared test setup for the shell: one QApplication for the whole test program (created by a
// global test environment, so no test constructs its own), the user's data directory in a
// temporary folder, and a controller over fake system services.
#pragma once

#include "app/app_controller.h"
#include "app/app_delegate.h"
#include "app/main_window.h"
#include "pages/recognition/device_recognition_view_controller.h"
#include "pages/settings/device_settings_second_view_controller.h"
#include "pages/settings/settings_stand_in.h"
#include "pages/update/update_view_controller.h"
#include "sim/device_rig.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

// Test failures show Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.width() << "x" << rect.height() << "+" << rect.x() << "+" << rect.y();
}

namespace app_test {

// The name of a case of a test over both endless lists (net_test::HttpRoute::endless): chunked, or
// without a length.
inline std::string endlessListKind(const testing::TestParamInfo<bool>& info) {
  return info.param ? "Chunked" : "WithoutLength";
}

class QtApplicationEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    dataHome_ = std::make_unique<QTemporaryDir>();
    // The archive folder lives below the user's data directory; its parents are made on demand.
    qputenv("XDG_DATA_HOME", dataHome_->filePath(QStringLiteral("data/home")).toUtf8());
    application_ = std::make_unique<QApplication>(argc_, argv_);
    QApplication::setApplicationName(QStringLiteral("app_tests"));
  }
  void TearDown() override {
    application_.reset();
    dataHome_.reset();
  }

 private:
  int argc_ = 1;
  char name_[10] = "app_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QTemporaryDir> dataHome_;
  std::unique_ptr<QApplication> application_;
};

inline testing::Environment* const kQtApplicationEnvironment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

// What the shell asked of the system.
struct ServiceLog {
  int usbStarts = 0;
  int usbEnds = 0;
  int quits = 0;
  std::vector<std::pair<QString, QStringList>> detachedStarts;
  std::vector<QUrl> openedUrls;
  // What opening a URL answers.
  bool openUrlResult = true;
  std::vector<int> exits;
  // The names the save chooser was preset with, and what it answers (nothing: cancelled).
  std::vector<QString> proposedSaveNames;
  std::optional<QString> saveChoice;
  // The local time the services give.
  QDateTime now{QDate(2024, 3, 5), QTime(14, 7, 9)};
};

inline app::AppServices fakeServices(ServiceLog& log,
                                     QString systemVersion = QStringLiteral("Version 10.15.7")) {
  app::AppServices services;
  services.startUsbLibrary = [&log] { ++log.usbStarts; };
  services.endUsbLibrary = [&log] { ++log.usbEnds; };
  services.startDetached = [&log](const QString& program, const QStringList& arguments) {
    log.detachedStarts.emplace_back(program, arguments);
    return true;
  };
  services.openUrl = [&log](const QUrl& url) {
    log.openedUrls.push_back(url);
    return log.openUrlResult;
  };
  services.systemVersionString = [systemVersion] { return systemVersion; };
  services.cameraCardPath = [](int) { return std::optional<std::string>(); };
  services.quit = [&log] { ++log.quits; };
  services.exitNow = [&log](int status) { log.exits.push_back(status); };
  services.chooseSaveFile = [&log](QWidget*, const QString& proposedName) {
    log.proposedSaveNames.push_back(proposedName);
    return log.saveChoice;
  };
  services.now = [&log] { return log.now; };
  // No server unless a test gives one: nothing reaches the network.
  services.server.base.clear();
  return services;
}

// Update and restore pages that reach no server and no unit: no list comes back, a run ends at
// once without touching a device, no file is chosen, and the page timer runs every millisecond.
inline app::UpdatePageServices fakeUpdatePageServices() {
  app::UpdatePageServices services;
  services.fetchList = [](const QString&) { return std::optional<QByteArray>(); };
  services.updateWorker = [](app::UpdateViewController& page) { page.setUpdateFinished(true); };
  services.chooseFirmwareFile = [](QWidget*) { return std::optional<QString>(); };
  services.timerInterval = std::chrono::milliseconds(1);
  return services;
}

// A server list read held back until the test opens the gate (at most a minute; a gate that ends
// unopened lets the read go on).
class ListGate {
 public:
  app::UpdatePageServices services(std::optional<QByteArray> body = std::nullopt) {
    app::UpdatePageServices services = fakeUpdatePageServices();
    services.fetchList = [opened = opened_, body](const QString&) {
      opened.wait_for(std::chrono::seconds(60));
      return body;
    };
    return services;
  }
  void open() { promise_.set_value(); }

 private:
  std::promise<void> promise_;
  std::shared_future<void> opened_ = promise_.get_future().share();
};

// Ends the list read that entering an update or restore page started: waits for the list worker
// and gives the page timer its tick.
inline void finishListRead(app::UpdateViewController& page) {
  page.joinListWorker();
  page.timerMethodUpdate();
}

// A fresh data directory for every test: no configuration file unless the test writes one.
class ShellTest : public testing::Test {
 protected:
  void SetUp() override {
    QDir(app::ZADIDivezidizAzerideAppController::archiveFolderPath()).removeRecursively();
  }

  // Creates the controller (not yet started); `adjust` may replace some of the fake services.
  app::ZADIDivezidizAzerideAppController& makeController(
      const std::function<void(app::AppServices&)>& adjust = {}) {
    app::AppServices services = fakeServices(log_);
    if (adjust) {
      adjust(services);
    }
    controller_ = std::make_unique<app::ZADIDivezidizAzerideAppController>(std::move(services));
    controller_->updateViewController()->setServices(fakeUpdatePageServices());
    controller_->restoreViewController()->setServices(fakeUpdatePageServices());
    controller_->deviceRecognitionViewController()->setPollInterval(kPollInterval);
    controller_->deviceSettingsViewController()->setPollInterval(kPollInterval);
    controller_->deviceSettingsSecondViewController()->setPollInterval(kPollInterval);
    controller_->deviceSettingsSpeedDialViewController()->setPollInterval(kPollInterval);
    return *controller_;
  }
  // Creates and starts the controller as the application does, with `adjustServices_` applied.
  app::ZADIDivezidizAzerideAppController& startController() {
    makeController(adjustServices_).initializeObject();
    return *controller_;
  }

  // Replaces some of the fake services of the controllers that startController makes.
  std::function<void(app::AppServices&)> adjustServices_;

  // A system that refuses every new thread, as std::thread reports it.
  static void refuseThreads(app::AppServices& services) {
    services.startThread = [](std::function<void()>) -> std::thread {
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
  }

  static void writeArchive(const device_data::KeyedArchive& archive) {
    QDir().mkpath(app::ZADIDivezidizAzerideAppController::archiveFolderPath());
    ASSERT_TRUE(
        device_data::writeKeyedArchive(
            app::ZADIDivezidizAzerideAppController::configurationFilePath().toStdString(), archive)
            .ok);
  }
  static device_data::KeyedArchive readArchive() {
    auto read = device_data::readKeyedArchive(
        app::ZADIDivezidizAzerideAppController::configurationFilePath().toStdString(),
        app::ZADIDivezidizAzerideAppController::kArchiveClassName);
    EXPECT_TRUE(read.ok()) << read.error;
    return read.archive;
  }
  static device_data::KeyedArchive controllerArchive() {
    return device_data::KeyedArchive(app::ZADIDivezidizAzerideAppController::kArchiveClassName);
  }

  // Handles events until the running recognition has ended and its timer has acted (a recognition
  // on the simulated units takes no real time beyond the work itself). False when it did not end.
  bool finishRecognition() {
    auto* page = controller_->deviceRecognitionViewController();
    QElapsedTimer elapsed;
    elapsed.start();
    while (page->timerRunning() && elapsed.elapsed() < kRecognitionBoundMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();  // queued message-box work
    return !page->timerRunning();
  }

  // Handles events until the settings page's save has ended and its timer has acted. False when
  // it did not end.
  static bool finishSave(app::SettingsFrame& page) { return finishTimer(page); }

  // Handles events until `page`'s timer has stopped (the work it watched has ended and the timer
  // has acted on it). False when it did not stop.
  template <typename Page>
  static bool finishTimer(const Page& page) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (page.timerRunning() && elapsed.elapsed() < kRecognitionBoundMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const bool stopped = !page.timerRunning();
    // Queued message-box work, without timer ticks: the page the timer handed over to (a
    // recognition after a save) must not move on before the test has looked at it.
    QCoreApplication::sendPostedEvents();
    return stopped;
  }

  // The page view shown in the detail box.
  QWidget* shownView() const {
    const auto children = controller_->window().boxDetail->findChildren<QWidget*>(
        QString(), Qt::FindDirectChildrenOnly);
    return children.size() == 1 ? children.front() : nullptr;
  }

  // Shows settings page `mode` for a recognized unit of `model` at firmware major.minor with its
  // factory settings (and `adjust` applied).
  void showSettingsPage(
      int mode, int model, int major, int minor,
      const std::function<void(device_data::ORVABluetoothDeviceData&)>& adjust = {}) {
    device_data::ORVABluetoothDeviceData record;
    record.setDeviceRecognized(model);
    record.setDeviceVersionMajor(major);
    record.setDeviceVersionMinor(minor);
    record.initializeObjectWithDevice(model, major, minor);
    if (adjust) adjust(record);
    controller_->setDeviceTarget(model);
    controller_->setUsbStatus(model);
    controller_->setRecognized(true);
    {
      std::lock_guard lock(controller_->dataMutex());
      controller_->data() = record;
    }
    controller_->setDetailViewController(mode);
  }

  // Runs the event loop until the application quits; a watchdog of a minute ends it with 1.
  static int runEventLoop() {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(60'000);
    return QApplication::exec();
  }

  static constexpr std::chrono::milliseconds kPollInterval{1};
  // The real time a wait for work on the simulated units (fake time) may take before the test
  // fails: only a broken test reaches it, however loaded the machine.
  static constexpr qint64 kRecognitionBoundMs = 60'000;

  // Every device the shell may reach is simulated (on fake time); the rig outlives the controller.
  sim::DeviceRig rig_;
  ServiceLog log_;
  std::unique_ptr<app::ZADIDivezidizAzerideAppController> controller_;
};

}  // namespace app_test
