#include "app/server_access.h"

#include "app_fixture.h"
#include "net/http_fixture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QNetworkAccessManager>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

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

TEST(ServerBase, AddressesBelowIt) {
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

// A redirect may lead to any host, never from https to http, and only to a web address without a
// user name.
TEST(Redirects, AnyHostButNeverFromHttpsToHttp) {
  const struct {
    const char* from;
    const char* to;
    bool allowed;
  } cases[] = {
      {"https://files.example.org/m/a.img", "https://cdn.example.net/x/a.img", true},
      {"https://files.example.org/m/a.img", "https://files.example.org:8443/a.img", true},
      {"https://files.example.org/m/a.img", "http://cdn.example.net/x/a.img", false},
      {"https://files.example.org/m/a.img", "http://files.example.org/m/a.img", false},
      {"https://files.example.org/m/a.img", "ftp://cdn.example.net/a.img", false},
      {"https://files.example.org/m/a.img", "file:///tmp/a.img", false},
      {"https://files.example.org/m/a.img", "https://user@cdn.example.net/a.img", false},
      {"https://files.example.org/m/a.img", "https:///a.img", false},
      // A server base set to http (a local mirror, a test server) may redirect over http.
      {"http://127.0.0.1:8080/m/a.img", "http://localhost:9090/a.img", true},
      {"http://127.0.0.1:8080/m/a.img", "https://cdn.example.net/a.img", true},
      {"http://127.0.0.1:8080/m/a.img", "http://user:pw@localhost/a.img", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        app::isRedirectAllowed(QUrl(QString::fromLatin1(c.from)), QUrl(QString::fromLatin1(c.to))),
        c.allowed)
        << c.from << " -> " << c.to;
  }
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

// GET requests against the loopback server, one case per kind of answer. Only the requests that
// are about a bound (a silent server, a drip) get a short one; every other bound is a minute, far
// above what a loopback answer takes on a loaded machine.
class HttpTransferTest : public testing::Test {
 protected:
  static constexpr std::chrono::milliseconds kGenerous = 60s;

  // `started` runs once the transfer has made its request.
  app::HttpResult fetch(const QString& name, app::HttpOptions options = {},
                        QIODevice* sink = nullptr, const QString& base = QString(),
                        const std::function<void()>& started = {}) {
    if (options.totalTimeout.count() == 0 && options.idleTimeout.count() == 0) {
      options.totalTimeout = kGenerous;
    }
    std::optional<app::HttpResult> result;
    const QUrl url(QString(base.isEmpty() ? server_.base() : base) + name);
    auto transfer = std::make_unique<app::HttpTransfer>(
        manager_, url, options, sink, [&](const app::HttpResult& r) { result = r; });
    if (started) {
      started();
    }
    EXPECT_TRUE(net_test::waitUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(transfer->running());
    return result.value_or(app::HttpResult{});
  }

  // A download's bounds: a minute without a byte, `maxBody` bytes, redirects followed, a body
  // without a length left to the receiver's check; a floor of 4 KiB in every `rateWindow` only
  // when given.
  static app::HttpOptions downloadOptions(qint64 maxBody,
                                          std::chrono::milliseconds rateWindow = {}) {
    app::HttpOptions options;
    options.idleTimeout = kGenerous;
    options.rateWindow = rateWindow;
    options.minimumBytes = 4096;
    options.maxBodyBytes = maxBody;
    options.followRedirects = true;
    options.unsized = app::UnsizedBody::kCheckedByReceiver;
    return options;
  }

  HttpFixture server_;
  QNetworkAccessManager manager_;
};

TEST_F(HttpTransferTest, CompleteSuccessfulBodyIsOk) {
  server_.serve(QStringLiteral("list"), HttpRoute::ok("A:v1.2:a.img\r\n"));
  const app::HttpResult result = fetch(QStringLiteral("list"));
  EXPECT_TRUE(result.ok) << result.error.toStdString();
  EXPECT_FALSE(result.unsized);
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
    // Only the silent server waits for the bound.
    options.totalTimeout = c.status == 0 ? 300ms : kGenerous;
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
  options.idleTimeout = kGenerous;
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

// A 2xx body without a Content-Length, as each use takes it: refused; as a list, only when it came
// chunked and ends with a line break, so that a cut list gives nothing whether or not the network
// layer reports the cut (it misses some); as a file, handed on with `unsized` set for the
// receiver's own check. Nothing cut short is ever ok without `unsized`.
TEST_F(HttpTransferTest, BodiesWithoutALengthAsTheirUseTakesThem) {
  const QByteArray list = "A:v1.2:a.img\r\nB:v2.0:b.img\r\n";
  const auto served = [](QByteArray body, bool chunked, std::optional<qint64> cut = {}) {
    HttpRoute route = HttpRoute::ok(std::move(body));
    route.chunked = chunked;
    route.sendContentLength = false;
    route.closeAfterBodyBytes = cut;
    return route;
  };
  enum Taken {
    kNo,           // not ok, no body
    kWhole,        // ok, the whole body, not unsized
    kUnsized,      // ok and unsized, with what was sent
    kNoOrUnsized,  // a cut the network layer may or may not report: never ok without unsized
  };
  struct Case {
    const char* what;
    HttpRoute route;
    QByteArray sent;
    Taken refused, lines, file;
  };
  const Case cases[] = {
      {"with a length", HttpRoute::ok(list), list, kWhole, kWhole, kWhole},
      {"chunked", served(list, true), list, kNo, kWhole, kUnsized},
      {"chunked, cut inside a line", served(list, true, 20), list.left(20), kNo, kNo, kNoOrUnsized},
      {"chunked, no line break at the end", served("A:v1.2:a.img", true), "A:v1.2:a.img", kNo, kNo,
       kUnsized},
      {"ended by the connection", served(list, false), list, kNo, kNo, kUnsized},
      {"ended by the connection, cut", served(list, false, 20), list.left(20), kNo, kNo, kUnsized},
  };
  const std::pair<app::UnsizedBody, Taken Case::*> uses[] = {
      {app::UnsizedBody::kRefused, &Case::refused},
      {app::UnsizedBody::kLines, &Case::lines},
      {app::UnsizedBody::kCheckedByReceiver, &Case::file},
  };
  for (const Case& c : cases) {
    server_.serve(QStringLiteral("body"), c.route);
    for (const auto& [unsized, taken] : uses) {
      SCOPED_TRACE(std::string(c.what) + ", use " + std::to_string(static_cast<int>(unsized)));
      app::HttpOptions options;
      options.unsized = unsized;
      // A cut the network layer misses shows only now and then: asked again and again.
      const int rounds = c.route.chunked && c.route.closeAfterBodyBytes ? 30 : 1;
      for (int round = 0; round < rounds; ++round) {
        const app::HttpResult result = fetch(QStringLiteral("body"), options);
        switch (c.*taken) {
          case kNo:
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.body.isEmpty());
            break;
          case kWhole:
            EXPECT_TRUE(result.ok) << result.error.toStdString();
            EXPECT_FALSE(result.unsized);
            EXPECT_EQ(result.body, c.sent);
            break;
          case kUnsized:
            EXPECT_TRUE(result.ok) << result.error.toStdString();
            EXPECT_TRUE(result.unsized);
            EXPECT_EQ(result.body, c.sent);
            break;
          case kNoOrUnsized:
            EXPECT_TRUE(!result.ok || result.unsized);
            break;
        }
      }
    }
  }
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

// What the download bounds are for: a drip ends at its first short rate window with a few bytes
// taken, an endless body at the size bound, an announced length above it before a byte is taken;
// while the server keeps sending, the reply holds no more than its buffer, however slow the sink.
// Only the drip's case has a short rate window, so that no other case ends by it on a loaded
// machine.
TEST_F(HttpTransferTest, HostileAnswersEndSmall) {
  constexpr qint64 kMaxBody = 2 * 1024 * 1024;
  const auto route = [](const std::function<void(HttpRoute&)>& shape) {
    HttpRoute route = HttpRoute::ok(QByteArray(100000, 'h'));
    shape(route);
    return route;
  };
  enum Ending { kRateFloor, kSizeBound, kAnnouncedLength, kCutShort };
  struct Case {
    const char* what;
    HttpRoute route;
    Ending ending;
  };
  const Case cases[] = {
      {"a byte every 20 ms", route([](HttpRoute& r) { r.dripInterval = 20ms; }), kRateFloor},
      {"endless without a length", route([](HttpRoute& r) {
         r.generatedBytes = -1;
         r.sendContentLength = false;
       }),
       kSizeBound},
      {"endless chunks", route([](HttpRoute& r) {
         r.generatedBytes = -1;
         r.chunked = true;
       }),
       kSizeBound},
      {"10 GB announced", route([](HttpRoute& r) {
         r.generatedBytes = -1;
         r.headers.append(std::make_pair(QByteArray("Content-Length"), QByteArray("10737418240")));
       }),
       kAnnouncedLength},
      {"half a body with its length", route([](HttpRoute& r) { r.closeAfterBodyBytes = 50000; }),
       kCutShort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.serve(QStringLiteral("fw.img"), c.route);
    SlowSink sink;
    const app::HttpResult result =
        fetch(QStringLiteral("fw.img"),
              downloadOptions(kMaxBody, c.ending == kRateFloor ? 200ms : 0ms), &sink);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(sink.written, result.bytes);
    switch (c.ending) {
      case kRateFloor:
        // A window's floor is 4 KiB; 20 ms a byte brings a few dozen.
        EXPECT_LT(result.bytes, 4096);
        break;
      case kSizeBound:
        EXPECT_LE(result.bytes, kMaxBody);
        EXPECT_GT(result.bytes, kMaxBody - app::kReplyReadBufferBytes);
        EXPECT_LE(result.peakBuffered, app::kReplyReadBufferBytes);
        break;
      case kAnnouncedLength:
        EXPECT_EQ(result.bytes, 0);
        break;
      case kCutShort:
        EXPECT_EQ(result.bytes, 50000);
        break;
    }
  }
}

// An endless list (chunked, or without a length) is stopped at the list bound and gives nothing.
// While the reading thread is busy, the reply holds no more than its buffer and the server waits:
// the peak memory hardly rises, however fast the server sends. One process per case, so that memory
// one case leaves behind hides nothing of the other's.
class EndlessListTransfer : public HttpTransferTest, public testing::WithParamInterface<bool> {};

TEST_P(EndlessListTransfer, GivesNothingAndKeepsMemoryFlat) {
  server_.serve(QStringLiteral("list"), HttpRoute::endless(GetParam()));
  const net_test::PeakMemoryRise rise;
  ASSERT_TRUE(rise.started());
  const app::HttpResult result =
      fetch(QStringLiteral("list"), app::serverListOptions(kGenerous), nullptr, QString(),
            [&] { net_test::holdUpAtAnswer(manager_, server_); });
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.body.isEmpty());
  EXPECT_GT(result.bytes, app::kMaxServerListBytes - app::kReplyReadBufferBytes);
  EXPECT_LE(result.bytes, app::kMaxServerListBytes);
  EXPECT_LE(result.peakBuffered, app::kReplyReadBufferBytes);
  EXPECT_LT(rise.bytes(), net_test::kMaxMemoryRise);
}

INSTANTIATE_TEST_SUITE_P(HttpTransfer, EndlessListTransfer, testing::Bool(),
                         app_test::endlessListKind);

// Bodies with their length arrive whole through a slow sink, also after a redirect.
TEST_F(HttpTransferTest, WholeBodiesArriveThroughASlowSink) {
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
      {"redirect", HttpRoute::redirect(302, server_.base().toLatin1() + "sub/b.img"), image},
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

  // Unless asked to, a transfer follows no redirect.
  server_.serve(QStringLiteral("fw.img"), HttpRoute::redirect(302, "sub/b.img"));
  EXPECT_FALSE(fetch(QStringLiteral("fw.img")).ok);
}

// Redirects lead to any host over https, at most five in a row and never from https to http; the
// answer they lead to is checked as any other. An http server base may redirect over http.
TEST_F(HttpTransferTest, RedirectsLeadAnywhereOverHttpsAtMostFive) {
  HttpFixture secure(HttpFixture::Transport::kTls);
  HttpFixture files(HttpFixture::Transport::kTls);
  HttpFixture plain;
  const QByteArray image(70000, '\x44');
  files.serve(QStringLiteral("fw.img"), HttpRoute::ok(image));
  HttpRoute cut = HttpRoute::ok(image);
  cut.closeAfterBodyBytes = 1000;
  files.serve(QStringLiteral("cut.img"), cut);
  plain.serve(QStringLiteral("fw.img"), HttpRoute::ok(image));
  const QByteArray filesImage = files.base(QStringLiteral("localhost")).toLatin1() + "fw.img";
  // hop0 -> hop1 -> ... -> hop5 -> the file host.
  for (int hop = 0; hop <= 5; ++hop) {
    secure.serve(
        QStringLiteral("hop%1").arg(hop),
        HttpRoute::redirect(302, hop < 5 ? "hop" + QByteArray::number(hop + 1) : filesImage));
  }
  secure.serve(QStringLiteral("down"),
               HttpRoute::redirect(302, plain.base().toLatin1() + "fw.img"));
  secure.serve(QStringLiteral("cut"),
               HttpRoute::redirect(307, files.base().toLatin1() + "cut.img"));
  server_.serve(
      QStringLiteral("away"),
      HttpRoute::redirect(302, plain.base(QStringLiteral("localhost")).toLatin1() + "fw.img"));
  server_.serve(QStringLiteral("up"), HttpRoute::redirect(301, filesImage));
  server_.serve(QStringLiteral("up-down"),
                HttpRoute::redirect(302, secure.base().toLatin1() + "down"));

  struct Case {
    const char* what;
    const HttpFixture& from;
    const char* name;
    bool ok;
  };
  const Case cases[] = {
      {"to another host", secure, "hop5", true},
      {"five in a row", secure, "hop1", true},
      {"six in a row", secure, "hop0", false},
      {"from https to http", secure, "down", false},
      {"to a cut file", secure, "cut", false},
      {"http base to another http host", server_, "away", true},
      {"http base to https", server_, "up", true},
      {"http base to https, then to http", server_, "up-down", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int filesAsked = files.requestCount(QStringLiteral("fw.img"));
    const int plainAsked = plain.requestCount(QStringLiteral("fw.img"));
    SlowSink sink;
    const app::HttpResult result =
        fetch(QString::fromLatin1(c.name), downloadOptions(1024 * 1024), &sink, c.from.base());
    EXPECT_EQ(result.ok, c.ok) << result.error.toStdString();
    if (c.ok) {
      EXPECT_EQ(sink.data, image);
    } else {
      // A redirect not followed asks nothing of where it leads.
      EXPECT_EQ(files.requestCount(QStringLiteral("fw.img")), filesAsked);
      EXPECT_EQ(plain.requestCount(QStringLiteral("fw.img")), plainAsked);
    }
  }
  EXPECT_EQ(secure.requestCount(QStringLiteral("hop0")), 1);
  EXPECT_EQ(secure.requestCount(QStringLiteral("hop5")), 3);
}

// An https server that offers HTTP/2 in its handshake is asked over HTTP/1.1, a list as a file:
// only there does the reply's bounded buffer hold the server back.
TEST_F(HttpTransferTest, HttpsServersOfferingHttp2AreAskedOverHttp11) {
  HttpFixture secure(HttpFixture::Transport::kTls);
  const QByteArray list = "A:v1.2:a.img\r\n";
  const QByteArray image(70000, '\x55');
  secure.serve(QStringLiteral("list"), HttpRoute::ok(list));
  secure.serve(QStringLiteral("fw.img"), HttpRoute::ok(image));
  const app::HttpResult listed =
      fetch(QStringLiteral("list"), app::serverListOptions(kGenerous), nullptr, secure.base());
  EXPECT_TRUE(listed.ok) << listed.error.toStdString();
  EXPECT_EQ(listed.body, list);
  SlowSink sink;
  const app::HttpResult file =
      fetch(QStringLiteral("fw.img"), downloadOptions(1024 * 1024), &sink, secure.base());
  EXPECT_TRUE(file.ok) << file.error.toStdString();
  EXPECT_EQ(sink.data, image);
  ASSERT_FALSE(secure.negotiatedProtocols().isEmpty());
  EXPECT_FALSE(secure.negotiatedProtocols().contains("h2"));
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
  settings.listTimeout = 60s;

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

// The update page's list read of an endless list (chunked, or without a length): nothing, and the
// peak memory hardly rises while the worker is busy (held up at its first look at its stop
// request, right after asking).
class EndlessListOnWorkerThread : public testing::TestWithParam<bool> {};

TEST_P(EndlessListOnWorkerThread, GivesNothingAndKeepsMemoryFlat) {
  HttpFixture server;
  server.serve(QStringLiteral("Firmware"), HttpRoute::endless(GetParam()));
  app::ServerSettings settings;
  settings.base = server.base();
  settings.listTimeout = 60s;
  const net_test::PeakMemoryRise rise;
  ASSERT_TRUE(rise.started());
  std::optional<QByteArray> list = QByteArray("unset");
  std::atomic<bool> finished{false};
  std::thread worker([&] {
    bool heldUp = false;
    list = app::fetchServerList(settings, QStringLiteral("Firmware"), [&] {
      if (!std::exchange(heldUp, true)) {
        net_test::holdUpWhileSending(server);
      }
      return false;
    });
    finished = true;
  });
  EXPECT_TRUE(net_test::waitUntil([&] { return finished.load(); }));
  worker.join();
  EXPECT_EQ(list, std::nullopt);
  EXPECT_LT(rise.bytes(), net_test::kMaxMemoryRise);
}

INSTANTIATE_TEST_SUITE_P(WorkerThreadFetch, EndlessListOnWorkerThread, testing::Bool(),
                         app_test::endlessListKind);

}  // namespace
