// Downloads into a file: the complete body replaces the target, any failure leaves it as it was
// and no temporary file behind.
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

class FileDownloadTest : public testing::Test {
 protected:
  void SetUp() override {
    target_ = folder_.filePath(QStringLiteral("fw.img"));
    QFile earlier(target_);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier file");
  }

  // Runs a download to its end and returns its outcome.
  FileDownload::Outcome download(const QString& name, const QString& base = QString(),
                                 std::chrono::milliseconds idle = 2s) {
    std::optional<FileDownload::Outcome> ended;
    app::ServerSettings server = settings_;
    server.base = base.isEmpty() ? server_.base() : base;
    server.downloadIdleTimeout = idle;
    FileDownload running(manager_, server, name, target_,
                         [&](FileDownload::Outcome outcome, const QString&) { ended = outcome; });
    if (running.outcome() != FileDownload::Outcome::kRunning) {
      return running.outcome();
    }
    EXPECT_TRUE(net_test::waitUntil([&] { return ended.has_value(); }));
    EXPECT_EQ(running.outcome(), *ended);
    return ended.value_or(FileDownload::Outcome::kRunning);
  }

  QByteArray target() const {
    QFile file(target_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }
  QStringList filesInFolder() const {
    return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
  }

  HttpFixture server_;
  app::ServerSettings settings_;
  QNetworkAccessManager manager_;
  QTemporaryDir folder_;
  QString target_;
};

TEST_F(FileDownloadTest, CompleteBodyReplacesTheTarget) {
  QByteArray image(200000, '\0');
  for (int i = 0; i < image.size(); ++i) {
    image[i] = static_cast<char>(i * 7);
  }
  server_.serve(QStringLiteral("sub/a.img"), HttpRoute::ok(image));
  EXPECT_EQ(download(QStringLiteral("sub/a.img")), FileDownload::Outcome::kComplete);
  EXPECT_EQ(target(), image);
  EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("fw.img")});
  EXPECT_EQ(server_.requestedPaths(), QList<QByteArray>{"/files/sub/a.img"});
}

TEST_F(FileDownloadTest, FailuresLeaveTheEarlierFileAndNoTemporaryFile) {
  HttpRoute cut = HttpRoute::ok(QByteArray(10000, 'x'));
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
    // Only the silent server waits for the idle bound; the others answer at once, however slow the
    // machine.
    const bool silent = QLatin1String(c.name) == QLatin1String("silent.img");
    EXPECT_EQ(download(QString::fromLatin1(c.name), c.base, silent ? 300ms : 5s), c.outcome);
    EXPECT_EQ(target(), "earlier file");
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("fw.img")});
  }
  // The refused name asked nothing.
  EXPECT_EQ(server_.requestedPaths().size(), 4);
}

TEST_F(FileDownloadTest, UnwritableFolderAndAbortedDownload) {
  server_.serve(QStringLiteral("a.img"), HttpRoute::ok("image"));
  target_ = folder_.filePath(QStringLiteral("gone/fw.img"));
  EXPECT_EQ(download(QStringLiteral("a.img")), FileDownload::Outcome::kCannotCreateFile);
  EXPECT_TRUE(server_.requestedPaths().isEmpty());

  target_ = folder_.filePath(QStringLiteral("fw.img"));
  HttpRoute silent;
  silent.neverAnswer = true;
  server_.serve(QStringLiteral("silent.img"), silent);
  bool called = false;
  {
    app::ServerSettings server;
    server.base = server_.base();
    FileDownload running(manager_, server, QStringLiteral("silent.img"), target_,
                         [&](FileDownload::Outcome, const QString&) { called = true; });
    ASSERT_TRUE(net_test::waitUntil([&] { return server_.requestedPaths().size() == 1; }));
  }
  EXPECT_FALSE(called);
  EXPECT_EQ(target(), "earlier file");
  EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("fw.img")});
}

}  // namespace
}  // namespace app_test
