// The update page running the real update worker against a simulated unit: what the page hands the
// worker at the start of a run, and a whole update from Browse to the hand-over to recognition.
#include "update_page_fixture.h"

#include "pages/recognition/device_recognition_view_controller.h"
#include "pages/update/page_worker_context.h"
#include "pages/update/update_view_controller.h"

#include "device_data/device_archive.h"
#include "device_data/setting_words.h"
#include "net/http_fixture.h"
#include "sim/csr_dfu_unit.h"
#include "sim/firmware_builders.h"
#include "sim/temp_dir.h"
#include "sim/unit_words.h"
#include "text/status_texts.h"
#include "text/update_texts.h"

#include <edition.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <memory>

namespace app_test {
namespace {

// `route` sent in chunks, without a Content-Length.
net_test::HttpRoute chunked(net_test::HttpRoute route) {
  route.chunked = true;
  return route;
}

QByteArray bytesOf(const sim::Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

class PageFlash : public UpdatePage {
 protected:
  void TearDown() override {
    controller_.reset();  // before the simulated unit goes
    unit_.reset();
  }

  // A CSR unit of `model` running `major`.`minor` that takes its firmware over USB DFU.
  sim::CsrDfuUnit& addUnit(int model, std::uint16_t firmwareId, int major, int minor) {
    sim::UsbDevice& device = rig_.bus.add(edition::kVendorId, static_cast<std::uint16_t>(model), 0,
                                          sim::singleInterface());
    device_ = &device;
    unit_ = std::make_unique<sim::CsrDfuUnit>(device, static_cast<std::uint16_t>(model), firmwareId,
                                              rig_.timing);
    unit_->csr.store[0x02A3] = {static_cast<std::uint16_t>(model)};
    unit_->csr.store[0x02A4] = {static_cast<std::uint16_t>(major * 10 + minor), 0};
    return *unit_;
  }

  // Page services that run the real update worker; the page timer ticks only when the test says
  // (endRun), so that the page can be looked at before recognition takes the unit over.
  // With `listsFromServer`, the lists come from the loopback server.
  app::UpdatePageServices workerServices(bool listsFromServer = false) {
    app::UpdatePageServices services = countingServices();
    if (listsFromServer) services.fetchList = {};
    services.updateWorker = app::runPageUpdateWorker;
    services.timerInterval = std::chrono::hours(1);
    return services;
  }

  // Handles events until the update worker has finished, then gives the page timer the tick that
  // ends the run. False when the worker did not finish.
  static bool endRun(UpdateViewController& page) {
    const bool finished = net_test::waitUntil([&] { return page.updateFinished(); },
                                              std::chrono::milliseconds(kRecognitionBoundMs));
    page.timerMethodUpdate();
    return finished && !page.timerRunning();
  }

  // Enters the update page with a unit of `model` recognized, browses to `chosenFile_` and
  // presses Update.
  UpdateViewController& browseAndUpdate(int model, int major, int minor) {
    auto& controller = recognized(model, -1, major, minor);
    updatePage().setServices(workerServices());
    controller.firmwareUpdate();
    auto& page = updatePage();
    finishListRead(page);
    page.btnBrowse->click();
    page.btnUpdate->click();
    return page;
  }

  std::filesystem::path write(const std::string& name, const sim::Bytes& bytes) {
    const std::filesystem::path path = dir_.path() / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // A restore of a 0x5020 unit from the loopback server (the list and the image in chunks or
  // with their length), to the backup's settings written back.
  void restoreFromServer(bool inChunks);

  sim::TempDir dir_;
  sim::UsbDevice* device_ = nullptr;
  std::unique_ptr<sim::CsrDfuUnit> unit_;
};

// The language chosen for the firmware reaches every run; the image's name on the server only a
// restore that downloaded it (a resumed restore flashes the kept file under the model's name).
TEST_F(PageFlash, TheRunSetupComesFromThePageAndTheController) {
  auto& controller = recognized(0x3110, -1, 3, 1);
  controller.firmwareUpdate();
  auto& update = updatePage();
  finishListRead(update);
  update.setFirmwareFile(QStringLiteral("/tmp/a b/unit.img"));
  controller.setStrLanguageFirmware(QStringLiteral("German"));
  update.setFileNameLatestVersion(QStringLiteral("WEMBLOR-v3.2-German.img"));
  update_worker::RunSetup setup = app::pageRunSetup(update);
  EXPECT_EQ(setup.model, 0x3110);
  EXPECT_EQ(setup.mode, 5);
  EXPECT_EQ(setup.usbStatus, 0x3110);
  EXPECT_EQ(setup.firmwareFile, "/tmp/a b/unit.img");
  EXPECT_EQ(setup.backupFile, app::UpdateViewController::settingsBackupPath(0x3110).toStdString());
  EXPECT_EQ(setup.record.deviceVersionMinor(), 1);
  EXPECT_EQ(setup.languageFirmware, "German");
  EXPECT_EQ(setup.serverFileName, "");
  EXPECT_FALSE(setup.resumed);

  controller.firmwareRestore();
  auto& restore = restorePage();
  restore.joinListWorker();
  restore.timerMethodUpdate();
  restore.setFileNameLatestVersion(QStringLiteral("WEMBLOR-v3.1-French.img"));
  setup = app::pageRunSetup(restore);
  EXPECT_EQ(setup.mode, 6);
  EXPECT_EQ(setup.serverFileName, "WEMBLOR-v3.1-French.img");

  controller.setStrRestartDFUFirmwareFile(app::UpdateViewController::restoreImagePath(0x3110));
  setup = app::pageRunSetup(restore);
  EXPECT_TRUE(setup.resumed);
  EXPECT_EQ(setup.serverFileName, "");
}

TEST_F(PageFlash, BrowseAndUpdateFlashTheUnitAndHandItToRecognition) {
  sim::CsrDfuUnit& unit = addUnit(0x5020, 0xD020, 4, 1);
  const sim::Bytes file =
      sim::buildDfuFile({.productName = "TAZUMS#5020", .body = sim::patternBytes(3'000, 5)});
  const sim::Bytes payload(file.begin(), file.end() - 16);
  chosenFile_ = QString::fromStdString(write("unit.dfu", file).string());

  auto& page = browseAndUpdate(0x5020, 4, 1);
  auto& controller = *controller_;
  ASSERT_TRUE(endRun(page));

  EXPECT_EQ(unit.dfu.image, payload);
  EXPECT_EQ(page.updateProcessed(), 100);
  EXPECT_EQ(page.updateStatusIn(0),
            QString::fromStdString(*ui_text::vexa_status_success_usb_in(5, 0x5020, 0)));
  EXPECT_EQ(controller.messageBoxText(),
            QString::fromUtf8(ui_text::stringMessageReconfigure(0).data()));
  const auto backup = device_data::readDeviceDataArchive(
      app::UpdateViewController::settingsBackupPath(0x5020).toStdString());
  ASSERT_TRUE(backup.ok());
  EXPECT_EQ(backup.record->deviceRecognized(), 0x5020);
  // Recognition reads the unit again for this page.
  EXPECT_EQ(controller.mode(), 4);
  auto* recognition = controller.deviceRecognitionViewController();
  EXPECT_EQ(recognition->recognitionsStarted(), 1);
  EXPECT_EQ(recognition->callerMode(), 5);
  EXPECT_EQ(recognition->lastInfo(), nullptr);
  EXPECT_TRUE(finishRecognition());
}

// The camera headset's update ends with a box the user confirms; until then the page stays busy.
// Closing that box without its button (Escape, the window's close button) ends the run as OK
// does, so the window never stays busy for ever after a flash that succeeded.
TEST_F(PageFlash, TheCameraUpdateEndsHoweverItsLastBoxIsClosed) {
  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Escape" : "close button");
    sim::CsrDfuUnit& unit = addUnit(0x3020, 0xB0FE, 1, 2);
    unit.csr.store[0x02A4] = {0x0000, 0x0102};  // type, secondary, major, minor bytes
    const sim::Bytes bluetooth =
        sim::buildDfuFile({.productName = "MALVORAN#3020", .body = sim::patternBytes(1'500, 3)});
    const sim::Bytes camera = sim::patternBytes(4'000, 9);
    const sim::Bytes image = sim::buildSectionedImage(
        {.productId = 0x3020, .sections = {{.bytes = bluetooth}, {.bytes = camera}}});
    chosenFile_ = QString::fromStdString(write("camera.img", image).string());
    const std::string card = dir_.path().string() + "/card/";
    std::filesystem::create_directories(card);
    adjustServices_ = [card](app::AppServices& services) {
      services.cameraCardPath = [card](int) { return std::optional<std::string>(card); };
    };

    auto& page = browseAndUpdate(0x3020, 1, 2);
    auto& controller = *controller_;
    ASSERT_TRUE(net_test::waitUntil([&] { return controller.messageBoxStatus() == 11; },
                                    std::chrono::milliseconds(kRecognitionBoundMs)));
    QCoreApplication::processEvents();
    auto& box = controller.messageBox();
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(unit.dfu.manifestations, 1);
    page.timerMethodUpdate();
    EXPECT_EQ(page.state(), app::kStateUpdating);  // waiting for the box
    EXPECT_TRUE(controller.onProcessing());

    if (escape) {
      QTest::keyClick(&box, Qt::Key_Escape);
    } else {
      box.close();
    }
    EXPECT_FALSE(box.isVisible());
    ASSERT_TRUE(endRun(page));
    EXPECT_EQ(page.state(), app::kStateIdle);
    EXPECT_TRUE(page.checkMalvoranUpdateComplete());
    EXPECT_EQ(page.updateStatusIn(0),
              QString::fromStdString(*ui_text::vexa_status_success_usb_in(5, 0x3020, 0)));
    EXPECT_EQ(controller.mode(), 4);  // recognition reads the unit again
    EXPECT_TRUE(finishRecognition());
    controller_.reset();  // the unit leaves the bus for the next case
    device_->vanish();
    device_->function = nullptr;
    unit_.reset();
  }
}

// An image sent in chunks, named by a list sent in chunks: the sheet's Yes downloads it, its
// loader check passes, and the update flashes it.
TEST_F(PageFlash, AnImageSentInChunksIsDownloadedAndFlashed) {
  net_test::HttpFixture server;
  adjustServices_ = [&server](app::AppServices& services) { services.server.base = server.base(); };
  const sim::Bytes file =
      sim::buildDfuFile({.productName = "TAZUMS#5020", .body = sim::patternBytes(5'000, 4)});
  const sim::Bytes payload(file.begin(), file.end() - 16);
  server.serve(QStringLiteral("Firmware"),
               chunked(net_test::HttpRoute::ok("TAZUMS:v4.2:TAZUMS-v4.2.img\r\n")));
  server.serve(QStringLiteral("TAZUMS-v4.2.img"), chunked(net_test::HttpRoute::ok(bytesOf(file))));
  sim::CsrDfuUnit& unit = addUnit(0x5020, 0xD020, 4, 1);
  log_.saveChoice = QString::fromStdString((dir_.path() / "TAZUMS-v4.2.img").string());

  auto& controller = recognized(0x5020, -1, 4, 1);
  updatePage().setServices(workerServices(true));
  controller.firmwareUpdate();
  auto& page = updatePage();
  ASSERT_TRUE(net_test::waitUntil([&] { return page.state() == app::kStateIdle; }));
  finishListRead(page);
  ASSERT_TRUE(page.sheetNewUpdateFound->isVisible());
  page.btnYes->click();
  ASSERT_TRUE(net_test::waitUntil([&] { return page.state() == app::kStateUpdating; }));
  ASSERT_TRUE(endRun(page));
  EXPECT_EQ(server.requestCount(QStringLiteral("TAZUMS-v4.2.img")), 1);
  EXPECT_EQ(unit.dfu.image, payload);
  EXPECT_EQ(page.updateStatusIn(0),
            QString::fromStdString(*ui_text::vexa_status_success_usb_in(5, 0x5020, 0)));
  EXPECT_TRUE(finishRecognition());
}

// A whole restore: the backed-up firmware is listed, downloaded into the archive folder and
// flashed without writing a new backup; recognition then writes the backup's settings into the
// unit. The list and the image come with their length, or in chunks.
void PageFlash::restoreFromServer(bool inChunks) {
  net_test::HttpFixture server;
  adjustServices_ = [&server](app::AppServices& services) { services.server.base = server.base(); };
  const auto sent = [inChunks](net_test::HttpRoute route) {
    return inChunks ? chunked(std::move(route)) : route;
  };
  const sim::Bytes file =
      sim::buildDfuFile({.productName = "TAZUMS#5020", .body = sim::patternBytes(4'000, 9)});
  const sim::Bytes payload(file.begin(), file.end() - 16);
  server.serve(QStringLiteral("Revisions"),
               sent(net_test::HttpRoute::ok("TAZUMS:v4.1:TAZUMS-v4.1.img\r\n"
                                            "TAZUMS:v4.2:TAZUMS-v4.2.img\r\n")));
  server.serve(QStringLiteral("TAZUMS-v4.2.img"), sent(net_test::HttpRoute::ok(bytesOf(file))));
  sim::CsrDfuUnit& unit = addUnit(0x5020, 0xD020, 4, 3);
  sim::setCsrIdentity(unit.csr, 0x5020, 4, 3, "Helmet", {0, 2, 0x5B, 0x11, 0x22, 0x33});
  unit.csr.store[0x028E] = {0, 0};
  auto backup = backupOf(0x5020, 4, 2);
  backup.setHandsfreeVOX(1);
  backup.setIntercomVOX(1);
  const unsigned settingsWord = device_data::getSettings40(backup);
  ASSERT_NE(settingsWord, 0u);
  writeBackup(0x5020, backup);
  const QString backupFile = UpdateViewController::settingsBackupPath(0x5020);
  const QDateTime backupWritten = QFileInfo(backupFile).lastModified();

  auto& controller = recognized(0x5020, -1, 4, 3);
  restorePage().setServices(workerServices(true));
  controller.firmwareRestore();
  auto& page = restorePage();
  ASSERT_TRUE(net_test::waitUntil([&] { return page.updateFinished(); }));
  page.timerMethodUpdate();  // the end of the list read
  ASSERT_TRUE(page.btnRestore->isEnabled());

  page.btnRestore->click();
  ASSERT_TRUE(net_test::waitUntil([&] { return page.state() == app::kStateRestoring; }));
  ASSERT_TRUE(endRun(page));
  EXPECT_EQ(server.requestCount(QStringLiteral("TAZUMS-v4.2.img")), 1);
  EXPECT_EQ(unit.dfu.image, payload);
  EXPECT_EQ(page.updateStatusIn(0), QStringLiteral("Firmware restored successfully"));
  EXPECT_EQ(controller.window().tfStatus->text(), QStringLiteral("Firmware restored successfully"));
  EXPECT_EQ(QFileInfo(backupFile).lastModified(), backupWritten);  // no new backup
  EXPECT_EQ(controller.mode(), 4);
  auto* recognition = controller.deviceRecognitionViewController();
  EXPECT_EQ(recognition->callerMode(), 6);
  ASSERT_NE(recognition->lastInfo(), nullptr);
  EXPECT_EQ(recognition->lastInfo()->handsfreeVOX(), 1);
  ASSERT_TRUE(finishRecognition());
  EXPECT_EQ(unit.csr.store[0x028E].at(0), settingsWord);
}

TEST_F(PageFlash, ARestoreFlashesTheListedFirmwareAndWritesTheBackupIntoTheUnit) {
  restoreFromServer(false);
}

TEST_F(PageFlash, ARestoreSentInChunksFlashesTheListedFirmware) {
  restoreFromServer(true);
}

}  // namespace
}  // namespace app_test
