// The restore page with a settings backup: which summary rows, FM radio and speed-dial entries and
// whether the settings table are shown.
#include "update_page_fixture.h"

#include "sim/archive_xml.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTableWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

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

  // The restore page of a recognized unit of the backup's model, with the backup's file as
  // `change` leaves it, once its list read has ended.
  UpdateViewController& readingBackup(
      const device_data::ORVABluetoothDeviceData& backup,
      const std::function<void(const std::filesystem::path&)>& change) {
    const int model = backup.deviceRecognized();
    auto& controller = recognized(model);
    restorePage().setServices(countingServices());
    writeBackup(model, backup);
    change(UpdateViewController::settingsBackupPath(model).toStdString());
    controller.firmwareRestore();
    restorePage().joinListWorker();
    return restorePage();
  }
  // Removes every backup and forgets the list reads.
  void forgetBackups() {
    QDir(app::ZADIDivezidizAzerideAppController::archiveFolderPath()).removeRecursively();
    listReads_ = 0;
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
  auto backup = completeBackupOf(0x6010, 1, 2);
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
  auto& page = showing(0x3110, completeBackupOf(0x3110, 3, 1));
  EXPECT_FALSE(page.scrollViewRestore->isHidden());
  EXPECT_FALSE(page.tableViewRestore->isHidden());
  EXPECT_EQ(shownRows(page), (std::vector<int>{}));
  EXPECT_EQ(page.tableViewRestore->rowCount(), 18);
  EXPECT_EQ(page.tableViewRestore->item(0, 0)->text(), QStringLiteral("Unit Language"));
  EXPECT_EQ(page.tableViewRestore->item(0, 1)->text(), QStringLiteral("English"));

  // The table does not depend on the version of the system.
  auto& older = showing(0x3110, completeBackupOf(0x3110, 3, 0));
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
    auto& page = showing(0x3110, completeBackupOf(0x3110, 3, 1), 1, language);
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
  device_data::KeyedArchive archive = device_data::encodeDeviceData(completeBackupOf(0x5510, 2, 0));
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

// ---- Damaged backups ---------------------------------------------------------------------------

using device_data::KeyedArchive;

// Changes the stored archive at `path` as a damaged file would hold it.
void rewrite(const std::filesystem::path& path, const std::function<void(KeyedArchive&)>& change) {
  device_data::ArchiveReadResult read = device_data::readKeyedArchive(path);
  ASSERT_TRUE(read.ok()) << read.error;
  change(read.archive);
  ASSERT_TRUE(device_data::writeKeyedArchive(path, read.archive).ok);
}

// A backup as an older manager wrote it: no digest, and `change` on its values.
std::function<void(const std::filesystem::path&)> older(std::function<void(KeyedArchive&)> change =
                                                            [](KeyedArchive&) {}) {
  return [change](const std::filesystem::path& path) {
    rewrite(path, [&change](KeyedArchive& archive) {
      archive.erase(device_data::kSettingsDigestKey);
      change(archive);
    });
  };
}

// An older backup holding `value` under `key`.
std::function<void(const std::filesystem::path&)> olderWith(std::string key, int value) {
  return older([key, value](KeyedArchive& archive) { archive.encodeInt(key, value); });
}

// A backup of this manager with one bit of a stored int flipped.
std::function<void(const std::filesystem::path&)> flipped(std::string key, int bit) {
  return [key, bit](const std::filesystem::path& path) {
    rewrite(path, [&](KeyedArchive& archive) {
      archive.encodeInt(key, archive.decodeInt(key) ^ (1 << bit));
    });
  };
}

// The backup file converted to XML and then rewritten by `change`.
std::function<void(const std::filesystem::path&)> asXml(
    std::function<std::string(const std::string&)> change) {
  return [change](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    const std::string xml =
        sim::asXmlPropertyList({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    std::ofstream(path, std::ios::binary | std::ios::trunc) << change(xml);
  };
}

// The XML backup with a setting's entry repeated where only the property-list library reads it.
std::function<void(const std::filesystem::path&)> repeatHidden(sim::HiddenFromXml how) {
  return asXml([how](const std::string& xml) {
    return sim::withRepeatHidden(xml, "keyBasicSettingTOVASK01", how);
  });
}

// A backup that cannot be read as one, whose digest does not match, that holds a key no backup
// has, or that lacks a value the restore writes is refused before anything of it is shown or kept
// for a restore, and the status says it is damaged; a backup that is not there says there is none.
TEST_F(RestorePage, RefusedBackupsAreNotKeptAndSaySo) {
  using Path = std::filesystem::path;
  auto overHid = completeBackupOf(0x3110, 3, 1);
  overHid.setBasicSetting20At(0, 0x1C21);
  auto overUsb = completeBackupOf(0x5210, 1, 0);
  overUsb.setRadioTransmitGain(15);
  overUsb.setAudioChannelTimeout(5);
  const char* const kDamaged =
      "Failed to restore firmware. Backup firmware is damaged or not valid";
  const struct Case {
    const char* what;
    const device_data::ORVABluetoothDeviceData& backup;
    std::function<void(const Path&)> damage;
    const char* status;
  } cases[] = {
      {"no file", overHid, [](const Path& path) { std::filesystem::remove(path); },
       "Failed to restore firmware. NO backup firmware"},
      {"truncated", overHid,
       [](const Path& path) {
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
       },
       kDamaged},
      {"a key the restore writes is missing", overHid,
       older([](KeyedArchive& a) { a.erase("keyBasicSettingTOVASK02"); }), kDamaged},
      {"a speed-dial entry is missing", overHid,
       older([](KeyedArchive& a) { a.erase("keySpeedDial03"); }), kDamaged},
      {"only the model and the manager version", overUsb,
       [](const Path& path) {
         KeyedArchive bare{std::string(device_data::kDeviceDataClassName)};
         bare.encodeInt("keyManagerVersionMajor", 1);
         bare.encodeInt("keyManagerVersionMinor", 1);
         bare.encodeInt("keyDeviceRecognized", 0x5210);
         ASSERT_TRUE(device_data::writeKeyedArchive(path, bare).ok);
       },
       kDamaged},
      {"a number stored as text", overHid,
       older([](KeyedArchive& a) { a.encodeText("keyBasicSettingTOVASK01", "7201"); }), kDamaged},
      {"a flipped bit in a settings word", overHid, flipped("keyBasicSettingTOVASK01", 0),
       kDamaged},
      {"a flipped bit in the timeout", overUsb, flipped("keyAudioChannelTimeout", 2), kDamaged},
      {"an XML backup naming a setting twice", overHid, asXml([](const std::string& xml) {
         return sim::withEntryRepeated(xml, "keyBasicSettingTOVASK01");
       }),
       kDamaged},
      {sim::nameOf(sim::HiddenFromXml::kInDocumentTypeComment), overHid,
       repeatHidden(sim::HiddenFromXml::kInDocumentTypeComment), kDamaged},
      {sim::nameOf(sim::HiddenFromXml::kInEntityValue), overHid,
       repeatHidden(sim::HiddenFromXml::kInEntityValue), kDamaged},
      {sim::nameOf(sim::HiddenFromXml::kBetweenQuotedInstructions), overHid,
       repeatHidden(sim::HiddenFromXml::kBetweenQuotedInstructions), kDamaged},
      {sim::nameOf(sim::HiddenFromXml::kBehindQuotedSystemId), overHid,
       repeatHidden(sim::HiddenFromXml::kBehindQuotedSystemId), kDamaged},
      {sim::nameOf(sim::HiddenFromXml::kBehindQuotedAttribute), overHid,
       repeatHidden(sim::HiddenFromXml::kBehindQuotedAttribute), kDamaged},
      {"a flipped bit in the digest key's name", overHid,
       [](const Path& path) {
         rewrite(path, [](KeyedArchive& a) {
           a.encodeText("keySettingsDigesu", a.decodeText(device_data::kSettingsDigestKey));
           a.erase(device_data::kSettingsDigestKey);
         });
       },
       kDamaged},
      {"a flipped bit in the digest", overHid,
       [](const Path& path) {
         rewrite(path, [](KeyedArchive& a) {
           std::string digest = *a.decodeText(device_data::kSettingsDigestKey);
           digest[0] = static_cast<char>(digest[0] ^ 1);
           a.encodeText(device_data::kSettingsDigestKey, digest);
         });
       },
       kDamaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& page = readingBackup(c.backup, c.damage);
    EXPECT_EQ(page.dataToUnarchive(), nullptr);
    EXPECT_FALSE(page.restorePossible());
    EXPECT_EQ(controller_->window().tfStatus->text(), QString::fromUtf8(c.status));
    EXPECT_TRUE(controller_->statusWithWarning());
    EXPECT_EQ(listReads_, 0);
    forgetBackups();
  }
}

TEST_F(RestorePage, ARefusedBackupSaysSoInEveryLanguage) {
  const char* const kStatus[] = {
      "Failed to restore firmware. Backup firmware is damaged or not valid",
      "Échec de la restauration du micrologiciel. La sauvegarde du micrologiciel est endommagée ou "
      "non valide",
      "Zurücksetzen der Firmware fehlgeschlagen. Die Firmware-Sicherung ist beschädigt oder "
      "ungültig",
      "Ripristino del firmware non riuscito. Il backup del firmware è danneggiato o non valido",
      "ファームウェアの復旧に失敗しました。ファームウェアのバックアップが破損しているか、無効です",
      "펌웨어 복구 실패. 펌웨어 백업이 손상되었거나 유효하지 않습니다",
      "Error al restaurar el firmware. La copia de seguridad del firmware está dañada o no es "
      "válida",
      "Herstellen van firmware mislukt. De back-up van de firmware is beschadigd of ongeldig",
      "Не удалось восстановить прошивку. Резервная копия прошивки повреждена или недействительна",
      "固件还原失败。固件备份已损坏或无效",
      "Laiteohjelmiston palautus epäonnistui. Laiteohjelmiston varmuuskopio on vioittunut tai "
      "virheellinen",
      "Obnovení firmwaru se nezdařilo. Záloha firmwaru je poškozená nebo neplatná",
      "Nie udało się przywrócić oprogramowania układowego. Kopia zapasowa oprogramowania "
      "układowego jest uszkodzona lub nieprawidłowa",
  };
  readingBackup(completeBackupOf(0x3110, 3, 1), flipped("keyBasicSettingTOVASK01", 3));
  for (int language = 0; language < 13; ++language) {
    controller_->setLanguageManager(language);
    EXPECT_EQ(controller_->getStrStatus(), QString::fromUtf8(kStatus[language])) << language;
  }
}

// A backup is the unit's as it was when its digest matches: every value the unit reported is
// restored as stored (a preset outside its region, RDS 2, no current frequency as 0xFFFF, a long
// speed-dial text). An older backup (no digest) is taken too; the values the settings pages would
// not give are left out of its restore, and only those.
TEST_F(RestorePage, OlderBackupsLeaveOutOnlyWhatThePagesWouldNotGive) {
  using device_data::ArchivedSetting;
  using Values = std::vector<device_data::SettingValue>;
  auto overHid = completeBackupOf(0x3310, 2, 3);
  overHid.setFmRadioRegion(4);
  overHid.setFmRadioPresetsAt(0, 7600);
  overHid.setFmRadioRDS(2);
  overHid.setFmRadioCurrentFrequency(0xFFFF);
  overHid.setSpeedDialAt(1, std::string(22, '7'));
  auto overUsb = completeBackupOf(0x5210, 1, 0);
  overUsb.setRadioTransmitGain(15);
  overUsb.setAudioChannelTimeout(5);
  const struct Case {
    const char* what;
    const device_data::ORVABluetoothDeviceData& backup;
    std::function<void(const std::filesystem::path&)> change;
    Values leftOut;
  } cases[] = {
      {"as written (HID)", overHid, [](const std::filesystem::path&) {}, {}},
      {"as written (USB)", overUsb, [](const std::filesystem::path&) {}, {}},
      // (The gain and the timeout of a model that has none, 0, are never written either.)
      {"older",
       overHid,
       older(),
       {{ArchivedSetting::kRadioTransmitGain},
        {ArchivedSetting::kAudioChannelTimeout},
        {ArchivedSetting::kFmCurrentFrequency},
        {ArchivedSetting::kFmRds},
        {ArchivedSetting::kSpeedDial, 1}}},
      {"older, with a timeout of 66 seconds",
       overUsb,
       olderWith("keyAudioChannelTimeout", 66),
       {{ArchivedSetting::kAudioChannelTimeout}}},
      {"older, with a gain of 13",
       overUsb,
       olderWith("keyRadioTransmitGain", 13),
       {{ArchivedSetting::kRadioTransmitGain}}},
      {"older, with a gain of 0 and a value the restore does not write missing",
       overUsb,
       older([](KeyedArchive& a) {
         a.encodeInt("keyRadioTransmitGain", 0);
         a.erase("keySidetone");
       }),
       {{ArchivedSetting::kRadioTransmitGain}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& page = readingBackup(c.backup, c.change);
    ASSERT_NE(page.dataToUnarchive(), nullptr);
    EXPECT_EQ(page.dataToUnarchive()->valuesNotToRestore(), c.leftOut);
    if (c.leftOut.empty()) {
      EXPECT_EQ(*page.dataToUnarchive(), c.backup);
    }
    forgetBackups();
  }
}

}  // namespace
}  // namespace app_test
