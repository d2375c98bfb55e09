/*
 * Tests how the controller starts up and shuts down. It covers defaults when no archive exists,
 * archived values and language names, the fallback and keeping of an unreadable configuration
 * file, the restart-to-recover path into the recognition page, the archive's key order and round
 * trip, and what applicationWillTerminate writes and launches. Most tests write an archive with
 * writeArchive, call startController and then inspect the controller and its pages. Quitting
 * through ZADIDivezidizAzerideAppDelegate writes the next archive, which readArchive reads back,
 * while log_ counts USB starts and ends and records detached launches.
 */
#include "app_fixture.h"

#include "sim/archive_xml.h"

#include "pages/recognition/device_recognition_view_controller.h"
#include "pages/recognition/device_selection_view_controller.h"

#include <edition.h>

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <string_view>

namespace app_test {
namespace {

using app::ZADIDivezidizAzerideAppController;

class StartUp : public ShellTest {};

// Creating the controller starts the USB library once. Every mode from 2 to 9 must give a detail
// page whose appController points back to this controller, and the update and restore pages are
// separate objects.
TEST_F(StartUp, CreationStartsTheUsbLibraryAndGivesEveryPageItsController) {
  auto& controller = makeController();
  EXPECT_EQ(log_.usbStarts, 1);
  for (int mode = 2; mode <= 9; ++mode) {
    controller.setMode(mode);
    ASSERT_NE(controller.currentDetailViewController(), nullptr) << mode;
    EXPECT_EQ(controller.currentDetailViewController()->appController(), &controller);
  }
  EXPECT_NE(controller.updateViewController(), controller.restoreViewController());
}

// With no archive on disk, the defaults apply: language 0 named English, manager version v1.0,
// target 0, and mode 3, which is the selection page. The page is shown with its start-up flag set,
// and no recognition has started.
TEST_F(StartUp, FirstStartWithoutArchiveOpensSelectionInEnglish) {
  auto& controller = startController();
  EXPECT_EQ(controller.languageManager(), 0);
  EXPECT_EQ(controller.strLanguageManager(), QStringLiteral("English"));
  EXPECT_EQ(controller.strLanguageFirmware(), QStringLiteral("English"));
  EXPECT_EQ(controller.strManagerVersion(), QStringLiteral("v1.0"));
  EXPECT_TRUE(controller.applyToLanguageFirmware());
  EXPECT_EQ(controller.deviceTarget(), 0);
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_EQ(controller.mode(), 3);
  EXPECT_EQ(shownView(), controller.deviceSelectionViewController()->view());
  EXPECT_TRUE(controller.deviceSelectionViewController()->lastStartUpFlag());
  EXPECT_EQ(controller.window().tfStatus->text(), QStringLiteral("Press NEXT to proceed."));
  EXPECT_EQ(controller.deviceRecognitionViewController()->recognitionsStarted(), 0);
  EXPECT_EQ(controller.window().windowTitle(), QString::fromUtf8(edition::kTitle));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(controller.window().minimumSize(), controller.window().maximumSize());  // fixed size
}

// Name matching ignores case, so "french" and "FRENCH" both give 1. Any name the interface does
// not offer falls back to 0, whether it is a voice-prompt language or no language at all.
TEST_F(StartUp, ArchivedLanguageNameSelectsTheUiLanguageOrEnglish) {
  const struct {
    const char* name;
    int expected;
  } cases[] = {
      {"french", 1},  {"FRENCH", 1},
      {"Polish", 12}, {"Greek", 0},  // a voice-prompt language the interface does not offer
      {"Danish", 0},                 // likewise
      {"Klingon", 0},                // no language at all
  };
  // Each row rewrites the archive and starts a new controller, so no value leaks from one row to
  // the next.
  for (const auto& c : cases) {
    auto archive = controllerArchive();
    archive.encodeText("keyStrLanguageManager", std::string(c.name));
    writeArchive(archive);
    EXPECT_EQ(startController().languageManager(), c.expected) << c.name;
  }
}

// In the first archive only the name is added, and the inline note says the flag key is absent,
// which reads as false. The second stores the flag as false with no name, yet the controller shows
// true and language 0. So the stored flag is used only together with the name.
TEST_F(StartUp, ApplyToFirmwareLanguageIsReadOnlyWithTheLanguageName) {
  auto withName = controllerArchive();
  withName.encodeText("keyStrLanguageManager", std::string("German"));
  writeArchive(withName);
  EXPECT_FALSE(startController().applyToLanguageFirmware());  // key absent: NO

  auto withoutName = controllerArchive();
  withoutName.encodeBool("keyApplyToLanguageFirmware", false);
  withoutName.encodeBool("keyEncrypted", false);
  writeArchive(withoutName);
  auto& controller = startController();
  EXPECT_TRUE(controller.applyToLanguageFirmware());
  EXPECT_EQ(controller.languageManager(), 0);
}

// A target that the selection list does not offer is still kept as it is, and the selection page
// reports it as selected; start-up still lands in mode 3.
TEST_F(StartUp, ArchivedValuesAreApplied) {
  auto archive = controllerArchive();
  archive.encodeText("keyStrManagerVersion", std::string("v0.9"));
  archive.encodeInt("keyDeviceTarget", 0x3232);  // a model the selection list does not offer
  archive.encodeText("keyStrLanguageFirmware", std::string("Hebrew"));
  writeArchive(archive);
  auto& controller = startController();
  EXPECT_EQ(controller.strManagerVersion(), QStringLiteral("v0.9"));
  EXPECT_EQ(controller.deviceTarget(), 0x3232);
  EXPECT_EQ(controller.strLanguageFirmware(), QStringLiteral("Hebrew"));
  EXPECT_EQ(controller.mode(), 3);
  EXPECT_EQ(controller.deviceSelectionViewController()->deviceTargetSelected(), 0x3232);
}

// Builds seven unreadable inputs: plain text, empty bytes, half of a valid archive, an archive of
// another class, a binary archive with a key named twice, and two XML forms of a repeated key.
// Every one must leave the defaults in place.
TEST_F(StartUp, UnreadableConfigurationFileGivesDefaultsAndSelection) {
  auto foreign = device_data::KeyedArchive("SomethingElse");
  foreign.encodeInt("keyDeviceTarget", 0x4D10);
  foreign.encodeBool("keyRestartToRecover", true);
  foreign.encodeInt("keyModeRestartToRecover", 5);
  const auto foreignBytes = device_data::archiveToBytes(foreign);
  auto valid = controllerArchive();
  valid.encodeInt("keyDeviceTarget", 0x4D10);
  const auto validBytes = device_data::archiveToBytes(valid);
  const QByteArray repeatedXml = QByteArray::fromStdString(
      sim::withEntryRepeated(sim::asXmlPropertyList(validBytes), "keyDeviceTarget"));
  // The same, where only the property-list library reads the repeated entry.
  const QByteArray hiddenRepeatXml = QByteArray::fromStdString(
      sim::withRepeatHidden(sim::asXmlPropertyList(validBytes), "keyDeviceTarget",
                            sim::HiddenFromXml::kInDocumentTypeComment));
  // One bit of a key's name flipped into another key's name: the archive names that key twice.
  valid.encodeInt("keyDeviceTargeu", 0x4D15);
  auto repeatedBytes = device_data::archiveToBytes(valid);
  const std::string_view flipped = "keyDeviceTargeu";
  const auto name =
      std::search(repeatedBytes.begin(), repeatedBytes.end(), flipped.begin(), flipped.end());
  ASSERT_NE(name, repeatedBytes.end());
  // 'u' (0x75) XOR 1 is 't' (0x74), so the added entry ends up with the same name as the earlier
  // keyDeviceTarget, but holding 0x4D15. The ASSERT makes sure the name was found before the byte
  // is changed.
  name[flipped.size() - 1] ^= 1;

  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"text", QByteArray("not an archive at all")},
      {"empty", QByteArray()},
      {"truncated", QByteArray(reinterpret_cast<const char*>(validBytes.data()),
                               static_cast<qsizetype>(validBytes.size() / 2))},
      {"another class", QByteArray(reinterpret_cast<const char*>(foreignBytes.data()),
                                   static_cast<qsizetype>(foreignBytes.size()))},
      {"a repeated key", QByteArray(reinterpret_cast<const char*>(repeatedBytes.data()),
                                    static_cast<qsizetype>(repeatedBytes.size()))},
      {"a repeated key in XML", repeatedXml},
      {"a repeated key in XML that only the property-list library reads", hiddenRepeatXml},
  };
  const QString path = ZADIDivezidizAzerideAppController::configurationFilePath();
  // The handler is a lambda with no captures, so it cannot reach locals. A static list collects
  // the warnings, and it is cleared first because it outlives each run of the test.
  static QStringList warnings;
  warnings.clear();
  // The previous handler is saved here and put back after the loop.
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
  int quits = 0;
  for (const auto& c : cases) {
    QDir().mkpath(ZADIDivezidizAzerideAppController::archiveFolderPath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes);
    file.close();

    // Whatever the bytes are, start-up must give the defaults, land on selection mode 3 and start
    // no recognition.
    auto& controller = startController();
    EXPECT_EQ(controller.languageManager(), 0) << c.what;
    EXPECT_EQ(controller.deviceTarget(), 0) << c.what;
    EXPECT_EQ(controller.strManagerVersion(), QStringLiteral("v1.0")) << c.what;
    EXPECT_EQ(controller.mode(), 3) << c.what;
    EXPECT_EQ(controller.deviceRecognitionViewController()->recognitionsStarted(), 0) << c.what;

    // The quit keeps the unreadable file beside the new archive, under a name not yet taken.
    app::ZADIDivezidizAzerideAppDelegate(controller).applicationWillTerminate();
    ++quits;
    // Kept copies are never written over. The first quit keeps path.unreadable, the second
    // path.unreadable-2, the third path.unreadable-3, and so on, because the copies from earlier
    // rows are still on disk. A logged warning must name the path of the copy kept this time.
    const QString keptPath = path + (quits == 1 ? QStringLiteral(".unreadable")
                                                : QStringLiteral(".unreadable-%1").arg(quits));
    QFile kept(keptPath);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << c.what;
    EXPECT_EQ(kept.readAll(), c.bytes) << c.what;
    // The archive written at the quit holds the default target 0, not a target from the unreadable
    // bytes.
    EXPECT_EQ(readArchive().decodeInt("keyDeviceTarget"), 0) << c.what;
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const QString& line) {
      return line.contains(keptPath);
    })) << c.what;
  }
  qInstallMessageHandler(previous);
  // A readable archive is written over as usual: nothing more is kept.
  startController();
  app::ZADIDivezidizAzerideAppDelegate(*controller_).applicationWillTerminate();
  EXPECT_FALSE(QFile::exists(path + QStringLiteral(".unreadable-%1").arg(quits + 1)));
}

// Every row sets restart-to-recover with a target. Start-up must open mode 4, pass the stored
// caller mode to the page, start exactly one recognition and mark the controller as processing. It
// must also clear both recovery fields in memory, and a stored restart-DFU file does not change
// any of this.
TEST_F(StartUp, RestartToRecoverOpensRecognitionAndStartsExactlyOneRecognition) {
  const struct {
    const char* what;
    int callerMode;
    const char* restartDfuFile;  // a stored restart-to-DFU record keeps the switch from starting
  } cases[] = {
      {"caller mode 5", 5, nullptr},
      {"caller mode 5 with a restart-to-DFU record", 5, "/tmp/firmware.img"},
      {"caller mode 0", 0, nullptr},
  };
  for (const auto& c : cases) {
    auto archive = controllerArchive();
    archive.encodeInt("keyDeviceTarget", 0x4D10);
    archive.encodeBool("keyRestartToRecover", true);
    archive.encodeInt("keyModeRestartToRecover", c.callerMode);
    if (c.restartDfuFile != nullptr) {
      archive.encodeText("keyStrRestartDFUFirmwareFile", std::string(c.restartDfuFile));
    }
    writeArchive(archive);

    auto& controller = startController();
    auto* page = controller.deviceRecognitionViewController();
    EXPECT_EQ(controller.mode(), 4) << c.what;
    EXPECT_EQ(shownView(), page->view()) << c.what;
    EXPECT_EQ(page->callerMode(), c.callerMode) << c.what;
    EXPECT_EQ(page->recognitionsStarted(), 1) << c.what;
    EXPECT_TRUE(controller.onProcessing()) << c.what;
    EXPECT_FALSE(controller.restartToRecover()) << c.what;
    EXPECT_EQ(controller.modeRestartToRecover(), 0) << c.what;

    controller.setOnProcessing(false);  // the recognition ends before the next quit
    app::ZADIDivezidizAzerideAppDelegate(controller).applicationWillTerminate();
    // The next archive still contains keyRestartToRecover, written as false with caller mode 0, so
    // a later start does not recover again.
    const auto next = readArchive();
    EXPECT_TRUE(next.contains("keyRestartToRecover")) << c.what;
    EXPECT_FALSE(next.decodeBool("keyRestartToRecover")) << c.what;
    EXPECT_EQ(next.decodeInt("keyModeRestartToRecover"), 0) << c.what;
  }
}

// Without a target in the archive, the recovery flag is cleared but nothing is recognized:
// start-up stays on selection mode 3 and is not processing.
TEST_F(StartUp, RestartToRecoverWithoutTargetModelRecognizesNothing) {
  auto archive = controllerArchive();
  archive.encodeBool("keyRestartToRecover", true);
  archive.encodeInt("keyModeRestartToRecover", 0);
  writeArchive(archive);
  auto& controller = startController();
  EXPECT_EQ(controller.mode(), 3);
  EXPECT_EQ(controller.deviceRecognitionViewController()->recognitionsStarted(), 0);
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_FALSE(controller.restartToRecover());
}

// The eight base keys come in a fixed order. The six restart-DFU keys are added after them only
// when the firmware file name is non-empty.
TEST_F(StartUp, ArchiveHoldsItsKeysInOrderWithTheRestartDfuGroupOnlyWhenSet) {
  auto& controller = startController();
  const std::vector<std::string> base = {"keyEncrypted",
                                         "keyStrManagerVersion",
                                         "keyStrLanguageManager",
                                         "keyApplyToLanguageFirmware",
                                         "keyDeviceTarget",
                                         "keyRestartToRecover",
                                         "keyModeRestartToRecover",
                                         "keyStrLanguageFirmware"};
  EXPECT_EQ(controller.encodeWithCoder().keys(), base);

  controller.setStrRestartDFUFirmwareFile(QStringLiteral(""));  // empty: no record
  // An empty file name counts as unset, so the archive still holds only the eight base keys.
  EXPECT_EQ(controller.encodeWithCoder().keys().size(), 8u);

  controller.setStrRestartDFUFirmwareFile(QStringLiteral("/tmp/fw.img"));
  controller.setIndexRestartDFUFirmwareLanguage(3);
  controller.setDeviceVersionMajorRestartDFU(2);
  controller.setDeviceVersionMinorRestartDFU(1);
  controller.setDeviceSecondaryVersionTypeRestartDFU(4);
  controller.setDeviceSecondaryVersionRestartDFU(7);
  controller.setDeviceTarget(0x4D15);
  controller.setRestartToRecover(true);
  controller.setModeRestartToRecover(5);
  controller.setLanguageManager(1);
  controller.setStrLanguageManager(QStringLiteral("French"));
  controller.setApplyToLanguageFirmware(false);
  const auto archive = controller.encodeWithCoder();
  auto keys = base;
  for (const char* key :
       {"keyStrRestartDFUFirmwareFile", "keyIndexRestartDFUFirmwareLanguage",
        "keyDeviceVersionMajorRestartDFU", "keyDeviceVersionMinorRestartDFU",
        "keyDeviceSecondaryVersionTypeRestartDFU", "keyDeviceSecondaryVersionRestartDFU"}) {
    keys.emplace_back(key);
  }
  EXPECT_EQ(archive.keys(), keys);
  // keyEncrypted is written as true, whatever the other settings are.
  EXPECT_TRUE(archive.decodeBool("keyEncrypted"));

  // What one run writes, the next reads back.
  const auto decoded = app::ConfigurationArchive::decode(
      device_data::archiveFromBytes(device_data::archiveToBytes(archive)).archive);
  EXPECT_EQ(decoded.strLanguageManager, QStringLiteral("French"));
  EXPECT_FALSE(decoded.applyToLanguageFirmware);
  EXPECT_EQ(decoded.deviceTarget, 0x4D15);
  EXPECT_TRUE(decoded.restartToRecover);
  EXPECT_EQ(decoded.modeRestartToRecover, 5);
  EXPECT_EQ(decoded.strRestartDFUFirmwareFile, QStringLiteral("/tmp/fw.img"));
  EXPECT_EQ(decoded.indexRestartDFUFirmwareLanguage, 3);
  EXPECT_EQ(decoded.deviceVersionMajorRestartDFU, 2);
  EXPECT_EQ(decoded.deviceVersionMinorRestartDFU, 1);
  EXPECT_EQ(decoded.deviceSecondaryVersionTypeRestartDFU, 4);
  EXPECT_EQ(decoded.deviceSecondaryVersionRestartDFU, 7);
}

// A plain quit ends USB once, writes the archive and launches nothing.
TEST_F(StartUp, ShutdownWritesTheArchiveEndsUsbAndRelaunchesOnlyWhenAsked) {
  auto& controller = startController();
  controller.setDeviceTarget(0x4D10);
  app::ZADIDivezidizAzerideAppDelegate delegate(controller);
  delegate.applicationWillTerminate();
  EXPECT_EQ(log_.usbEnds, 1);
  EXPECT_TRUE(log_.detachedStarts.empty());
  EXPECT_EQ(readArchive().decodeInt("keyDeviceTarget"), 0x4D10);

  controller.setRestartToRecover(true);
  controller.setModeRestartToRecover(4);
  // With restart-to-recover set, the next quit launches /bin/sh once, with arguments built by
  // relaunchArguments from this process's id and executable path.
  delegate.applicationWillTerminate();
  ASSERT_EQ(log_.detachedStarts.size(), 1u);
  EXPECT_EQ(log_.detachedStarts[0].first, QStringLiteral("/bin/sh"));
  EXPECT_EQ(log_.detachedStarts[0].second,
            app::relaunchArguments(QCoreApplication::applicationPid(),
                                   QCoreApplication::applicationFilePath()));

  // The next start resumes on the recognition page with the recorded caller mode.
  auto& next = startController();
  // The recorded mode 4 comes back as the caller mode, and exactly one recognition starts.
  EXPECT_EQ(next.mode(), 4);
  EXPECT_EQ(next.deviceRecognitionViewController()->callerMode(), 4);
  EXPECT_EQ(next.deviceRecognitionViewController()->recognitionsStarted(), 1);
}

// The real quit: the event loop ends, the window may close, and the application's end archives.
TEST_F(StartUp, QuitEndsTheEventLoopAndTheEndWritesTheArchive) {
  // The quit hook here really calls QCoreApplication::quit. The aboutToQuit connection runs
  // applicationWillTerminate, and the zero timer queues stopManager so that it runs inside the
  // event loop.
  auto& controller = makeController(
      [](app::AppServices& services) { services.quit = [] { QCoreApplication::quit(); }; });
  controller.initializeObject();
  controller.setDeviceTarget(0x5020);
  controller.window().show();
  app::ZADIDivezidizAzerideAppDelegate delegate(controller);
  const auto connection = QObject::connect(qApp, &QCoreApplication::aboutToQuit, &delegate,
                                           [&delegate] { delegate.applicationWillTerminate(); });
  QTimer::singleShot(0, &controller, [&controller] { controller.stopManager(); });
  // The loop must end with code 0. After disconnecting, the archive must hold the target set
  // above, and USB must have ended once.
  EXPECT_EQ(runEventLoop(), 0);
  QObject::disconnect(connection);
  EXPECT_EQ(readArchive().decodeInt("keyDeviceTarget"), 0x5020);
  EXPECT_EQ(log_.usbEnds, 1);
}

// With unsaved settings the real quit waits for the answer; NO ends the application all the same
// (the window's close that quitting brings asks nothing again).
TEST_F(StartUp, NoToTheQuestionBeforeQuittingEndsTheEventLoop) {
  auto& controller = makeController(
      [](app::AppServices& services) { services.quit = [] { QCoreApplication::quit(); }; });
  controller.initializeObject();
  showSettingsPage(7, 0x4D10, 3, 2);
  controller.window().show();
  auto& page = *controller.deviceSettingsViewController();
  // Flipping intercomVOX between 0 and 1 makes the current settings differ from the saved ones, so
  // stopManager asks a question before quitting.
  page.dataCurrent().setIntercomVOX(1 - page.dataCurrent().intercomVOX());
  app::ZADIDivezidizAzerideAppDelegate delegate(controller);
  const auto connection = QObject::connect(qApp, &QCoreApplication::aboutToQuit, &delegate,
                                           [&delegate] { delegate.applicationWillTerminate(); });
  // Right after stopManager, each button of the prompt with the destructive role is clicked, which
  // is the NO answer. A loop result of 0 with the prompt still recorded shows that the question
  // was asked and the quit still went through.
  QTimer::singleShot(0, &controller, [&controller] {
    controller.stopManager();
    QMessageBox* prompt = controller.quitPrompt();
    if (prompt == nullptr) return;
    for (QAbstractButton* button : prompt->buttons()) {
      if (prompt->buttonRole(button) == QMessageBox::DestructiveRole) button->click();
    }
  });
  EXPECT_EQ(runEventLoop(), 0);
  QObject::disconnect(connection);
  EXPECT_NE(controller.quitPrompt(), nullptr);
  EXPECT_EQ(log_.usbEnds, 1);
}

// The version gates read 10.9.0 whatever the distribution calls itself: its own numbers would
// read as a system older than 10.7 and hide the restore and all-settings tables.
TEST_F(StartUp, VersionGatesReadTenNineWhateverTheDistributionSays) {
  // Each distribution string, including an empty one, must read as version 10.9.0.
  for (const char* name : {"Rocky Linux 9.3", "elementary OS 7.1", "Gentoo Linux 2.14",
                           "Ubuntu 22.04.3 LTS", "Debian GNU/Linux 12 (bookworm)", ""}) {
    // The systemVersionString hook supplies the name the system reports, and each row builds a new
    // controller with it.
    auto& controller = makeController([name](app::AppServices& services) {
      services.systemVersionString = [name] { return QString::fromUtf8(name); };
    });
    EXPECT_EQ(controller.osVersionPrimary(), 10) << name;
    EXPECT_EQ(controller.osVersionSecondary(), 9) << name;
    EXPECT_EQ(controller.osVersionMinor(), 0) << name;
  }
}

}  // namespace
}  // namespace app_test
