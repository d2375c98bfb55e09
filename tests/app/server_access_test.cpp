#include "app/server_access.h"

#include "app_fixture.h"
#include "net/http_fixture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QNetworkAccessManager>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;
using net_test::HttpFixture;
using net_test::HttpRoute;

TEST(ServerFileUrl, StaysBelowTheBase) {
  const QString base = QStringLiteral("https://files.example.org/m/");
  struct Case {
    const char* name;
    const char* url;  // null: refused
  };
  const Case cases[] = {
      {"Software", "https://files.example.org/m/Software"},
      {"sub/a.img", "https://files.example.org/m/sub/a.img"},
      {"a b#1?.img", "https://files.example.org/m/a%20b%231%3F.img"},
      {"%2e%2e/a.img", "https://files.example.org/m/%252e%252e/a.img"},
      {"..\\a.img", "https://files.example.org/m/..%5Ca.img"},
      {"../../evil/a.img", nullptr},
      {"sub/../../a.img", nullptr},
      {"./a.img", nullptr},
      {"//evil.example.com/a.img", nullptr},
      {"/a.img", nullptr},
      {"sub/", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const auto url = app::serverFileUrl(base, QString::fromUtf8(c.name));
    if (c.url == nullptr) {
      EXPECT_FALSE(url) << c.name << " -> " << url->toString().toStdString();
    } else {
      ASSERT_TRUE(url) << c.name;
      EXPECT_EQ(url->toString(QUrl::FullyEncoded).toStdString(), c.url) << c.name;
    }
  }
  // Without a web server base nothing is asked.
  EXPECT_FALSE(app::serverFileUrl(QString(), QStringLiteral("Software")));
  EXPECT_FALSE(app::serverFileUrl(QStringLiteral("file:///tmp/"), QStringLiteral("Software")));
  EXPECT_FALSE(app::serverFileUrl(QStringLiteral("https://x.example/m"), QStringLiteral("a")));
}

TEST(ServerListLines, CutsAtCrLfElseAtLf) {
  EXPECT_EQ(app::serverListLines("A:1\r\nB:2\r\n"),
            (QStringList{QStringLiteral("A:1"), QStringLiteral("B:2"), QString()}));
  EXPECT_EQ(app::serverListLines("A:1\nB:2"),
            (QStringList{QStringLiteral("A:1"), QStringLiteral("B:2")}));
  // One CR LF is enough to take CR LF as the line end; a lone LF then stays inside a line.
  EXPECT_EQ(app::serverListLines("A:1\nB\r\nC"),
            (QStringList{QStringLiteral("A:1\nB"), QStringLiteral("C")}));
  EXPECT_EQ(app::serverListLines(""), QStringList{QString()});
}

// GET requests against the loopback server, one case per kind of answer.
class HttpTransferTest : public testing::Test {
 protected:
  app::HttpResult fetch(const QString& name, app::HttpOptions options = {},
                        QIODevice* sink = nullptr, const QString& base = QString()) {
    if (options.totalTimeout.count() == 0 && options.idleTimeout.count() == 0) {
      options.totalTimeout = 5s;
    }
    std::optional<app::HttpResult> result;
    const QUrl url(QString(base.isEmpty() ? server_.base() : base) + name);
    auto transfer = std::make_unique<app::HttpTransfer>(
        manager_, url, options, sink, [&](const app::HttpResult& r) { result = r; });
    EXPECT_TRUE(net_test::waitUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(transfer->running());
    return result.value_or(app::HttpResult{});
  }

  HttpFixture server_;
  QNetworkAccessManager manager_;
};

TEST_F(HttpTransferTest, CompleteSuccessfulBodyIsOk) {
  server_.serve(QStringLiteral("list"), HttpRoute::ok("A:v1.2:a.img\r\n"));
  const app::HttpResult result = fetch(QStringLiteral("list"));
  EXPECT_TRUE(result.ok) << result.error.toStdString();
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.body, "A:v1.2:a.img\r\n");
  EXPECT_EQ(server_.requestedPaths(), QList<QByteArray>{"/files/list"});

  // A body that ends with the connection (no Content-Length) is complete too.
  HttpRoute unannounced = HttpRoute::ok("B:1");
  unannounced.sendContentLength = false;
  server_.serve(QStringLiteral("plain"), unannounced);
  EXPECT_TRUE(fetch(QStringLiteral("plain")).ok);
}

TEST_F(HttpTransferTest, FailedAnswersCarryNoBody) {
  HttpRoute cut = HttpRoute::ok(QByteArray(4000, 'x'));
  cut.closeAfterBodyBytes = 2000;
  server_.serve(QStringLiteral("cut"), cut);
  server_.serve(QStringLiteral("broken"), HttpRoute::errorPage(500));
  HttpRoute silent;
  silent.neverAnswer = true;
  server_.serve(QStringLiteral("silent"), silent);
  server_.serve(QStringLiteral("big"), HttpRoute::ok(QByteArray(300, 'y')));

  struct Case {
    QString name;
    int status;
  };
  const Case cases[] = {{QStringLiteral("missing"), 404},
                        {QStringLiteral("broken"), 500},
                        {QStringLiteral("cut"), 200},
                        {QStringLiteral("silent"), 0},
                        {QStringLiteral("big"), 200}};
  for (const Case& c : cases) {
    app::HttpOptions options;
    options.totalTimeout = 300ms;
    options.maxBodyBytes = 200;
    const app::HttpResult result = fetch(c.name, options);
    EXPECT_FALSE(result.ok) << c.name.toStdString();
    EXPECT_EQ(result.status, c.status) << c.name.toStdString();
    EXPECT_TRUE(result.body.isEmpty()) << c.name.toStdString();
    EXPECT_FALSE(result.error.isEmpty()) << c.name.toStdString();
  }

  const app::HttpResult refused =
      fetch(QStringLiteral("x"), {}, nullptr, HttpFixture::refusedBase());
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.status, 0);
}

TEST_F(HttpTransferTest, SinkReceivesTheBodyAndIdleBoundEndsASilentServer) {
  const QByteArray image(100000, '\x5A');
  server_.serve(QStringLiteral("fw.img"), HttpRoute::ok(image));
  QBuffer sink;
  sink.open(QIODevice::WriteOnly);
  app::HttpOptions options;
  options.idleTimeout = 2s;
  const app::HttpResult result = fetch(QStringLiteral("fw.img"), options, &sink);
  EXPECT_TRUE(result.ok) << result.error.toStdString();
  EXPECT_EQ(result.bytes, image.size());
  EXPECT_TRUE(result.body.isEmpty());
  EXPECT_EQ(sink.data(), image);

  // A sink that refuses to take the bytes fails the transfer.
  QBuffer closed;
  EXPECT_FALSE(fetch(QStringLiteral("fw.img"), options, &closed).ok);

  HttpRoute silent;
  silent.neverAnswer = true;
  server_.serve(QStringLiteral("silent"), silent);
  options.idleTimeout = 200ms;
  QBuffer unused;
  unused.open(QIODevice::WriteOnly);
  EXPECT_FALSE(fetch(QStringLiteral("silent"), options, &unused).ok);
}

TEST_F(HttpTransferTest, DestroyingARunningTransferCallsNothing) {
  HttpRoute silent;
  silent.neverAnswer = true;
  server_.serve(QStringLiteral("silent"), silent);
  bool called = false;
  {
    app::HttpOptions options;
    options.totalTimeout = 5s;
    app::HttpTransfer transfer(manager_, QUrl(server_.base() + QStringLiteral("silent")), options,
                               nullptr, [&](const app::HttpResult&) { called = true; });
    ASSERT_TRUE(net_test::waitUntil([&] { return server_.requestedPaths().size() == 1; }));
  }
  net_test::waitUntil([] { return false; }, 50ms);
  EXPECT_FALSE(called);
}

}  // namespace

namespace {

// A worker thread's request while the main thread serves: the answer, a failure, and a stop
// request that ends a request the server never answers.
TEST(WorkerThreadFetch, ListsArriveFailuresGiveNothingAndStopEndsTheWait) {
  HttpFixture server;
  server.serve(QStringLiteral("Firmware"), HttpRoute::ok("X:v2.1:x.img\r\n"));
  HttpRoute silent;
  silent.neverAnswer = true;
  server.serve(QStringLiteral("Revisions"), silent);
  app::ServerSettings settings;
  settings.base = server.base();
  settings.listTimeout = 5s;

  std::optional<QByteArray> firmware = QByteArray("unset");
  std::optional<QByteArray> missing = QByteArray("unset");
  std::optional<QByteArray> stopped = QByteArray("unset");
  std::atomic<bool> stop{false};
  std::atomic<int> finished{0};
  std::thread worker([&] {
    firmware = app::fetchServerList(settings, QStringLiteral("Firmware"));
    missing = app::fetchServerList(settings, QStringLiteral("Nothing"));
    ++finished;
    stopped =
        app::fetchServerList(settings, QStringLiteral("Revisions"), [&] { return stop.load(); });
    ++finished;
  });
  ASSERT_TRUE(net_test::waitUntil([&] { return finished == 1; }));
  ASSERT_TRUE(
      net_test::waitUntil([&] { return server.requestCount(QStringLiteral("Revisions")) == 1; }));
  stop = true;
  ASSERT_TRUE(net_test::waitUntil([&] { return finished == 2; }));
  worker.join();
  EXPECT_EQ(firmware, QByteArray("X:v2.1:x.img\r\n"));
  EXPECT_EQ(missing, std::nullopt);
  EXPECT_EQ(stopped, std::nullopt);

  // Without a server nothing is asked.
  EXPECT_EQ(app::fetchServerList(app::ServerSettings{}, QStringLiteral("Firmware")), std::nullopt);
}

}  // namespace
