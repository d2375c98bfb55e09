// Downloads into a file: the complete body replaces the target (an answer without a length only
// when the receiver's check passes), any failure leaves it as it was and no temporary file behind.
#include "app/file_download.h"

#include "app_fixture.h"
#include "net/http_fixture.h"

#include <QNetworkAccessManager>

namespace app_test {
namespace {

using namespace std::chrono_literals;
using app::FileDownload;
using net_test::HttpFixture;
using net_test::HttpRoute;

// Every test starts with a real file at target_ holding "earlier file", so each check can tell
// whether a download replaced it or left it as it was; server_ is the loopback server that serves
// the routes and records each requested path.
class FileDownloadTest : public testing::Test {
 protected:
  void SetUp() override {
    // The target lies in folder_, a QTemporaryDir, so each test gets a fresh folder and
    // filesInFolder() sees only what this test left there.
    target_ = folder_.filePath(QStringLiteral("fw.img"));
    QFile earlier(target_);
    // A failed open stops the test at once, since every later comparison with "earlier file" would
    // be meaningless; the QFile closes at the end of SetUp, which writes the text to disk.
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier file");
  }

  // Runs a download to its end and returns its outcome.
  FileDownload::Outcome download(const QString& name, const QString& base = QString(),
                                 std::chrono::milliseconds idle = 60s,
                                 FileDownload::WholeFileCheck check = {}) {
    // ended stays empty until the callback runs, so an unfinished download is told apart from any
    // outcome.
    std::optional<FileDownload::Outcome> ended;
    app::ServerSettings server = settings_;
    // An empty base means the loopback server, while a given base lets a case aim at an address
    // that refuses connections.
    server.base = base.isEmpty() ? server_.base() : base;
    server.downloadIdleTimeout = idle;
    // The callback only records the outcome and ignores the message; running lives only in this
    // function, so each call makes and ends its own download.
    FileDownload running(
        manager_, server, name, target_,
        [&](FileDownload::Outcome outcome, const QString&) { ended = outcome; }, std::move(check));
    // An outcome other than kRunning right after construction means the download ended before any
    // callback, for example when the file cannot be created or the name is refused, so there is
    // nothing to wait for.
    if (running.outcome() != FileDownload::Outcome::kRunning) {
      return running.outcome();
    }
    // If the wait times out the EXPECT fails, and kRunning is returned, which no case expects, so
    // the test fails visibly rather than hanging.
    EXPECT_TRUE(net_test::waitUntil([&] { return ended.has_value(); }));
    // The object's own outcome must agree with what its callback reported.
    EXPECT_EQ(running.outcome(), *ended);
    return ended.value_or(FileDownload::Outcome::kRunning);
  }

  QByteArray target() const {
    QFile file(target_);
    // "(missing)" makes a comparison fail with a readable value when the target is gone, rather
    // than with an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }
  QStringList filesInFolder() const {
    // Hidden files are listed too, so a dot-named temporary file left behind would also break the
    // comparison with the single name fw.img.
    return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
  }

  HttpFixture server_;
  app::ServerSettings settings_;
  QNetworkAccessManager manager_;
  QTemporaryDir folder_;
  QString target_;
};

TEST_F(FileDownloadTest, CompleteBodyReplacesTheTarget) {
  // The bytes follow i * 7 wrapped to a char, so position matters (byte 37 is 259, stored as 3),
  // and 200000 bytes span many network reads.
  QByteArray image(200000, '\0');
  for (int i = 0; i < image.size(); ++i) {
    image[i] = static_cast<char>(i * 7);
  }
  server_.serve(QStringLiteral("sub/a.img"), HttpRoute::ok(image));
  EXPECT_EQ(download(QStringLiteral("sub/a.img")), FileDownload::Outcome::kComplete);
  EXPECT_EQ(target(), image);
  EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("fw.img")});
  // The name is requested under /files/ exactly once, with its subfolder kept in the path.
  EXPECT_EQ(server_.requestedPaths(), QList<QByteArray>{"/files/sub/a.img"});
}

TEST_F(FileDownloadTest, FailuresLeaveTheEarlierFileAndNoTemporaryFile) {
  HttpRoute cut = HttpRoute::ok(QByteArray(10000, 'x'));
  // The answer announces 10000 bytes but the connection closes after 5000, so only the length
  // reveals the short body.
  cut.closeAfterBodyBytes = 5000;
  HttpRoute silent;
  silent.neverAnswer = true;
  server_.serve(QStringLiteral("cut.img"), cut);
  server_.serve(QStringLiteral("broken.img"), HttpRoute::errorPage(500));
  server_.serve(QStringLiteral("silent.img"), silent);
  struct Case {
    const char* name;
    QString base;
    FileDownload::Outcome outcome;
  };
  // The cases are an unserved name, an error page, a cut body, a server that never answers, a base
  // that refuses connections, and a name that climbs out of the base, which ends as kCannotConnect
  // without any request.
  const Case cases[] = {
      {"missing.img", QString(), FileDownload::Outcome::kFailed},
      {"broken.img", QString(), FileDownload::Outcome::kFailed},
      {"cut.img", QString(), FileDownload::Outcome::kFailed},
      {"silent.img", QString(), FileDownload::Outcome::kFailed},
      {"a.img", HttpFixture::refusedBase(), FileDownload::Outcome::kFailed},
      {"../../evil/a.img", QString(), FileDownload::Outcome::kCannotConnect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the silent server waits for the idle bound.
    const bool silent = QLatin1String(c.name) == QLatin1String("silent.img");
    // The silent case gets a 300 ms idle bound so it fails quickly instead of waiting 60 s.
    EXPECT_EQ(download(QString::fromLatin1(c.name), c.base, silent ? 300ms : 60s), c.outcome);
    // The target was written once in SetUp and must survive every failing case in turn.
    EXPECT_EQ(target(), "earlier file");
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("fw.img")});
  }
  // The refused name asked nothing.
  EXPECT_EQ(server_.requestedPaths().size(), 4);
}

// An answer without a Content-Length (chunked or ended by the connection) replaces the target only
// when the check, run on the received bytes before they may replace it, passes; without a check it
// fails. An answer with its length never asks the check.
TEST_F(FileDownloadTest, AnswerWithoutALengthIsKeptOnlyWhenItsCheckPasses) {
  const QByteArray image(50000, 'k');
  // Builds a route without Content-Length that is either chunked or ended by closing the
  // connection; cut, when set, closes it after that many body bytes.
  const auto unsized = [&](bool chunked, std::optional<qint64> cut) {
    HttpRoute route = HttpRoute::ok(image);
    route.chunked = chunked;
    route.sendContentLength = false;
    route.closeAfterBodyBytes = cut;
    return route;
  };
  server_.serve(QStringLiteral("length.img"), HttpRoute::ok(image));
  server_.serve(QStringLiteral("chunked.img"), unsized(true, std::nullopt));
  server_.serve(QStringLiteral("ended.img"), unsized(false, std::nullopt));
  // Both cut routes close after 20000 of the 50000 bytes.
  server_.serve(QStringLiteral("cut-chunked.img"), unsized(true, 20000));
  server_.serve(QStringLiteral("cut-ended.img"), unsized(false, 20000));
  // The check a firmware loader makes, in small: the file holds the whole image.
  int checks = 0;
  // The check counts its calls and passes only when the file at path holds exactly the image, so a
  // 20000-byte cut file fails it.
  const FileDownload::WholeFileCheck wholeImage = [&](const QString& path) {
    ++checks;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == image;
  };
  struct Case {
    const char* name;
    bool withCheck;
    FileDownload::Outcome outcome;
    int checksAsked;
  };
  // checksAsked of -1 means the number of checks is not compared for that case.
  const Case cases[] = {
      {"length.img", true, FileDownload::Outcome::kComplete, 0},
      {"chunked.img", true, FileDownload::Outcome::kComplete, 1},
      {"ended.img", true, FileDownload::Outcome::kComplete, 1},
      {"chunked.img", false, FileDownload::Outcome::kFailed, 0},
      {"ended.img", false, FileDownload::Outcome::kFailed, 0},
      // The network layer may or may not report the cut of a chunked body: failed either way.
      {"cut-chunked.img", true, FileDownload::Outcome::kFailed, -1},
      {"cut-ended.img", true, FileDownload::Outcome::kFailed, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.withCheck ? ", checked" : ""));
    // The target is rewritten for every case, because a complete case replaced it with the image
    // and the next case must start from "earlier file" again.
    QFile earlier(target_);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier file");
    earlier.close();
    // The count is reset so each case compares only its own calls.
    checks = 0;
    EXPECT_EQ(download(QString::fromLatin1(c.name), QString(), 60s,
                       c.withCheck ? wholeImage : FileDownload::WholeFileCheck()),
              c.outcome);
    // Only a kComplete outcome may change the target; every other outcome must leave the earlier
    // text.
    EXPECT_EQ(target(), c.outcome == FileDownload::Outcome::kComplete ? image : "earlier file");
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("fw.img")});
    // The cut chunked case may end with or without asking the check, so its count is skipped.
    if (c.checksAsked >= 0) {
      EXPECT_EQ(checks, c.checksAsked);
    }
  }
}

// The folder "gone" does not exist, so no file can be made beside the target; the download ends as
// kCannotCreateFile before it sends any request.
TEST_F(FileDownloadTest, UnwritableFolderAndAbortedDownload) {
  server_.serve(QStringLiteral("a.img"), HttpRoute::ok("image"));
  target_ = folder_.filePath(QStringLiteral("gone/fw.img"));
  EXPECT_EQ(download(QStringLiteral("a.img")), FileDownload::Outcome::kCannotCreateFile);
  EXPECT_TRUE(server_.requestedPaths().isEmpty());

  // The second half uses the real target again, which still holds "earlier file" from SetUp.
  target_ = folder_.filePath(QStringLiteral("fw.img"));
  HttpRoute silent;
  silent.neverAnswer = true;
  server_.serve(QStringLiteral("silent.img"), silent);
  bool called = false;
  {
    // Only the base is set; the idle bound keeps its default, so the silent route keeps the
    // download running until the block ends.
    app::ServerSettings server;
    server.base = server_.base();
    // running is destroyed at the closing brace while its request is still unanswered.
    FileDownload running(manager_, server, QStringLiteral("silent.img"), target_,
                         [&](FileDownload::Outcome, const QString&) { called = true; });
    // The wait makes sure the request reached the server, so destruction cuts a download that is
    // really under way.
    ASSERT_TRUE(net_test::waitUntil([&] { return server_.requestedPaths().size() == 1; }));
  }
  // Destroying a running download does not call its callback and must leave the target and the
  // folder as they were.
  EXPECT_FALSE(called);
  EXPECT_EQ(target(), "earlier file");
  EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("fw.img")});
}

}  // namespace
}  // namespace app_test
