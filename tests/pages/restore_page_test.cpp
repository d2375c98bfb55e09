// The restore page with a settings backup: which summary rows, FM radio and speed-dial entries and
// whether the settings table are shown.
#include "update_page_fixture.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTableWidget>

namespace app_test {
namespace {

class RestorePage : public UpdatePage {
 protected:
  // The restore page of a recognized `model` showing `backup`, its list read ended with the
  // backed-up version listed, on the tab of kind `tab`.
  UpdateViewController& showing(int model, const device_data::ORVABluetoothDeviceData& backup,
                                int tab = 1, int language = 0) {
    auto& controller = recognized(model);
    controller.setLanguageManager(language);
    writeBackup(model, backup);
    controller.firmwareRestore();
    auto& page = restorePage();
    page.joinListWorker();
    page.setRestorePossible(true);
    page.timerMethodUpdate();
    page.setTabSet({3, {1, 2, 3}, tab - 1});
    page.setControls();
    return page;
  }

  // The numbers of the summary rows shown.
  static std::vector<int> shownRows(const UpdateViewController& page) {
    std::vector<int> rows;
    for (int row = 0; row < 6; ++row) {
      const auto index = static_cast<std::size_t>(row);
      if (!page.lblRestoredData[index]->isHidden()) {
        EXPECT_FALSE(page.tfRestoredData[index]->isHidden());
        rows.push_back(row + 1);
      }
    }
    return rows;
  }
};

TEST_F(RestorePage, BasicSettingsRowsOfTheBackedUpModel) {
  auto backup = backupOf(0x4D10, 4, 1);
  backup.setHandsfreeVOX(1);
  backup.setMicrophoneBoost(1);
  auto& page = showing(0x4D10, backup);
  EXPECT_EQ(shownRows(page), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(page.lblRestoredData[0]->text(), QStringLiteral("VOX Phone:"));
  EXPECT_EQ(page.tfRestoredData[0]->text(), QStringLiteral("Enabled"));
  EXPECT_EQ(page.lblRestoredData[5]->text(), QStringLiteral("Microphone Boosting:"));
  EXPECT_TRUE(page.scrollViewRestore->isHidden());

  auto& other = showing(0x4D20, backupOf(0x4D20, 4, 1));
  EXPECT_EQ(shownRows(other), (std::vector<int>{1, 2, 3, 4, 5}));

  auto& french = showing(0x4D10, backup, 1, 1);
  EXPECT_EQ(french.lblRestoredData[0]->text(), QStringLiteral("VOX téléphone:"));
  EXPECT_EQ(french.tfRestoredData[0]->text(), QStringLiteral("Activé"));
}

// The summary fills one row for 0x2110 and three for 0x2120: those are the rows shown.
TEST_F(RestorePage, ShownRowsFollowTheRowsTheSummaryFills) {
  auto& single = showing(0x2110, backupOf(0x2110, 1, 0));
  EXPECT_EQ(shownRows(single), (std::vector<int>{1}));
  auto& three = showing(0x2120, backupOf(0x2120, 1, 0), 3);
  EXPECT_EQ(shownRows(three), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(three.lblRestoredData[2]->text(), QStringLiteral("High Quality A2DP:"));
  auto& none = showing(0x3020, backupOf(0x3020, 1, 0));
  EXPECT_EQ(shownRows(none), (std::vector<int>{}));
}

TEST_F(RestorePage, FmRadioTabWithSixPresets) {
  auto backup = backupOf(0x6010, 1, 2);
  backup.setFmRadioRegion(1);
  backup.setFmRadioPresetsAt(5, 10110);
  backup.setFmRadioPresetsAt(6, 9000);  // not shown: the unit has six presets
  auto& page = showing(0x6010, backup, 3);
  EXPECT_EQ(shownRows(page), (std::vector<int>{1, 2, 3, 6}));
  EXPECT_EQ(page.lblRestoredDate->text(), QStringLiteral("Radio Region:"));
  EXPECT_EQ(page.tfRestoredDate->text(), QStringLiteral("Americas"));
  EXPECT_EQ(page.tfRestoredData[2]->text(), QStringLiteral("  6: 101.1 MHz"));
  EXPECT_EQ(page.lblRestoredData[0]->text(),
            QString(20, QLatin1Char(' ')) + QStringLiteral("  1: Empty"));
  EXPECT_EQ(page.tfRestoredData[5]->text(), QStringLiteral("Disabled"));
}

TEST_F(RestorePage, SpeedDialTabWithEmptyAndAbsentEntries) {
  auto backup = backupOf(0x4D10, 4, 3);
  backup.setSpeedDialAt(0, std::string("+35840123"));
  backup.setSpeedDialAt(1, std::string());
  struct Case {
    int language;
    const char* label;
    const char* empty;
  };
  const Case cases[] = {{0, "Speed Dial 2: ", "Empty"},
                        {2, "Kurzwahl 2: ", "Leer"},
                        {4, "Speedダイヤル 2: ", "未入力"}};
  for (const Case& c : cases) {
    auto& page = showing(0x4D10, backup, 2, c.language);
    EXPECT_EQ(shownRows(page), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(page.tfRestoredData[0]->text(), QStringLiteral("+35840123"));
    EXPECT_EQ(page.lblRestoredData[1]->text(), QString::fromUtf8(c.label));
    EXPECT_EQ(page.tfRestoredData[1]->text(), QString::fromUtf8(c.empty));  // empty text
    EXPECT_EQ(page.tfRestoredData[2]->text(), QString::fromUtf8(c.empty));  // never set
  }
}

TEST_F(RestorePage, SettingsTableOnTheBasicTab) {
  auto& page = showing(0x3110, backupOf(0x3110, 3, 1));
  EXPECT_FALSE(page.scrollViewRestore->isHidden());
  EXPECT_FALSE(page.tableViewRestore->isHidden());
  EXPECT_EQ(shownRows(page), (std::vector<int>{}));
  EXPECT_EQ(page.tableViewRestore->rowCount(), 18);
  EXPECT_EQ(page.tableViewRestore->item(0, 0)->text(), QStringLiteral("Unit Language"));
  EXPECT_EQ(page.tableViewRestore->item(0, 1)->text(), QStringLiteral("English"));

  // The table does not depend on the version of the system.
  auto& older = showing(0x3110, backupOf(0x3110, 3, 0));
  controller_->setOsVersionPrimary(10);
  controller_->setOsVersionSecondary(6);
  older.setControls();
  EXPECT_FALSE(older.tableViewRestore->isHidden());
  EXPECT_EQ(older.tableViewRestore->rowCount(), 16);

  // Other tabs and pages without a usable backup hide it.
  older.setTabIndexSelected(2);
  older.setControls();
  EXPECT_TRUE(older.tableViewRestore->isHidden());
  EXPECT_EQ(shownRows(older), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// Long setting names wrap in the settings table and their row grows, in every language.
TEST_F(RestorePage, SettingsTableRowsFitTheirNames) {
  for (int language = 0; language < 13; ++language) {
    auto& page = showing(0x3110, backupOf(0x3110, 3, 1), 1, language);
    controller_->window().show();
    QCoreApplication::processEvents();
    const QTableWidget& table = *page.tableViewRestore;
    ASSERT_EQ(table.rowCount(), 18);
    const QFontMetrics metrics(table.font());
    constexpr int kCellPadding = 8;
    for (int row = 0; row < table.rowCount(); ++row) {
      const QString name = table.item(row, 0)->text();
      const QRect needed = metrics.boundingRect(
          QRect(0, 0, table.columnWidth(0) - kCellPadding, 1000), Qt::TextWordWrap, name);
      EXPECT_LE(needed.height(), table.rowHeight(row)) << language << ": " << name.toStdString();
    }
  }
}

// The no-backup text split over the first row, trailing blank kept.
TEST_F(RestorePage, NoBackupTextOverTheFirstRow) {
  auto& page = showing(0x4D10, backupOf(0x4D10, 4, 1), 1, 3);
  page.displayNOBackupFirmware();
  EXPECT_EQ(page.lblRestoredData[0]->text(), QStringLiteral("Nessun backup "));
  EXPECT_EQ(page.tfRestoredData[0]->text(), QStringLiteral("firmware"));
  controller_->setLanguageManager(13);
  page.displayNOBackupFirmware();
  EXPECT_EQ(page.lblRestoredData[0]->text(), QStringLiteral("NO backup "));
}

// An older backup without camera words 2 and 3 must say so to the restore that writes it back.
TEST_F(RestorePage, TheBackupKeptIsTheDecodedRecord) {
  auto& controller = recognized(0x5510);
  device_data::KeyedArchive archive = device_data::encodeDeviceData(backupOf(0x5510, 2, 0));
  archive.erase("keyBasicSettingHALMUNCamera03");
  archive.erase("keyBasicSettingHALMUNCamera04");
  QDir().mkpath(app::ZADIDivezidizAzerideAppController::archiveFolderPath());
  ASSERT_TRUE(device_data::writeKeyedArchive(
                  UpdateViewController::settingsBackupPath(0x5510).toStdString(), archive)
                  .ok);
  controller.firmwareRestore();
  auto& page = restorePage();
  page.joinListWorker();
  const app::RecognitionInfo held = page.dataToUnarchive();
  ASSERT_NE(held, nullptr);
  EXPECT_FALSE(held->hasCameraWords23());
  page.timerMethodUpdate();
}

}  // namespace
}  // namespace app_test
