// The application-update check against the loopback server, and the page it opens.
#include "app_fixture.h"

#include "app/manager_update_check.h"
#include "app/manager_update_view_controller.h"
#include "net/http_fixture.h"

#include "text/controller_texts.h"

#include <edition.h>

#include <QFileInfo>

#include <functional>

namespace app_test {
namespace {

using namespace std::chrono_literals;
using net_test::HttpFixture;
using net_test::HttpRoute;

// The edition's key that picks this application's lines out of the Software list.
const QString kKey = QString::fromUtf8(edition::kSoftwareKey);

TEST(SoftwareList, VersionFileAndSecondaryOfTheEditionKey) {
  struct Case {
    QByteArray body;
    bool found;
    int major, minor, secondary;
    const char* file;
  };
  // The key as bytes, so cases can be built as raw bodies.
  const QByteArray k = kKey.toLatin1();
  // Each case lists the body, whether a release is found, the version numbers and the file name;
  // for example, "key:v1.2:m.deb" gives 1.2, secondary 0 and m.deb.
  const Case cases[] = {
      {k + ":v1.2:m.deb\r\n", true, 1, 2, 0, "m.deb"},
      // The secondary number stands after or before the version line.
      {k + ":v1.1:x\r\n" + k + ":1\r\n", true, 1, 1, 1, "x"},
      {k + ":1\r\n" + k + ":v1.1:x\r\n", true, 1, 1, 1, "x"},
      {k + ":v1.2:a\n" + k + ":2", true, 1, 2, 2, "a"},  // LF only, no final break
      // Other keys are skipped; the first version line wins and the line after it is the last.
      {"Other:v9.9:o\r\n" + k + ":v1.2:k\r\n", true, 1, 2, 0, "k"},
      {k + ":v1.2:a\r\n" + k + ":v1.3:b\r\n", true, 1, 2, 0, "a"},
      {k + ":v1.1:x\r\nOther:1\r\n" + k + ":3\r\n", true, 1, 1, 0, "x"},
      // A version that is not letter + major.minor gives 0.0.
      {k + "::x\r\n", true, 0, 0, 0, "x"},
      {k + ":v:x\r\n", true, 0, 0, 0, "x"},
      {k + ":v1:x\r\n", true, 0, 0, 0, "x"},
      {k + ":v1.2.3:x\r\n", true, 0, 0, 0, "x"},
      // No version line of the key: nothing, whatever secondary number there is.
      {k + ":5\r\n", false, 0, 0, 0, ""},
      {k.toLower() + ":v2.0:x\r\n", false, 0, 0, 0, ""},
      {"<html><body>404</body></html>", false, 0, 0, 0, ""},
      {QByteArray("\0\xff\x01:", 4), false, 0, 0, 0, ""},
  };
  // The body is traced so a failing case shows which input it was.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.toStdString());
    const auto release = app::readSoftwareList(c.body, kKey);
    // An ASSERT, so the field checks never read an empty optional.
    ASSERT_EQ(release.has_value(), c.found);
    if (!release) {
      continue;
    }
    EXPECT_EQ(release->major, c.major);
    EXPECT_EQ(release->minor, c.minor);
    EXPECT_EQ(release->secondary, c.secondary);
    EXPECT_EQ(release->fileName, QString::fromLatin1(c.file));
  }
}

// Adds a loopback server and helpers that start the controller with its update check aimed at that
// server.
class ManagerUpdate : public ShellTest {
 protected:
  // Starts the controller against the loopback server, waits for the check to end and returns it.
  // `started` runs once the check has made its request.
  app::ZADIDivezidizAzerideAppController& startAgainstServer(
      std::chrono::milliseconds timeout = 60s,
      const std::function<void(app::ZADIDivezidizAzerideAppController&)>& started = {}) {
    // The services are changed before the controller is made, so the check uses the loopback base
    // and the given timeout.
    auto& controller = makeController([&](app::AppServices& services) {
      services.server.base = server_.base();
      services.server.managerUpdateCheckTimeout = timeout;
    });
    // initializeObject starts the update check.
    controller.initializeObject();
    // started runs right after initializeObject, while the check is still under way.
    if (started) {
      started(controller);
    }
    // The wait ends once the check is no longer running, whatever its result.
    EXPECT_TRUE(net_test::waitUntil([&] { return !controller.managerUpdateCheck().running(); }));
    return controller;
  }
  // Serves the list under the name "Software", optionally in chunks.
  void serveSoftware(const QByteArray& body, bool chunked = false) {
    HttpRoute route = HttpRoute::ok(body);
    route.chunked = chunked;
    server_.serve(QStringLiteral("Software"), route);
  }

  HttpFixture server_;
};

TEST_F(ManagerUpdate, NewerVersionOpensThePageAndYesExitsWithoutArchive) {
  // The other key's v3.0 is skipped; this key's v1.2 is newer than the running 1.1, so the page
  // opens.
  serveSoftware("Other:v3.0:o.deb\r\n" + kKey.toLatin1() + ":v1.2:manager-1.2.deb\r\n");
  auto& controller = startAgainstServer();
  EXPECT_EQ(server_.requestedPaths(), QList<QByteArray>{"/files/Software"});
  // Mode 2 is the update page, as the shown view confirms below.
  EXPECT_EQ(controller.mode(), 2);
  EXPECT_FALSE(controller.onProcessing());
  // The download address is the server base followed by the file name from the list.
  EXPECT_EQ(controller.urlManagerUpdate(), QUrl(server_.base() + "manager-1.2.deb"));
  auto* page = controller.managerUpdateViewController();
  EXPECT_EQ(shownView(), page->view());
  EXPECT_TRUE(page->btnReleaseNotes()->isVisibleTo(page->view()));

  page->releaseNotes();
  ASSERT_EQ(log_.openedUrls.size(), 1u);
  EXPECT_EQ(log_.openedUrls[0], app::ManagerUpdateViewController::releaseNotesUrl());
  EXPECT_TRUE(log_.openedUrls[0].toString().endsWith(QStringLiteral("/release_notes.html")));

  // Yes opens the download address and exits with 0 directly, so the application's normal end
  // never runs and no configuration file is written.
  page->btnYes()->click();
  ASSERT_EQ(log_.openedUrls.size(), 2u);
  EXPECT_EQ(log_.openedUrls[1], controller.urlManagerUpdate());
  EXPECT_EQ(log_.exits, std::vector<int>{0});
  EXPECT_EQ(log_.quits, 0);  // the application's end (which archives) does not run
  EXPECT_FALSE(QFileInfo::exists(app::ZADIDivezidizAzerideAppController::configurationFilePath()));
}

TEST_F(ManagerUpdate, BrowserRefusingTheAddressKeepsTheApplicationAndSaysSo) {
  serveSoftware(kKey.toLatin1() + ":v2.0:m.deb\r\n", true);  // a list sent in chunks is read
  auto& controller = startAgainstServer();
  ASSERT_EQ(controller.mode(), 2);
  // The browser now refuses the address, so Yes must neither exit nor leave the page.
  log_.openUrlResult = false;
  controller.managerUpdateViewController()->okUpdate();
  EXPECT_TRUE(log_.exits.empty());
  EXPECT_EQ(controller.mode(), 2);
  // The message names the address so the user can open it by hand.
  EXPECT_TRUE(controller.messageBoxText().contains(server_.base() + "m.deb"));
  EXPECT_TRUE(controller.messageBoxText().startsWith(QStringLiteral("The web browser")));
}

TEST_F(ManagerUpdate, NoGoesToSelectionAndTheCheckRunsOncePerRun) {
  // v1.1 with secondary 1 makes 1.1.1, newer than the running 1.1, so the page opens.
  serveSoftware(kKey.toLatin1() + ":v1.1:x\r\n" + kKey.toLatin1() + ":1\r\n");
  auto& controller = startAgainstServer();
  ASSERT_EQ(controller.mode(), 2);
  // Only the first 60 characters are compared: the opening sentence up to the title, which every
  // version shares.
  EXPECT_EQ(controller.managerUpdateViewController()->tfInstruction()->text().left(60),
            QStringLiteral("Newer version of %1 is available. Would you like to update ")
                .arg(QString::fromStdString(ui_text::vexa_title_in(0, 0)))
                .left(60));
  // No leaves the page for selection, mode 3.
  controller.managerUpdateViewController()->btnNo()->click();
  EXPECT_EQ(controller.mode(), 3);

  // Selection on start-up again: the check does not run a second time.
  controller.setDeviceSelectionOnStartUp(true);
  EXPECT_FALSE(controller.managerUpdateCheck().running());
  EXPECT_FALSE(controller.onProcessing());
  // The list was asked for once in this run, even after selection was entered again.
  EXPECT_EQ(server_.requestCount(QStringLiteral("Software")), 1);
  EXPECT_EQ(controller.mode(), 3);
}

// Every failed or useless answer must end in selection with the window usable and no update noted.
TEST_F(ManagerUpdate, FailedOrUselessAnswersLeaveSelection) {
  const QByteArray key = kKey.toLatin1();
  // Error pages carry a valid list line so the test proves the status, not the body, rejects them.
  HttpRoute errorWithList = HttpRoute::errorPage(404);
  errorWithList.body += key + ":v9.9:x.deb\r\n";
  HttpRoute serverError = HttpRoute::errorPage(500);
  serverError.body += key + ":v9.9:x.deb\r\n";
  // The announced length covers the line and 100 spaces, but the connection closes after 50 bytes.
  HttpRoute cut = HttpRoute::ok(key + ":v9.9:x.deb\r\n" + QByteArray(100, ' '));
  cut.closeAfterBodyBytes = 50;
  // Cut inside the line: a cut the network layer misses leaves a line without its end.
  HttpRoute cutChunks = cut;
  cutChunks.chunked = true;
  // key.size() + 6 bytes end just after "key:v9.9:", so a missed cut leaves a version line with no
  // file name and no line end.
  cutChunks.closeAfterBodyBytes = key.size() + 6;
  // Without Content-Length a connection close ends the body, which the check must not accept as a
  // complete list.
  HttpRoute endedByTheConnection = HttpRoute::ok(key + ":v9.9:x.deb\r\n");
  endedByTheConnection.sendContentLength = false;
  HttpRoute silent;
  silent.neverAnswer = true;
  struct Case {
    const char* what;
    HttpRoute route;
  };
  // The last cases parse but carry nothing to offer: a bad version, only a secondary number, a
  // file outside the base, an empty body, or 1.1, the running version itself.
  const Case cases[] = {
      {"404 with the list in its page", errorWithList},
      {"500 with the list in its page", serverError},
      {"body cut short", cut},
      {"chunked body cut short", cutChunks},
      {"body ended by the connection", endedByTheConnection},
      {"never answers", silent},
      {"garbage", HttpRoute::ok(QByteArray("\x89PNG\r\n\x1a\n\0\0", 10))},
      {"empty version", HttpRoute::ok(key + "::x.deb\r\n")},
      {"one-letter version", HttpRoute::ok(key + ":v:x.deb\r\n")},
      {"only a secondary number", HttpRoute::ok(key + ":7\r\n")},
      {"file outside the base", HttpRoute::ok(key + ":v9.9:../../x.deb\r\n")},
      {"empty body", HttpRoute::ok("")},
      {"the running version", HttpRoute::ok(key + ":v1.1:x.deb\r\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the fixture's initial state and serves its own route under the same
    // name.
    SetUp();
    server_.serve(QStringLiteral("Software"), c.route);
    // Only the silent server waits for the bound.
    auto& controller =
        startAgainstServer(std::string_view(c.what) == "never answers" ? 300ms : 60s);
    EXPECT_EQ(controller.mode(), 3);
    EXPECT_FALSE(controller.onProcessing());
    EXPECT_TRUE(controller.window().btnDeviceSelection->isEnabled());
    EXPECT_FALSE(controller.haveNewManagerUpdate());
  }
}

// An endless Software list (chunked, or without a length) leaves selection even when it starts
// with a newer version; while the main thread is busy elsewhere the server waits, and the peak
// memory hardly rises.
class EndlessSoftwareList : public ManagerUpdate, public testing::WithParamInterface<bool> {};

// GetParam picks the chunked or unsized form of an endless list that repeats a v9.9 line.
TEST_P(EndlessSoftwareList, LeavesSelectionAndKeepsMemoryFlat) {
  server_.serve(QStringLiteral("Software"),
                HttpRoute::endless(GetParam(), kKey.toLatin1() + ":v9.9:x.deb\r\n"));
  std::optional<net_test::PeakMemoryRise> rise;
  // Measuring starts once the request is made, and the answer is held up as the started callback
  // sets it.
  auto& controller = startAgainstServer(60s, [&](app::ZADIDivezidizAzerideAppController& c) {
    rise.emplace();
    net_test::holdUpAtAnswer(c.networkAccess(), server_);
  });
  // rise exists only if the started callback ran, and its measurement must have begun.
  ASSERT_TRUE(rise && rise->started());
  EXPECT_EQ(controller.mode(), 3);
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_FALSE(controller.haveNewManagerUpdate());
  // The peak memory may rise less than the bound while the endless body streams.
  EXPECT_LT(rise->bytes(), net_test::kMaxMemoryRise);
}

// Runs the endless test for both parameter values, with endlessListKind naming them.
INSTANTIATE_TEST_SUITE_P(ManagerUpdate, EndlessSoftwareList, testing::Bool(), endlessListKind);

TEST_F(ManagerUpdate, RunningCheckKeepsTheWindowBusy) {
  HttpRoute slow = HttpRoute::ok(kKey.toLatin1() + ":v1.0:x\r\n");
  // The 100 ms delay keeps the check running right after initializeObject, so the busy state can
  // be seen.
  slow.delay = 100ms;
  server_.serve(QStringLiteral("Software"), slow);
  auto& controller =
      makeController([&](app::AppServices& services) { services.server.base = server_.base(); });
  controller.initializeObject();
  EXPECT_TRUE(controller.managerUpdateCheck().running());
  // While the check runs, the controller is processing and the selection and language buttons are
  // disabled.
  EXPECT_TRUE(controller.onProcessing());
  EXPECT_FALSE(controller.window().btnDeviceSelection->isEnabled());
  EXPECT_FALSE(controller.window().btnLanguageManager->isEnabled());
  ASSERT_TRUE(net_test::waitUntil([&] { return !controller.managerUpdateCheck().running(); }));
  EXPECT_FALSE(controller.onProcessing());
  // Once the check ends with an older version, the buttons are usable again and selection is
  // shown.
  EXPECT_TRUE(controller.window().btnDeviceSelection->isEnabled());
  EXPECT_EQ(controller.mode(), 3);
}

TEST_F(ManagerUpdate, InstructionNamesBothVersionsInTheUiLanguage) {
  auto& controller = startController();
  auto* page = controller.managerUpdateViewController();
  const QString title = QString::fromStdString(ui_text::vexa_title_in(0, 0));
  struct Case {
    int major, minor, secondary;
    const char* latest;
  };
  // A secondary of 0 is left out ("v1.2?"), any other is appended ("v1.2.3?"), and a minor of 10
  // stays whole ("v1.10.1?").
  for (const Case& c :
       {Case{1, 2, 0, "v1.2?"}, Case{1, 2, 3, "v1.2.3?"}, Case{1, 10, 1, "v1.10.1?"}}) {
    controller.setManagerLatestVersionMajor(c.major);
    controller.setManagerLatestVersionMinor(c.minor);
    controller.setManagerLatestVersionSecondary(c.secondary);
    EXPECT_EQ(page->stringInstruction(),
              QStringLiteral("Newer version of %1 is available. Would you like to update %1 to "
                             "%2\n\nPressing the [YES] button will close this program and start "
                             "downloading the update. Install the update after downloading.\n"
                             "Pressing the [NO] button will start %1 v1.1 without updating.")
                  .arg(title, QLatin1String(c.latest)));
  }

  // Every language: the latest version after the question, this version 1.1 in the last sentence,
  // and the language's own Yes and No in brackets.
  controller.setManagerLatestVersionMajor(2);
  // Latest 2.4.7 against the running 1.1 for every language below.
  controller.setManagerLatestVersionMinor(4);
  controller.setManagerLatestVersionSecondary(7);
  // Every language number from 0 to 12.
  for (int language = 0; language < 13; ++language) {
    SCOPED_TRACE(language);
    controller.setLanguageManager(language);
    // setControls re-texts the page in the language just set.
    page->setControls();
    const QString text = page->tfInstruction()->text();
    EXPECT_EQ(text, page->stringInstruction());
    EXPECT_TRUE(text.contains(QStringLiteral("2.4.7")));
    EXPECT_TRUE(text.contains(QStringLiteral("1.1")));
    // A '%' left over would mean a placeholder was not filled.
    EXPECT_FALSE(text.contains(QLatin1Char('%')));
    EXPECT_TRUE(text.contains(QString::fromStdString(ui_text::vexa_title_in(0, language))));
    const QString yes = QString::fromUtf8(ui_text::vexa_string_yes_in(language).data());
    const QString no = QString::fromUtf8(ui_text::vexa_string_no_in(language).data());
    EXPECT_TRUE(text.contains(QLatin1Char('[') + yes + QLatin1Char(']'))) << yes.toStdString();
    // No is checked only with its closing bracket.
    EXPECT_TRUE(text.contains(no + QLatin1Char(']'))) << no.toStdString();
    EXPECT_EQ(page->btnYes()->text(), yes);
    EXPECT_EQ(page->btnNo()->text(), no);
    EXPECT_EQ(page->btnReleaseNotes()->text(), QStringLiteral("Release Notes"));
  }
  // Language 5 is Korean, so the instruction and Yes appear in Korean.
  controller.setLanguageManager(5);
  page->setControls();
  EXPECT_TRUE(page->tfInstruction()->text().startsWith(QStringLiteral("최신 버전의 ")));
  EXPECT_EQ(page->btnYes()->text(), QStringLiteral("예"));

  controller.setShowShortcuts(true);
  // With shortcuts shown, each button displays its key instead of its word.
  page->setShortcuts();
  EXPECT_EQ(page->btnYes()->text(), QStringLiteral("[ENTER]"));
  EXPECT_EQ(page->btnNo()->text(), QStringLiteral("[ESC]"));
  EXPECT_EQ(page->btnReleaseNotes()->text(), QStringLiteral("[C]-[ENTER]"));
  // Entering the page turns the shortcut display off.
  controller.setManagerUpdate();
  // Entering the page turned the shortcut display off, and Yes shows its Korean word again.
  EXPECT_FALSE(controller.showShortcuts());
  EXPECT_EQ(page->btnYes()->text(), QStringLiteral("예"));
}

}  // namespace
}  // namespace app_test
