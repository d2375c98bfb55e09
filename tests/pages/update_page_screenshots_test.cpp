// Screenshots of the update and restore pages in several UI languages, for checking by eye that no
// text is cut or overlapping and that every glyph is there. Written only when ODM_SCREENSHOT_DIR
// names a folder: ODM_SCREENSHOT_DIR=/tmp/shots ./build/tests/pages_tests
// --gtest_filter='*Screens*'
#include "screenshot_fixture.h"

#include "pages/update/update_view_controller.h"

#include "app/manager_update_check.h"
#include "device_data/device_archive.h"
#include "net/http_fixture.h"
#include "text/update_texts.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace app_test {
namespace {

using app::UpdateViewController;

class UpdatePageScreenshots : public ScreenshotTest {
 protected:
  app::ZADIDivezidizAzerideAppController& recognized(int model, int major, int minor) {
    auto& controller = startController();
    controller.setDeviceTarget(model);
    controller.setUsbStatus(model);
    controller.setRecognized(true);
    std::lock_guard lock(controller.dataMutex());
    controller.data().setDeviceRecognized(model);
    controller.data().setDeviceVersionMajor(major);
    controller.data().setDeviceVersionMinor(minor);
    return controller;
  }

  // Enters the update page of a 0x3310 unit on `major`.`minor` in `language`, its list read ended
  // with v2.1 listed.
  UpdateViewController& updatePageIn(int language, int major, int minor) {
    auto& controller = recognized(0x3310, major, minor);
    // The check for a newer application may ask a server and keeps the window busy meanwhile.
    EXPECT_TRUE(net_test::waitUntil([&] { return !controller.managerUpdateCheck().running(); }));
    controller.setLanguageManager(language);
    controller.firmwareUpdate();
    auto& page = *controller.updateViewController();
    finishListRead(page);
    page.setLatestVersionMajor(2);
    page.setLatestVersionMinor(1);
    return page;
  }

  // Writes `backup` (taken now) as the settings backup of its model and enters the restore page in
  // `language`, its list read ended with the backed-up version listed.
  UpdateViewController& restorePageWith(device_data::ORVABluetoothDeviceData backup, int language) {
    auto& controller = *controller_;
    backup.setManagerVersionMajor(1);
    backup.setManagerVersionMinor(1);
    backup.setDateArchived(std::chrono::system_clock::now());
    QDir().mkpath(app::ZADIDivezidizAzerideAppController::archiveFolderPath());
    EXPECT_TRUE(
        device_data::writeDeviceDataArchive(
            UpdateViewController::settingsBackupPath(backup.deviceRecognized()).toStdString(),
            backup)
            .ok);
    controller.setLanguageManager(language);
    controller.firmwareRestore();
    auto& page = *controller.restoreViewController();
    page.joinListWorker();
    page.setRestorePossible(true);
    page.timerMethodUpdate();
    return page;
  }
};

const char* kLanguageTags[] = {"en", "fr", "de", "it", "ja", "ko", "es",
                               "nl", "ru", "zh", "fi", "cs", "pl"};

TEST_F(UpdatePageScreenshots, UpdatePageWithLanguageChoice) {
  for (int language : {0, 2, 4, 10, 12}) {
    auto& page = updatePageIn(language, 1, 0);
    auto& controller = *controller_;
    page.addLanguageItem(QStringLiteral("English"), QStringLiteral("BELVORSK4-v2.1-en.img"));
    page.addLanguageItem(QStringLiteral("German"), QStringLiteral("BELVORSK4-v2.1-de.img"));
    page.setFirmwareFile(QStringLiteral("/home/user/Downloads/BELVORSK4-v2.1-en.img"));
    page.setControls();
    controller.setStatus(
        QString::fromStdString(ui_text::vexa_string_press_update_button_in(language)), false);
    save(QStringLiteral("update-%1.png").arg(QLatin1String(kLanguageTags[language])));

    page.setUpdateProcessed(57);
    page.setControls();
    save(QStringLiteral("update-progress-%1.png").arg(QLatin1String(kLanguageTags[language])));

    page.setNewUpdateFound(true);
    page.setState(app::kStateIdle);
    page.timerMethodUpdate();
    QCoreApplication::processEvents();
    ASSERT_TRUE(page.sheetNewUpdateFound->grab().save(
        folder_ +
        QStringLiteral("/new-update-sheet-%1.png").arg(QLatin1String(kLanguageTags[language]))));
    page.noButtonSelectedAt();
  }
}

TEST_F(UpdatePageScreenshots, RestorePageWithBackup) {
  for (int language : {0, 2, 4, 10, 12}) {
    for (int tab : {0, 1, 2}) {
      auto& controller = recognized(0x4D10, 4, 3);
      device_data::ORVABluetoothDeviceData backup;
      backup.setDeviceRecognized(0x4D10);
      backup.setDeviceVersionMajor(4);
      backup.setDeviceVersionMinor(3);
      backup.setHandsfreeVOX(1);
      backup.setFmRadioRegion(4);
      backup.setFmRadioPresetsAt(0, 8750);
      backup.setFmRadioPresetsAt(1, 10790);
      backup.setSpeedDialAt(0, std::string("+358401234567"));
      auto& page = restorePageWith(backup, language);
      page.setTabSet({3, {1, 2, 3}, tab});
      page.setControls();
      controller.setControls();  // the window's tab header follows the page's tab
      save(QStringLiteral("restore-tab%1-%2.png")
               .arg(tab + 1)
               .arg(QLatin1String(kLanguageTags[language])));
      if (tab == 0) {
        // With a choice of voice-prompt languages.
        page.addLanguageItem(QStringLiteral("English"), QStringLiteral("en.img"));
        page.addLanguageItem(QStringLiteral("Finnish"), QStringLiteral("fi.img"));
        page.setControls();
        save(
            QStringLiteral("restore-languages-%1.png").arg(QLatin1String(kLanguageTags[language])));
      }
    }
  }
}

// A model whose basic tab shows the settings table instead of the rows.
TEST_F(UpdatePageScreenshots, RestorePageWithSettingsTable) {
  for (int language : {0, 2, 4, 10}) {
    recognized(0x3110, 3, 1);
    device_data::ORVABluetoothDeviceData backup;
    backup.setDeviceRecognized(0x3110);
    backup.setDeviceVersionMajor(3);
    backup.setDeviceVersionMinor(1);
    for (int i = 0; i < device_data::kSpeedDialCount; ++i) backup.setSpeedDialAt(i, std::string());
    restorePageWith(backup, language);
    save(QStringLiteral("restore-table-%1.png").arg(QLatin1String(kLanguageTags[language])));
  }
}

// A download in progress: the Update button reads Cancel, every other control waits.
TEST_F(UpdatePageScreenshots, UpdatePageWhileDownloading) {
  net_test::HttpFixture server;
  net_test::HttpRoute drip = net_test::HttpRoute::ok(QByteArray(1000, 'x'));
  drip.dripInterval = std::chrono::milliseconds(50);
  server.serve(QStringLiteral("fw.img"), drip);
  adjustServices_ = [&server](app::AppServices& services) {
    services.server.base = server.base();
    services.server.downloadRateWindow = std::chrono::seconds(10);
  };
  QTemporaryDir target;
  log_.saveChoice = target.filePath(QStringLiteral("fw.img"));
  for (int language : {0, 4, 9, 10, 12}) {
    auto& page = updatePageIn(language, 2, 1);
    page.setFileNameLatestVersion(QStringLiteral("fw.img"));
    page.setControls();
    page.btnDownload->click();
    ASSERT_EQ(page.state(), app::kStateDownloadingFirmware);
    save(QStringLiteral("update-downloading-%1.png").arg(QLatin1String(kLanguageTags[language])));
    page.btnUpdate->click();
    ASSERT_EQ(page.state(), app::kStateIdle);
    save(QStringLiteral("update-cancelled-%1.png").arg(QLatin1String(kLanguageTags[language])));
  }
}

// A backup file that is there but damaged: the status says so.
TEST_F(UpdatePageScreenshots, RestorePageWithADamagedBackup) {
  for (int language : {0, 4, 9, 10, 12}) {
    auto& controller = recognized(0x4D10, 4, 3);
    QDir().mkpath(app::ZADIDivezidizAzerideAppController::archiveFolderPath());
    QFile file(UpdateViewController::settingsBackupPath(0x4D10));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(300, '\x5a'));
    file.close();
    controller.setLanguageManager(language);
    controller.firmwareRestore();
    controller.restoreViewController()->joinListWorker();
    controller.restoreViewController()->timerMethodUpdate();
    save(QStringLiteral("restore-damaged-%1.png").arg(QLatin1String(kLanguageTags[language])));
  }
}

}  // namespace
}  // namespace app_test
