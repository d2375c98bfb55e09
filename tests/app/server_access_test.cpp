#include "app/server_access.h"

#include "app_fixture.h"
#include "net/http_fixture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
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
      {"..\\a.img", nullptr},
      {"a\\b.img", nullptr},
      {"a\tb.img", nullptr},
      {"a\x7f.img", nullptr},
      {"\xc3\xa9.img", nullptr},  // UTF-8, as the Latin-1 list reading gives it
      {"../../evil/a.img", nullptr},
      {"sub/../../a.img", nullptr},
      {"./a.img", nullptr},
      {"//evil.example.com/a.img", nullptr},
      {"/a.img", nullptr},
      {"sub/", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const auto url = app::serverFileUrl(base, QString::fromLatin1(c.name));
    if (c.url == nullptr) {
      EXPECT_FALSE(url) << c.name << " -> " << url->toString().toStdString();
    } else {
      ASSERT_TRUE(url) << c.name;
      EXPECT_EQ(url->toString(QUrl::FullyEncoded).toStdString(), c.url) << c.name;
    }
  }
  EXPECT_FALSE(app::serverFileUrl(base, QStringLiteral("a") + QChar(0) + QStringLiteral("b.img")));
  // Without a web server base nothing is asked.
  EXPECT_FALSE(app::serverFileUrl(QString(), QStringLiteral("Software")));
  EXPECT_FALSE(app::serverFileUrl(QStringLiteral("file:///tmp/"), QStringLiteral("Software")));
  EXPECT_FALSE(app::serverFileUrl(QStringLiteral("https://x.example/m"), QStringLiteral("a")));
}

TEST(ServerBase, AnswersAndRedirectsStayBelowIt) {
  const QUrl base(QStringLiteral("https://files.example.org/m/"));
  const std::pair<const char*, bool> cases[] = {
      {"https://files.example.org/m/a.img", true},
      {"https://FILES.example.org:443/m/sub/a.img?x=1", true},
      {"https://files.example.org/m/%252e%252e/a.img", true},  // a literal "%2e%2e" part
      {"https://files.example.org/m/", false},
      {"https://files.example.org/mx/a.img", false},
      {"https://files.example.org/other/a.img", false},
      {"https://files.example.org/m/%2e%2e/other/a.img", false},
      {"https://files.example.org/m/a%2F..%2F..%2Fother", false},
      {"http://files.example.org/m/a.img", false},
      {"https://files.example.org:8443/m/a.img", false},
      {"https://user@files.example.org/m/a.img", false},
      {"https://mirror.example.org/m/a.img", false},
      {"file:///m/a.img", false},
  };
  for (const auto& [url, below] : cases) {
    EXPECT_EQ(app::isBelowServerBase(base, QUrl(QString::fromLatin1(url))), below) << url;
  }
  EXPECT_FALSE(app::isBelowServerBase(QUrl(), QUrl(QStringLiteral("https://x.example/a"))));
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
                        QIODevice* sink = nullptr, const QString& base = QString(),
                        std::chrono::milliseconds bound = 10s) {
    if (options.totalTimeout.count() == 0 && options.idleTimeout.count() == 0) {
      options.totalTimeout = 5s;
    }
    std::optional<app::HttpResult> result;
    const QUrl url(QString(base.isEmpty() ? server_.base() : base) + name);
    auto transfer = std::make_unique<app::HttpTransfer>(
        manager_, url, options, sink, [&](const app::HttpResult& r) { result = r; });
    EXPECT_TRUE(net_test::waitUntil([&] { return result.has_value(); }, bound));
    EXPECT_FALSE(transfer->running());
    return result.value_or(app::HttpResult{});
  }

  // A download's bounds, shortened: 1 s without a byte, 4 KiB in every 200 ms, `maxBody` bytes,
  // redirects below the fixture's base.
  app::HttpOptions downloadOptions(qint64 maxBody) const {
    app::HttpOptions options;
    options.idleTimeout = 1s;
    options.rateWindow = 200ms;
    options.minimumBytes = 4096;
    options.maxBodyBytes = maxBody;
    options.redirectBase = QUrl(server_.base());
    return options;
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
    // Only the silent server waits for the bound; the others answer at once, however slow the
    // machine.
    options.totalTimeout = c.status == 0 ? 300ms : 5s;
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

// A sink that takes a little time over every write, as a busy disk does: received bytes pile up in
// the reply meanwhile, unless the reply's buffer is bounded.
class SlowSink : public QIODevice {
 public:
  SlowSink() { open(QIODevice::WriteOnly); }
  QByteArray data;
  qint64 written = 0;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* bytes, qint64 size) override {
    std::this_thread::sleep_for(1ms);
    written += size;
    data.append(bytes, size);
    return size;
  }
};

QByteArray generatedBody(qint64 size) {
  QByteArray body(size, '\0');
  for (qint64 i = 0; i < size; ++i) {
    body[i] = net_test::generatedByte(i);
  }
  return body;
}

// What the download bounds are for: every hostile answer ends within a fraction of a second, with
// no more than the size bound taken and nothing at all from a refused length or address; while the
// server keeps sending, the reply holds no more than its buffer, however slow the sink.
TEST_F(HttpTransferTest, HostileAnswersEndSoonAndSmall) {
  constexpr qint64 kMaxBody = 2 * 1024 * 1024;
  HttpFixture elsewhere;
  elsewhere.serve(QStringLiteral("fw.img"), HttpRoute::ok("another host's image"));
  server_.servePath("/other/fw.img", HttpRoute::ok("outside the base"));

  const auto route = [](const std::function<void(HttpRoute&)>& shape) {
    HttpRoute route = HttpRoute::ok(QByteArray(100000, 'h'));
    shape(route);
    return route;
  };
  struct Case {
    const char* what;
    HttpRoute route;
    bool bodyRefused;  // not a byte may reach the sink
    bool endless = false;
  };
  const Case cases[] = {
      {"a byte every 20 ms", route([](HttpRoute& r) { r.dripInterval = 20ms; }), false},
      {"endless without a length", route([](HttpRoute& r) {
         r.generatedBytes = -1;
         r.sendContentLength = false;
       }),
       false, true},
      {"endless chunks", route([](HttpRoute& r) {
         r.generatedBytes = -1;
         r.chunked = true;
       }),
       false, true},
      {"10 GB announced", route([](HttpRoute& r) {
         r.generatedBytes = -1;
         r.headers.append(std::make_pair(QByteArray("Content-Length"), QByteArray("10737418240")));
       }),
       true, true},
      {"half a body without a length", route([](HttpRoute& r) {
         r.sendContentLength = false;
         r.closeAfterBodyBytes = 50000;
       }),
       false},
      {"a whole body without a length", route([](HttpRoute& r) { r.sendContentLength = false; }),
       false},
      {"half a chunked body", route([](HttpRoute& r) {
         r.chunked = true;
         r.closeAfterBodyBytes = 50000;
       }),
       false},
      // Whole, but not to be told from a cut one: its last chunk is not reported.
      {"a whole chunked body", route([](HttpRoute& r) { r.chunked = true; }), false},
      {"redirect to another host",
       HttpRoute::redirect(
           302, "http://localhost:" + QByteArray::number(elsewhere.port()) + "/files/fw.img"),
       true},
      {"redirect outside the base", HttpRoute::redirect(302, "/other/fw.img"), true},
      {"redirect to https", HttpRoute::redirect(301, "https://127.0.0.1/files/fw.img"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.serve(QStringLiteral("fw.img"), c.route);
    SlowSink sink;
    QElapsedTimer clock;
    clock.start();
    const app::HttpResult result =
        fetch(QStringLiteral("fw.img"), downloadOptions(kMaxBody), &sink, {}, 2s);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    if (c.endless) {
      EXPECT_LE(result.peakBuffered, app::kReplyReadBufferBytes);
    }
    EXPECT_LE(result.bytes, kMaxBody);
    EXPECT_EQ(sink.written, result.bytes);
    if (c.bodyRefused) {
      EXPECT_EQ(sink.written, 0);
    }
  }
  EXPECT_TRUE(elsewhere.requestedPaths().isEmpty());
  EXPECT_EQ(server_.requestedPaths().count("/other/fw.img"), 0);
}

// Bodies with their length arrive whole through a slow sink; redirects below the base are
// followed.
TEST_F(HttpTransferTest, WholeBodiesAndRedirectsBelowTheBaseArrive) {
  HttpRoute large;
  large.generatedBytes = 1536 * 1024;
  const QByteArray image(70000, '\x33');
  server_.serve(QStringLiteral("sub/b.img"), HttpRoute::ok(image));
  struct Case {
    const char* what;
    HttpRoute route;
    QByteArray body;
  };
  const Case cases[] = {
      {"large", large, generatedBody(*large.generatedBytes)},
      {"redirect below the base", HttpRoute::redirect(302, server_.base().toLatin1() + "sub/b.img"),
       image},
      {"relative redirect", HttpRoute::redirect(307, "sub/b.img"), image},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.serve(QStringLiteral("fw.img"), c.route);
    SlowSink sink;
    const app::HttpResult result =
        fetch(QStringLiteral("fw.img"), downloadOptions(2 * 1024 * 1024), &sink);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(sink.data == c.body) << sink.data.size() << " bytes";
  }

  // Without a base to stay below, no redirect is followed.
  server_.serve(QStringLiteral("fw.img"), HttpRoute::redirect(302, "sub/b.img"));
  EXPECT_FALSE(fetch(QStringLiteral("fw.img")).ok);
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
