// The update and restore pages against the loopback server: the list reads, the new-update sheet
// or the address-range box, the downloads into the chosen file or the restore image, and their
// hand-over to the update worker; every failure ends with its texts, no partial file and no update,
// and a cancel says so. Every bound is a minute unless a case is about it.
#include "update_page_fixture.h"

#include "app/message_box.h"
#include "app/qt_text.h"
#include "net/http_fixture.h"
#include "pages/update/firmware_lists.h"
#include "sim/firmware_builders.h"

#include "text/controller_texts.h"
#include "text/sentences.h"
#include "text/update_texts.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace app_test {
namespace {

using namespace std::chrono_literals;
using net_test::HttpFixture;
using net_test::HttpRoute;

const QByteArray kImage = [] {
  QByteArray image(70000, '\0');
  for (int i = 0; i < image.size(); ++i) {
    image[i] = static_cast<char>(i * 13 + 5);
  }
  return image;
}();

QByteArray bytesOf(const sim::Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

// A whole image of the update page's unit (0x3310): it passes the unit's loader check, and no cut
// of it does.
const QByteArray kUnitImage =
    bytesOf(sim::buildSectionedImage({.productId = 0x3310,
                                      .layout = device_link::SectionLayout::kRecords,
                                      .sections = {{.bytes = sim::patternBytes(60000, 7)}}}));

// `route` sent without a Content-Length: chunked, or ended by closing the connection; cut after
// `cut` body bytes when given.
HttpRoute withoutLength(HttpRoute route, bool chunked, std::optional<qint64> cut = {}) {
  route.sendContentLength = false;
  route.chunked = chunked;
  route.closeAfterBodyBytes = cut;
  return route;
}

class ServerPage : public UpdatePage {
 protected:
  void SetUp() override {
    UpdatePage::SetUp();
    base_ = server_.base();
    adjustServices_ = [this](app::AppServices& services) {
      services.server.base = base_;
      services.server.listTimeout = listTimeout_;
      services.server.downloadIdleTimeout = idleTimeout_;
      services.server.downloadRateWindow = rateWindow_;
      services.server.downloadMinimumBytes = 1024;
      services.server.downloadMaxBytes = kMaxDownload;
    };
    target_ = folder_.filePath(QStringLiteral("chosen.img"));
    QFile earlier(target_);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier file");
    log_.saveChoice = target_;
  }

  // The page services that read the lists from the server (or from `list`, when given) and count
  // the update worker's starts.
  app::UpdatePageServices serverServices(std::optional<QByteArray> list = std::nullopt) {
    app::UpdatePageServices services = countingServices();
    services.fetchList = {};
    if (list) {
      services.fetchList = [list](const QString&) { return list; };
    }
    return services;
  }

  // Enters the update page of a recognized unit and waits for the end of its list read.
  app::ZADIDivezidizAzerideAppController& enterUpdatePage(
      int model, int major, int minor, std::optional<QByteArray> list = std::nullopt) {
    auto& controller = recognized(model, -1, major, minor);
    updatePage().setServices(serverServices(std::move(list)));
    controller.firmwareUpdate();
    EXPECT_TRUE(net_test::waitUntil([&] { return !updatePage().timerRunning(); }));
    return controller;
  }

  // Waits for the running download to end (the page leaves state 2 or 5).
  bool finishDownload(UpdateViewController& page, std::chrono::milliseconds bound = 10s) {
    return net_test::waitUntil(
        [&] {
          return page.state() != app::kStateDownloadingFirmware &&
                 page.state() != app::kStateDownloadingRestoreImage;
        },
        bound);
  }

  QByteArray fileAt(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }
  QStringList filesIn(const QString& folder) const {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
  }
  QString status() const { return controller_->window().tfStatus->text(); }
  // The end of a failed download on the update page: idle, the failure texts with `reason` and
  // warning, the earlier file as it was with nothing beside it, no file taken and no update
  // started or pending.
  void expectFailedDownload(UpdateViewController& page, const QString& reason) {
    expectDownloadEnded(page, QStringLiteral("Failed to download latest firmware. ") + reason,
                        true);
  }
  // The same end with `shown` as the status, in the warning colour or not.
  void expectDownloadEnded(UpdateViewController& page, const QString& shown, bool warning) {
    EXPECT_EQ(page.state(), app::kStateIdle);
    EXPECT_FALSE(controller_->onProcessing());
    EXPECT_FALSE(page.newUpdateFound());
    EXPECT_EQ(status(), shown);
    EXPECT_EQ(controller_->statusWithWarning(), warning);
    EXPECT_EQ(controller_->window().tfStatus->palette().color(QPalette::Window),
              app::ZADIDivezidizAzerideAppController::statusBackground(warning));
    EXPECT_EQ(fileAt(target_), "earlier file");
    EXPECT_EQ(filesIn(folder_.path()), QStringList{QStringLiteral("chosen.img")});
    EXPECT_TRUE(page.tfFirmwareFile->text().isEmpty());
    page.joinUpdateWorker();
    EXPECT_EQ(workerStarts_, 0);
  }

  // The image a byte every 20 ms: above the rate floor of a minute's window, the download outlasts
  // the test.
  HttpRoute slowImage() {
    HttpRoute route = HttpRoute::ok(kImage);
    route.dripInterval = 20ms;
    return route;
  }

  static constexpr qint64 kMaxDownload = 4 * 1024 * 1024;

  HttpFixture server_;
  QString base_;
  // The bounds of the pages the next startController makes.
  std::chrono::milliseconds listTimeout_ = 60s;
  std::chrono::milliseconds idleTimeout_ = 60s;
  std::chrono::milliseconds rateWindow_ = 60s;
  QTemporaryDir folder_;
  QString target_;
};

TEST_F(ServerPage, NewerListedFirmwareOpensTheSheetAndYesDownloadsAndUpdatesOnce) {
  server_.serve(QStringLiteral("Firmware"),
                HttpRoute::ok("WEXUL:v9.9:other.img\r\nBELVORSK4:v2.1:BELVORSK4-v2.1.img\r\n"));
  server_.serve(QStringLiteral("BELVORSK4-v2.1.img"), HttpRoute::ok(kImage));
  auto& controller = enterUpdatePage(0x3310, 2, 0);
  auto& page = updatePage();
  EXPECT_EQ(server_.requestCount(QStringLiteral("Firmware")), 1);
  ASSERT_TRUE(page.sheetNewUpdateFound->isVisible());
  EXPECT_EQ(page.tfCurrentVersion->text(), QStringLiteral("v2.0"));
  EXPECT_EQ(page.tfNewVersion->text(), QStringLiteral("v2.1"));
  EXPECT_FALSE(controller.onProcessing());

  page.btnYes->click();
  ASSERT_EQ(log_.proposedSaveNames.size(), 1u);
  EXPECT_EQ(log_.proposedSaveNames[0], QStringLiteral("BELVORSK4-v2.1.img"));
  EXPECT_EQ(page.state(), app::kStateDownloadingFirmware);
  EXPECT_TRUE(controller.onProcessing());
  EXPECT_EQ(status(), QStringLiteral("On updating firmware. about to download latest firmware"));
  ASSERT_TRUE(finishDownload(page));

  EXPECT_EQ(fileAt(target_), kImage);
  EXPECT_EQ(filesIn(folder_.path()), QStringList{QStringLiteral("chosen.img")});
  EXPECT_EQ(page.tfFirmwareFile->text(), target_);
  EXPECT_EQ(page.state(), app::kStateUpdating);
  page.joinUpdateWorker();
  EXPECT_EQ(workerStarts_, 1);
  EXPECT_EQ(workerFile_, target_);
  EXPECT_FALSE(page.newUpdateFound());
}

// The Download button itself fills the file field and leaves the update to the user.
TEST_F(ServerPage, DownloadButtonFillsTheFileFieldWithoutUpdating) {
  server_.serve(QStringLiteral("Firmware"), HttpRoute::ok("BELVORSK4:v2.1:fw.img\n"));
  server_.serve(QStringLiteral("fw.img"), HttpRoute::ok(kImage));
  auto& controller = enterUpdatePage(0x3310, 2, 1);
  auto& page = updatePage();
  EXPECT_FALSE(page.sheetNewUpdateFound->isVisible());
  EXPECT_EQ(page.tfLatestVersion->text(), QStringLiteral("Latest Version: v2.1 (fw.img)"));
  ASSERT_TRUE(page.btnDownload->isEnabled());

  log_.saveChoice.reset();
  page.btnDownload->click();  // cancelled: nothing asked, nothing changed
  EXPECT_EQ(page.state(), app::kStateIdle);
  EXPECT_EQ(server_.requestCount(QStringLiteral("fw.img")), 0);

  log_.saveChoice = target_;
  page.btnDownload->click();
  ASSERT_TRUE(finishDownload(page));
  EXPECT_EQ(fileAt(target_), kImage);
  EXPECT_EQ(page.state(), app::kStateIdle);
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_EQ(status(), QStringLiteral("Press the [UPDATE] button"));
  EXPECT_FALSE(controller.statusWithWarning());
  EXPECT_TRUE(page.btnUpdate->isEnabled());
  page.joinUpdateWorker();
  EXPECT_EQ(workerStarts_, 0);
}

// Cancelling the chooser that the sheet's Yes opened forgets the sheet: a later download from the
// Download button does not start the update by itself.
TEST_F(ServerPage, CancelledSheetDownloadDoesNotLeaveAnUpdatePending) {
  server_.serve(QStringLiteral("Firmware"), HttpRoute::ok("BELVORSK4:v2.1:fw.img\r\n"));
  server_.serve(QStringLiteral("fw.img"), HttpRoute::ok(kImage));
  enterUpdatePage(0x3310, 2, 0);
  auto& page = updatePage();
  ASSERT_TRUE(page.sheetNewUpdateFound->isVisible());
  log_.saveChoice.reset();
  page.btnYes->click();
  EXPECT_FALSE(page.newUpdateFound());

  log_.saveChoice = target_;
  page.btnDownload->click();
  ASSERT_TRUE(finishDownload(page));
  EXPECT_EQ(fileAt(target_), kImage);
  page.joinUpdateWorker();
  EXPECT_EQ(workerStarts_, 0);
}

// The list's forms as the page takes them: line ends, the secondary number, the language groups
// with the stored firmware language or (when the page applies it) the UI language, a list sent in
// chunks.
TEST_F(ServerPage, ListFormsReachThePageAndTheSheet) {
  struct Case {
    const char* what;
    QByteArray body;
    bool applyUiLanguage;
    const char* newVersion;
    std::vector<const char*> items;
    int selected;
    const char* fileName;
    bool chunked = false;
  };
  const QByteArray groups =
      "BELVORSK4:v2.1:English:en.img\r\nBELVORSK4:v2.1:French:fr.img\r\n"
      "BELVORSK4:v2.1:German:de.img\r\nBELVORSK4:v2.2:German:new.img\r\n";
  const Case cases[] = {
      {"LF and a secondary",
       "BELVORSK4:v2.1:x.img\nBELVORSK4:3\n",
       false,
       "v2.1.3",
       {},
       -1,
       "x.img"},
      {"no final line break",
       "A:v1.0:a.img\r\nBELVORSK4:v2.1:x.img",
       false,
       "v2.1",
       {},
       -1,
       "x.img"},
      {"stored language", groups, false, "v2.1", {"English", "French", "German"}, 1, "fr.img"},
      {"UI language applied", groups, true, "v2.1", {"English", "French", "German"}, 2, "de.img"},
      {"chunked", groups, false, "v2.1", {"English", "French", "German"}, 1, "fr.img", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.serve(QStringLiteral("Firmware"),
                  c.chunked ? withoutLength(HttpRoute::ok(c.body), true) : HttpRoute::ok(c.body));
    auto& controller = recognized(0x3310, -1, 2, 0);
    controller.setStrLanguageFirmware(QStringLiteral("french"));
    controller.setStrLanguageManager(QStringLiteral("German"));
    controller.setApplyToLanguageFirmware(c.applyUiLanguage);
    updatePage().setServices(serverServices());
    controller.firmwareUpdate();
    auto& page = updatePage();
    ASSERT_TRUE(net_test::waitUntil([&] { return !page.timerRunning(); }));
    ASSERT_TRUE(page.sheetNewUpdateFound->isVisible());
    EXPECT_EQ(page.tfNewVersion->text(), QString::fromUtf8(c.newVersion));
    ASSERT_EQ(page.popUpLanguageFirmware->count(), static_cast<int>(c.items.size()));
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      EXPECT_EQ(page.languageFirmwareAt(static_cast<int>(i)), QString::fromUtf8(c.items[i]));
    }
    EXPECT_EQ(page.popUpLanguageFirmware->currentIndex(), c.selected);
    EXPECT_EQ(page.popUpLanguageFirmwareSheet->currentIndex(), c.selected);
    EXPECT_EQ(page.popUpLanguageFirmwareSheet->isHidden(), c.items.size() < 2);
    page.btnYes->click();
    ASSERT_FALSE(log_.proposedSaveNames.empty());
    EXPECT_EQ(log_.proposedSaveNames.back(), QString::fromUtf8(c.fileName));
    ASSERT_TRUE(finishDownload(page));  // nothing served: a failed download
    page.joinUpdateWorker();
  }
}

// A new UI language reads the list again, so that its language items carry the new names; the
// second read offers no sheet.
TEST_F(ServerPage, LanguageChangeReadsTheListAgainWithoutASheet) {
  server_.serve(QStringLiteral("Firmware"),
                HttpRoute::ok("BELVORSK4:v2.1:English:en.img\r\nBELVORSK4:v2.1:German:de.img\r\n"));
  auto& controller = enterUpdatePage(0x3310, 2, 0);
  auto& page = updatePage();
  ASSERT_TRUE(page.sheetNewUpdateFound->isVisible());
  page.btnNo->click();
  EXPECT_EQ(page.popUpLanguageFirmware->itemText(0), QStringLiteral("English"));

  controller.openLanguageManager();
  controller.changeLanguageManager(4);  // German
  controller.languageManagerOK();
  ASSERT_TRUE(net_test::waitUntil([&] { return !page.timerRunning(); }));
  EXPECT_EQ(server_.requestCount(QStringLiteral("Firmware")), 2);
  EXPECT_FALSE(page.sheetNewUpdateFound->isVisible());
  EXPECT_FALSE(controller.onProcessing());
  ASSERT_EQ(page.popUpLanguageFirmware->count(), 2);
  EXPECT_EQ(page.popUpLanguageFirmware->itemText(0), QStringLiteral("Englisch"));
  EXPECT_EQ(page.popUpLanguageFirmware->itemText(1), QStringLiteral("Deutsch"));
  EXPECT_EQ(page.tfLatestVersion->text(), QStringLiteral("Neueste Version: v2.1"));
}

// No usable list: no sheet, the cannot-connect text, nothing to download. A list without a length
// is usable only when it came chunked and whole; an endless one is none, however it starts.
TEST_F(ServerPage, NoListDataMeansNoUpdate) {
  HttpRoute silent;
  silent.neverAnswer = true;
  const QByteArray list = "BELVORSK4:v9.9:x.img\r\nA:v1.0:padding.img\r\n";
  const std::pair<const char*, std::optional<HttpRoute>> cases[] = {
      {"no route: 404 with a page", std::nullopt},
      {"404 with a list-like page",
       [] {
         HttpRoute route = HttpRoute::errorPage(404);
         route.body = "BELVORSK4:v9.9:x.img\r\n";
         return route;
       }()},
      {"500", HttpRoute::errorPage(500)},
      {"time-out", silent},
      {"cut list",
       [&] {
         HttpRoute route = HttpRoute::ok(list);
         route.closeAfterBodyBytes = 22;
         return route;
       }()},
      {"cut chunked list", withoutLength(HttpRoute::ok(list), true, 30)},
      {"list ended by the connection", withoutLength(HttpRoute::ok(list), false)},
      {"endless chunked list", HttpRoute::endless(true, list)},
      {"endless list without a length", HttpRoute::endless(false, list)},
  };
  for (const auto& [what, route] : cases) {
    SCOPED_TRACE(what);
    HttpFixture server;
    base_ = server.base();
    // Only the silent server waits for the bound.
    listTimeout_ = std::string_view(what) == "time-out" ? 300ms : 60s;
    if (route) {
      server.serve(QStringLiteral("Firmware"), *route);
    }
    auto& controller = enterUpdatePage(0x3310, 1, 0);
    auto& page = updatePage();
    // The page asks once; when the connection closes at an unexpected point, the network layer
    // itself may ask once more.
    const int asked = server.requestCount(QStringLiteral("Firmware"));
    EXPECT_GE(asked, 1);
    EXPECT_LE(asked, 2);
    EXPECT_FALSE(page.sheetNewUpdateFound->isVisible());
    EXPECT_FALSE(controller.onProcessing());
    EXPECT_EQ(page.latestVersionMajor(), 0);
    EXPECT_EQ(page.tfLatestVersion->text(), QStringLiteral("Cannot connect to the server"));
    EXPECT_FALSE(page.btnDownload->isEnabled());
  }
}

TEST_F(ServerPage, AddressRangeUnitGetsTheBoxInsteadOfTheSheet) {
  for (const char* address : {"3323F1", "333585"}) {
    SCOPED_TRACE(address);
    auto& controller = recognized(0x5060, -1, 9, 9);
    {
      std::lock_guard lock(controller.dataMutex());
      controller.data().setLastSixBDAddress(std::string(address));
    }
    updatePage().setServices(serverServices(QByteArray("TAZUM:v1.0:t.img\r\n")));
    controller.firmwareUpdate();
    auto& page = updatePage();
    ASSERT_TRUE(net_test::waitUntil([&] { return !page.timerRunning(); }));
    EXPECT_FALSE(page.sheetNewUpdateFound->isVisible());
    EXPECT_FALSE(controller.onProcessing());
    const bool inRange = std::string(address) == "3323F1";
    if (inRange) {
      ASSERT_TRUE(net_test::waitUntil([&] { return controller.messageBox().isVisible(); }));
    } else {
      net_test::waitUntil([] { return false; }, 200ms);
      EXPECT_FALSE(controller.messageBox().isVisible());
    }
    if (inRange) {
      EXPECT_EQ(controller.messageBox().tfMessageBox->text(),
                app::toQString(ui_text::stringMessageTAZUMToWYVASKTAZUMForGlimmarch(0)));
      EXPECT_TRUE(controller.messageBox().btnMessageBoxCancel->isHidden());
      controller.messageBoxOK();
    }
  }
}

// A download that does not bring the whole body with a 2xx status is no firmware file, and neither
// is an answer without a length whose image the unit's loader refuses: the failure texts with
// warning, the earlier file as it was, no partial file, no update.
TEST_F(ServerPage, DownloadFaultsFromTheSheetLeaveNoFileAndStartNothing) {
  HttpRoute cut = HttpRoute::ok(kImage);
  cut.closeAfterBodyBytes = kImage.size() / 2;
  HttpRoute notFound = HttpRoute::errorPage(404);
  notFound.body = kImage;  // a body that looks like an image, with an error status
  HttpRoute silent;
  silent.neverAnswer = true;
  const qint64 half = kUnitImage.size() / 2;
  server_.serve(QStringLiteral("cut.img"), cut);
  server_.serve(QStringLiteral("missing.img"), notFound);
  server_.serve(QStringLiteral("silent.img"), silent);
  server_.serve(QStringLiteral("cut-chunked.img"),
                withoutLength(HttpRoute::ok(kUnitImage), true, half));
  server_.serve(QStringLiteral("cut-ended.img"),
                withoutLength(HttpRoute::ok(kUnitImage), false, half));
  server_.serve(QStringLiteral("other-unit.img"), withoutLength(HttpRoute::ok(kImage), true));
  struct Case {
    const char* file;
    bool refused;
  };
  const Case cases[] = {
      {"missing.img", false},    {"cut.img", false},         {"silent.img", false},
      {"fw.img", true},          {"cut-chunked.img", false}, {"cut-ended.img", false},
      {"other-unit.img", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    base_ = c.refused ? HttpFixture::refusedBase() : server_.base();
    // Only the silent server waits for the bound.
    idleTimeout_ = std::string_view(c.file) == "silent.img" ? 300ms : 60s;
    enterUpdatePage(0x3310, 2, 0, "BELVORSK4:v2.1:" + QByteArray(c.file) + "\r\n");
    auto& page = updatePage();
    ASSERT_TRUE(page.sheetNewUpdateFound->isVisible());
    page.btnYes->click();
    ASSERT_TRUE(finishDownload(page));
    expectFailedDownload(page, QStringLiteral("Cannot download firmware"));
  }
}

// An image sent without a length, chunked or ended by the connection, is kept when the loader
// check the update will run on it passes: the file is in place and the update starts.
TEST_F(ServerPage, ImageWithoutALengthIsKeptWhenTheUnitsLoaderTakesIt) {
  for (const bool chunked : {true, false}) {
    SCOPED_TRACE(chunked ? "chunked" : "ended by the connection");
    server_.serve(QStringLiteral("fw.img"), withoutLength(HttpRoute::ok(kUnitImage), chunked));
    enterUpdatePage(0x3310, 2, 0, QByteArray("BELVORSK4:v2.1:fw.img\r\n"));
    auto& page = updatePage();
    ASSERT_TRUE(page.sheetNewUpdateFound->isVisible());
    const int starts = workerStarts_;
    page.btnYes->click();
    ASSERT_TRUE(finishDownload(page));
    EXPECT_EQ(fileAt(target_), kUnitImage);
    EXPECT_EQ(filesIn(folder_.path()), QStringList{QStringLiteral("chosen.img")});
    page.joinUpdateWorker();
    EXPECT_EQ(workerStarts_, starts + 1);
    EXPECT_EQ(workerFile_, target_);
  }
}

// Servers that would keep a download going for ever, fill the memory or the disk, or turn a
// download from https to http: each download ends, with the failure texts, the earlier file as it
// was and no update started; a drip at the first window of its rate floor, an endless body at the
// size bound.
TEST_F(ServerPage, HostileDownloadsEndAndKeepTheEarlierFile) {
  HttpFixture secure(HttpFixture::Transport::kTls);
  HttpFixture elsewhere;
  elsewhere.serve(QStringLiteral("fw.img"), HttpRoute::ok(kImage));
  secure.serve(QStringLiteral("fw.img"),
               HttpRoute::redirect(302, elsewhere.base().toLatin1() + "fw.img"));
  const auto route = [](const std::function<void(HttpRoute&)>& shape) {
    HttpRoute route = HttpRoute::ok(kImage);
    shape(route);
    return route;
  };
  struct Case {
    const char* what;
    HttpRoute route;
    // The body bytes the server may send before the download ends (an endless body: the size
    // bound and what the connection holds).
    qint64 mostSent;
    std::chrono::milliseconds rateWindow = 60s;
  };
  const Case cases[] = {
      // The floor is 1024 bytes in each 300 ms; the drip sends 15.
      {"a byte every 20 ms", route([](HttpRoute& r) { r.dripInterval = 20ms; }), 1024, 300ms},
      {"endless without a length", route([](HttpRoute& r) {
         r.generatedBytes = -1;
         r.sendContentLength = false;
       }),
       3 * kMaxDownload},
      {"endless chunks", route([](HttpRoute& r) {
         r.generatedBytes = -1;
         r.chunked = true;
       }),
       3 * kMaxDownload},
      {"10 GB announced", route([](HttpRoute& r) {
         r.generatedBytes = -1;
         r.headers.append(std::make_pair(QByteArray("Content-Length"), QByteArray("10737418240")));
       }),
       3 * kMaxDownload},
      {"redirect to https, then back to http",
       HttpRoute::redirect(302, secure.base().toLatin1() + "fw.img"), 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rateWindow_ = c.rateWindow;
    server_.serve(QStringLiteral("fw.img"), c.route);
    enterUpdatePage(0x3310, 2, 0, QByteArray("BELVORSK4:v2.1:fw.img\r\n"));
    auto& page = updatePage();
    ASSERT_TRUE(page.sheetNewUpdateFound->isVisible());
    const qint64 sentBefore = server_.bodyBytesSent();
    page.btnYes->click();
    ASSERT_TRUE(finishDownload(page));
    expectFailedDownload(page, QStringLiteral("Cannot download firmware"));
    EXPECT_LE(server_.bodyBytesSent() - sentBefore, c.mostSent);
  }
  EXPECT_EQ(secure.requestCount(QStringLiteral("fw.img")), 1);
  EXPECT_TRUE(elsewhere.requestedPaths().isEmpty());
}

// A listed name that is no file below the server base (it leaves the base, or holds a backslash,
// a control character, a NUL or bytes that are no ASCII) is refused before the save chooser
// opens: nothing is asked of the server and nothing is written.
TEST_F(ServerPage, UnusableServerNamesAreRefusedBeforeTheChooser) {
  const QByteArray names[] = {"../../evil/a.img",        "a\\b.img",  "..\\a.img",   "a\x01.img",
                              QByteArray("a\0b.img", 7), "a\x7f.img", "\xc3\xa9.img"};
  for (const QByteArray& name : names) {
    SCOPED_TRACE(name.toStdString());
    enterUpdatePage(0x3310, 2, 0, "BELVORSK4:v2.1:" + name + "\r\n");
    auto& page = updatePage();
    ASSERT_TRUE(page.sheetNewUpdateFound->isVisible());
    const std::size_t proposed = log_.proposedSaveNames.size();
    const qsizetype asked = server_.requestedPaths().size();
    page.btnYes->click();
    EXPECT_EQ(log_.proposedSaveNames.size(), proposed);
    EXPECT_EQ(server_.requestedPaths().size(), asked);
    expectFailedDownload(page, QStringLiteral("Cannot connect to the server"));
  }
}

// While a download runs, the update page's Update button reads Cancel and is the one usable
// control; it stops the download, removes its temporary file, keeps the earlier file and says the
// download was cancelled, without the warning colour.
TEST_F(ServerPage, CancelStopsTheDownloadAndKeepsTheEarlierFile) {
  server_.serve(QStringLiteral("fw.img"), slowImage());
  auto& controller = enterUpdatePage(0x3310, 2, 1, QByteArray("BELVORSK4:v2.1:fw.img\r\n"));
  auto& page = updatePage();
  const QString updateTitle = page.btnUpdate->text();
  page.btnDownload->click();
  ASSERT_TRUE(net_test::waitUntil([&] { return server_.bodyBytesSent() > 0; }));
  EXPECT_EQ(page.state(), app::kStateDownloadingFirmware);
  EXPECT_EQ(page.btnUpdate->text(), app::toQString(ui_text::vexa_string_cancel_in(0)));
  EXPECT_TRUE(page.btnUpdate->isEnabled());
  for (QPushButton* other :
       {page.btnBrowse, page.btnDownload, page.btnRestore, page.btnNext(), page.btnBack()}) {
    EXPECT_FALSE(other->isEnabled()) << other->text().toStdString();
  }
  // Its title follows the UI language.
  controller.setLanguageManager(11);
  page.setControls();
  EXPECT_EQ(page.btnUpdate->text(), app::toQString(ui_text::vexa_string_cancel_in(11)));
  controller.setLanguageManager(0);
  page.setControls();

  page.btnUpdate->click();
  expectDownloadEnded(page, QStringLiteral("Download cancelled"), false);
  EXPECT_EQ(page.btnUpdate->text(), updateTitle);
  EXPECT_FALSE(page.btnUpdate->isEnabled());  // no file to update with
  EXPECT_TRUE(page.btnDownload->isEnabled());
  // The server sees the connection go.
  EXPECT_TRUE(net_test::waitUntil([&] { return server_.openConnections() == 0; }));
}

// The failure texts are written in every UI language, each with its own parts.
TEST_F(ServerPage, DownloadFailureTextsInEveryLanguage) {
  auto& controller = enterUpdatePage(0x3310, 2, 0, QByteArray("BELVORSK4:v2.1:none.img\r\n"));
  auto& page = updatePage();
  page.btnYes->click();
  ASSERT_TRUE(finishDownload(page));
  for (int language = 0; language < 13; ++language) {
    controller.setLanguageManager(language);
    EXPECT_EQ(controller.getStrStatus(),
              app::toQString(ui_text::vexa_string_failed_to_download_latest_firmware_in(language)) +
                  app::toQString(ui_text::sentenceBreak(language)) +
                  app::toQString(ui_text::vexa_string_cannot_download_firmware_in(language)))
        << language;
  }
}

// A server name with folders is fetched below the base and saved under its last part.
TEST_F(ServerPage, ServerNameWithFoldersIsFetchedBelowTheBase) {
  server_.serve(QStringLiteral("sub/a.img"), HttpRoute::ok(kImage));
  enterUpdatePage(0x3310, 2, 0, QByteArray("BELVORSK4:v2.1:sub/a.img\r\n"));
  auto& page = updatePage();
  page.btnYes->click();
  ASSERT_FALSE(log_.proposedSaveNames.empty());
  EXPECT_EQ(log_.proposedSaveNames.back(), QStringLiteral("a.img"));
  ASSERT_TRUE(finishDownload(page));
  EXPECT_EQ(server_.requestedPaths().last(), QByteArray("/files/sub/a.img"));
  EXPECT_EQ(fileAt(target_), kImage);
  page.joinUpdateWorker();
  EXPECT_EQ(workerStarts_, 1);
}

TEST(SaveName, LastPartOfTheServerNameOrTheModelsImage) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.img", "a.img"},     {"sub/a.img", "a.img"},     {"../../evil/a.img", "a.img"},
      {"", "BELVORSK4.img"},  {"sub/", "BELVORSK4.img"},  {"x/..", "BELVORSK4.img"},
      {".", "BELVORSK4.img"}, {"a/b/c d.img", "c d.img"},
  };
  for (const auto& [name, saved] : cases) {
    EXPECT_EQ(app::saveNameForServerFile(QString::fromUtf8(name), 0x3310), QString::fromUtf8(saved))
        << name;
  }
}

// ---- Restore page ----------------------------------------------------------------------------

class ServerRestore : public ServerPage {
 protected:
  // Enters the restore page of a 0x5020 unit with a backup of v4.2 and waits for the end of its
  // revision list read.
  app::ZADIDivezidizAzerideAppController& enterRestorePage() {
    auto& controller = recognized(0x5020, -1, 4, 3);
    writeBackup(0x5020, backupOf(0x5020, 4, 2));
    restorePage().setServices(serverServices());
    controller.firmwareRestore();
    EXPECT_TRUE(net_test::waitUntil([&] { return !restorePage().timerRunning(); }));
    return controller;
  }
  QString imagePath() const { return UpdateViewController::restoreImagePath(0x5020); }
};

TEST_F(ServerRestore, ListedBackupVersionIsDownloadedIntoTheArchiveAndRestored) {
  server_.serve(QStringLiteral("Revisions"),
                HttpRoute::ok("TAZUMS:v4.1:old.img\r\nTAZUMS:v4.2:TAZUMS-v4.2.img\r\n"
                              "TAZUMS:v4.3:new.img\r\n"));
  server_.serve(QStringLiteral("TAZUMS-v4.2.img"), HttpRoute::ok(kImage));
  auto& controller = enterRestorePage();
  auto& page = restorePage();
  EXPECT_TRUE(page.restorePossible());
  EXPECT_EQ(status(), QStringLiteral("Press the [RESTORE] button"));
  ASSERT_TRUE(page.btnRestore->isEnabled());

  page.btnRestore->click();
  EXPECT_EQ(page.state(), app::kStateDownloadingRestoreImage);
  ASSERT_TRUE(finishDownload(page));
  EXPECT_EQ(imagePath(), app::ZADIDivezidizAzerideAppController::archiveFolderPath() +
                             QStringLiteral("/TAZUMS.img"));
  EXPECT_EQ(fileAt(imagePath()), kImage);
  EXPECT_EQ(page.state(), app::kStateRestoring);
  EXPECT_TRUE(controller.onProcessing());
  EXPECT_TRUE(page.timerRunning());
  page.joinUpdateWorker();
  EXPECT_EQ(workerStarts_, 1);
  EXPECT_EQ(workerMode_, 6);
  EXPECT_EQ(workerFile_, imagePath());
}

TEST_F(ServerRestore, UnlistedBackupOrFailedDownloadDisablesRestore) {
  // No line for the backed-up version.
  server_.serve(QStringLiteral("Revisions"), HttpRoute::ok("TAZUMS:v4.1:old.img\r\n"));
  auto& controller = enterRestorePage();
  auto& page = restorePage();
  EXPECT_FALSE(page.restorePossible());
  EXPECT_EQ(status(), QStringLiteral("Failed to restore firmware. Cannot connect to the server"));
  EXPECT_TRUE(controller.statusWithWarning());
  EXPECT_FALSE(page.btnRestore->isEnabled());

  // Listed, but the image comes short, with its length or without (an image of the unit, whose
  // cut fails its loader check whether or not the network layer reports it): an earlier image
  // stays, nothing is restored.
  const QByteArray image = bytesOf(
      sim::buildDfuFile({.productName = "TAZUMS#5020", .body = sim::patternBytes(30'000, 2)}));
  HttpRoute cut = HttpRoute::ok(kImage);
  cut.closeAfterBodyBytes = kImage.size() / 2;
  const std::pair<const char*, HttpRoute> cutImages[] = {
      {"with its length", cut},
      {"chunked", withoutLength(HttpRoute::ok(image), true, image.size() / 2)},
      {"ended by the connection", withoutLength(HttpRoute::ok(image), false, image.size() / 2)},
  };
  server_.serve(QStringLiteral("Revisions"), HttpRoute::ok("TAZUMS:v4.2:r.img\r\n"));
  for (const auto& [what, route] : cutImages) {
    SCOPED_TRACE(what);
    server_.serve(QStringLiteral("r.img"), route);
    enterRestorePage();
    QFile earlier(imagePath());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier image");
    earlier.close();
    auto& again = restorePage();
    ASSERT_TRUE(again.btnRestore->isEnabled());
    again.btnRestore->click();
    ASSERT_TRUE(finishDownload(again));
    EXPECT_EQ(again.state(), app::kStateIdle);
    EXPECT_FALSE(controller_->onProcessing());
    EXPECT_FALSE(again.restorePossible());
    EXPECT_FALSE(again.btnRestore->isEnabled());
    EXPECT_EQ(status(),
              QStringLiteral("Failed to restore firmware. Cannot download backup firmware"));
    EXPECT_TRUE(controller_->statusWithWarning());
    EXPECT_EQ(fileAt(imagePath()), "earlier image");
    EXPECT_EQ(filesIn(app::ZADIDivezidizAzerideAppController::archiveFolderPath())
                  .filter(QStringLiteral("TAZUMS")),
              (QStringList{QStringLiteral("TAZUMS.img"), QStringLiteral("TAZUMS.vexaarch")}));
    again.joinUpdateWorker();
    EXPECT_EQ(workerStarts_, 0);
  }

  // The image cannot even be created (a folder stands in its place): the failure's texts stay,
  // and nothing is asked of the server.
  QFile::remove(imagePath());
  ASSERT_TRUE(QDir().mkpath(imagePath()));
  enterRestorePage();
  auto& third = restorePage();
  const int requests = server_.requestCount(QStringLiteral("r.img"));
  ASSERT_TRUE(third.btnRestore->isEnabled());
  third.btnRestore->click();
  EXPECT_EQ(third.state(), app::kStateIdle);
  EXPECT_FALSE(third.btnRestore->isEnabled());
  EXPECT_EQ(status(), QStringLiteral("Failed to restore firmware. Cannot get backup firmware"));
  EXPECT_TRUE(controller_->statusWithWarning());
  EXPECT_EQ(server_.requestCount(QStringLiteral("r.img")), requests);
  third.joinUpdateWorker();
  EXPECT_EQ(workerStarts_, 0);
}

// A download the user cancelled says so in every UI language, on both pages, without the failure
// text and without the warning colour.
TEST_F(ServerRestore, CancelledDownloadSaysSoInEveryLanguageOnBothPages) {
  const char* const cancelled[] = {
      "Download cancelled",
      "Téléchargement annulé",
      "Download abgebrochen",
      "Download annullato",
      "ダウンロードをキャンセルしました",
      "다운로드를 취소했습니다",
      "Descarga cancelada",
      "Downloaden geannuleerd",
      "Скачивание отменено",
      "已取消下载",
      "Lataus peruutettu",
      "Stahování bylo zrušeno",
      "Pobieranie anulowane",
  };
  server_.serve(QStringLiteral("fw.img"), slowImage());
  server_.serve(QStringLiteral("Revisions"), HttpRoute::ok("TAZUMS:v4.2:fw.img\r\n"));
  for (const bool restore : {false, true}) {
    SCOPED_TRACE(restore ? "restore page" : "update page");
    if (restore) {
      enterRestorePage();
    } else {
      enterUpdatePage(0x3310, 2, 1, QByteArray("BELVORSK4:v2.1:fw.img\r\n"));
    }
    UpdateViewController& page = restore ? restorePage() : updatePage();
    QPushButton* action = restore ? page.btnRestore : page.btnUpdate;
    (restore ? page.btnRestore : page.btnDownload)->click();
    ASSERT_EQ(page.state(),
              restore ? app::kStateDownloadingRestoreImage : app::kStateDownloadingFirmware);
    action->click();  // Cancel
    EXPECT_EQ(page.state(), app::kStateIdle);
    for (int language = 0; language < ui_text::kLanguageCount; ++language) {
      controller_->setLanguageManager(language);
      controller_->updateStatusInManagerLanguage();
      EXPECT_EQ(status(), QString::fromUtf8(cancelled[language])) << language;
      EXPECT_EQ(controller_->window().tfStatus->palette().color(QPalette::Window),
                app::ZADIDivezidizAzerideAppController::statusBackground(false))
          << language;
    }
    controller_->setLanguageManager(0);
  }
}

// The restore page's Restore button is its Cancel while the image comes in, and Escape does the
// same; the earlier image stays, and the restore can be tried again.
TEST_F(ServerRestore, EscapeCancelsTheDownloadAndTheRestoreCanBeRetried) {
  server_.serve(QStringLiteral("Revisions"), HttpRoute::ok("TAZUMS:v4.2:r.img\r\n"));
  server_.serve(QStringLiteral("r.img"), slowImage());
  auto& controller = enterRestorePage();
  auto& page = restorePage();
  QFile earlier(imagePath());
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("earlier image");
  earlier.close();
  controller.window().show();
  controller.window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&controller.window(), 60'000));

  ASSERT_TRUE(page.btnRestore->isEnabled());
  const QString restoreTitle = page.btnRestore->text();
  page.btnRestore->click();
  ASSERT_TRUE(net_test::waitUntil([&] { return server_.bodyBytesSent() > 0; }));
  EXPECT_EQ(page.state(), app::kStateDownloadingRestoreImage);
  EXPECT_EQ(page.btnRestore->text(), app::toQString(ui_text::vexa_string_cancel_in(0)));
  EXPECT_TRUE(page.btnRestore->isEnabled());
  EXPECT_FALSE(page.btnUpdate->isEnabled());

  QTest::keyClick(&controller.window(), Qt::Key_Escape);
  EXPECT_EQ(page.state(), app::kStateIdle);
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_EQ(status(), QStringLiteral("Download cancelled"));
  EXPECT_FALSE(controller.statusWithWarning());
  EXPECT_EQ(fileAt(imagePath()), "earlier image");
  EXPECT_EQ(filesIn(app::ZADIDivezidizAzerideAppController::archiveFolderPath())
                .filter(QStringLiteral("TAZUMS")),
            (QStringList{QStringLiteral("TAZUMS.img"), QStringLiteral("TAZUMS.vexaarch")}));
  EXPECT_TRUE(page.restorePossible());
  EXPECT_EQ(page.btnRestore->text(), restoreTitle);
  ASSERT_TRUE(page.btnRestore->isEnabled());
  page.joinUpdateWorker();
  EXPECT_EQ(workerStarts_, 0);

  server_.serve(QStringLiteral("r.img"), HttpRoute::ok(kImage));
  page.btnRestore->click();
  ASSERT_TRUE(finishDownload(page));
  EXPECT_EQ(fileAt(imagePath()), kImage);
  EXPECT_EQ(page.state(), app::kStateRestoring);
  page.joinUpdateWorker();
  EXPECT_EQ(workerStarts_, 1);
}

}  // namespace
}  // namespace app_test
