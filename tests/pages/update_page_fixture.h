// Shared setup of the update and restore page tests: a started controller with a recognized unit,
// counting page services and settings backups written by the project's own archive writer.
#pragma once

#include "../app/app_fixture.h"
#include "app/manager_update_check.h"
#include "net/http_fixture.h"

#include "pages/update/update_view_controller.h"

#include "device_data/device_archive.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <atomic>
#include <string>
#include <vector>

namespace app_test {

using app::UpdateViewController;

class UpdatePage : public ShellTest {
 protected:
  // A started controller with a unit of `model` recognized as recognition leaves it.
  app::ZADIDivezidizAzerideAppController& recognized(int model, int usbStatus = -1, int major = 1,
                                                     int minor = 0) {
    auto& controller = startController();
    // A check for a newer application against a server keeps the window busy until it ends.
    EXPECT_TRUE(net_test::waitUntil([&] { return !controller.managerUpdateCheck().running(); }));
    controller.setDeviceTarget(model);
    controller.setUsbStatus(usbStatus < 0 ? model : usbStatus);
    controller.setRecognized(true);
    std::lock_guard lock(controller.dataMutex());
    controller.data().setDeviceRecognized(model);
    controller.data().setDeviceVersionMajor(major);
    controller.data().setDeviceVersionMinor(minor);
    return controller;
  }

  // Services that count list reads and update-worker starts.
  app::UpdatePageServices countingServices() {
    app::UpdatePageServices services = fakeUpdatePageServices();
    services.fetchList = [this](const QString& name) {
      ++listReads_;
      lastList_ = name;
      return std::optional<QByteArray>();
    };
    services.updateWorker = [this](UpdateViewController& page) {
      ++workerStarts_;
      workerFile_ = page.firmwareFile();
      workerMode_ = page.appController()->mode();
    };
    services.chooseFirmwareFile = [this](QWidget*) { return chosenFile_; };
    return services;
  }

  UpdateViewController& updatePage() { return *controller_->updateViewController(); }
  UpdateViewController& restorePage() { return *controller_->restoreViewController(); }

  std::atomic<int> listReads_{0};
  std::atomic<int> workerStarts_{0};
  QString lastList_;
  QString workerFile_;
  int workerMode_ = 0;
  std::optional<QString> chosenFile_;
};

inline device_data::ORVABluetoothDeviceData backupOf(int model, int major, int minor) {
  device_data::ORVABluetoothDeviceData backup;
  backup.setDeviceRecognized(model);
  backup.setManagerVersionMajor(1);
  backup.setManagerVersionMinor(1);
  backup.setDeviceVersionMajor(major);
  backup.setDeviceVersionMinor(minor);
  return backup;
}

// A backup as the update worker prepares it, with every key a restore writes: its speed-dial
// entries are texts, empty unless set (never absent).
inline device_data::ORVABluetoothDeviceData completeBackupOf(int model, int major, int minor) {
  device_data::ORVABluetoothDeviceData backup = backupOf(model, major, minor);
  for (int i = 0; i < device_data::kSpeedDialCount; ++i) backup.setSpeedDialAt(i, std::string());
  return backup;
}

inline void writeBackup(int target, const device_data::ORVABluetoothDeviceData& backup) {
  QDir().mkpath(app::ZADIDivezidizAzerideAppController::archiveFolderPath());
  ASSERT_TRUE(device_data::writeDeviceDataArchive(
                  UpdateViewController::settingsBackupPath(target).toStdString(), backup)
                  .ok);
}

// The texts of `page` that do not fit their control, in the control's font: labels line by line,
// buttons with room for their frame. A wrapping label is measured against its height too.
inline std::vector<std::string> clippedTexts(const QWidget* page) {
  std::vector<std::string> clipped;
  auto describe = [](const QWidget* widget, const QString& text) {
    return (widget->objectName().isEmpty() ? std::string(widget->metaObject()->className())
                                           : widget->objectName().toStdString()) +
           ": " + text.toStdString();
  };
  for (const QLabel* label : page->findChildren<QLabel*>()) {
    if (label->isHidden() || label->text().isEmpty()) continue;
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
      const QRect needed =
          metrics.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text());
      if (needed.height() > room.height()) clipped.push_back(describe(label, label->text()));
      continue;
    }
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
      if (metrics.horizontalAdvance(line) > room.width()) {
        clipped.push_back(describe(label, line));
      }
    }
    if (metrics.lineSpacing() * lines.size() > room.height() + metrics.leading() + 2) {
      clipped.push_back(describe(label, label->text()));
    }
  }
  for (const QPushButton* button : page->findChildren<QPushButton*>()) {
    if (button->isHidden() || button->text().isEmpty()) continue;
    constexpr int kButtonPadding = 8;
    if (QFontMetrics(button->font()).horizontalAdvance(button->text()) >
        button->width() - kButtonPadding) {
      clipped.push_back(describe(button, button->text()));
    }
  }
  return clipped;
}

}  // namespace app_test
