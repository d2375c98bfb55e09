// A small HTTP/1.1 server on 127.0.0.1 for the network tests, plain or over TLS: canned answers by
// path, delays, a server that never answers, bodies with a Content-Length, chunked or ended by
// closing the connection (each of them whole or cut short), bodies made as they are sent (endless
// ones too), bodies that drip a byte at a time, and a log of the paths asked for. It runs on the
// thread that creates it (the tests' main thread), so a test drives it by running the event loop
// (waitUntil).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QTcpSocket;

namespace net_test {

class BodySender;

// One canned answer.
struct HttpRoute {
  int status = 200;
  // Extra header lines, sent after the status line in this order.
  QList<std::pair<QByteArray, QByteArray>> headers;
  QByteArray body;
  // Time between reading the request and answering.
  std::chrono::milliseconds delay{0};
  // Read the request, then keep the connection open without a byte of answer.
  bool neverAnswer = false;
  // Announce the whole body but close the connection after this many body bytes (a chunked body
  // then lacks its last chunk).
  std::optional<qint64> closeAfterBodyBytes;
  // Send a Content-Length header (otherwise the body ends when the connection closes). A
  // Content-Length among `headers` is sent instead of the body's own.
  bool sendContentLength = true;
  // Send the body in chunks (Transfer-Encoding: chunked, no Content-Length), ended by the last
  // chunk.
  bool chunked = false;
  // Instead of `body`: a body of this many bytes (-1: without end) made as it is sent, written as
  // fast as the connection takes it, never more than a few chunks held by the fixture.
  std::optional<qint64> generatedBytes;
  // Send the body one byte at a time, this long apart (0: all at once).
  std::chrono::milliseconds dripInterval{0};

  static HttpRoute ok(QByteArray body) {
    HttpRoute route;
    route.body = std::move(body);
    return route;
  }
  // A redirect to `location` (an absolute address or a path).
  static HttpRoute redirect(int status, const QByteArray& location);
  // An error status with an HTML page as its body, as web servers send.
  static HttpRoute errorPage(int status);
};

class HttpFixture : public QObject {
  Q_OBJECT

 public:
  // The path below which the fixture's server base lies.
  static constexpr const char* kBasePath = "/files/";

  // kTls serves https with a certificate for 127.0.0.1 and localhost that the process's default
  // TLS configuration is made to trust (the fixture adds it to the trusted authorities).
  enum class Transport { kPlain, kTls };

  explicit HttpFixture(Transport transport = Transport::kPlain);
  ~HttpFixture() override;

  // "http://127.0.0.1:<port>/files/" ("https://" over TLS): what the application takes as its
  // server base. With `host`, the same server under that name (as "localhost").
  QString base(const QString& host = QStringLiteral("127.0.0.1")) const;
  quint16 port() const { return server_->serverPort(); }

  // Answers requests for `name` (a path relative to the base, as "Software" or "sub/a.img").
  void serve(const QString& name, HttpRoute route);
  // Answers requests for an absolute path ("/other/x").
  void servePath(const QByteArray& path, HttpRoute route);
  // A path with no route gets 404 with an HTML page.

  // The absolute paths asked for, in order (percent-encoding as sent).
  const QList<QByteArray>& requestedPaths() const { return requested_; }
  // How often `name` (relative to the base) was asked for.
  int requestCount(const QString& name) const;

  // Connections accepted so far, and how many of them are still open.
  int connectionCount() const { return connections_; }
  int openConnections() const { return openConnections_; }
  // Body bytes written to the connections so far.
  qint64 bodyBytesSent() const { return bodyBytesSent_; }

  // A base whose port has no listener: connecting is refused.
  static QString refusedBase();

 private:
  void onNewConnection();
  void onReadyRead(QTcpSocket* socket);
  void answer(QTcpSocket* socket, const HttpRoute& route);
  friend class BodySender;

  Transport transport_;
  std::unique_ptr<QTcpServer> server_;
  QHash<QByteArray, HttpRoute> routes_;
  QHash<QTcpSocket*, QByteArray> pending_;
  QList<QByteArray> requested_;
  int connections_ = 0;
  int openConnections_ = 0;
  qint64 bodyBytesSent_ = 0;
};

// The generated bodies' bytes: the byte at `offset`.
char generatedByte(qint64 offset);

// Runs the event loop until `done` holds or `bound` has passed; returns `done()`. Loopback answers
// come in milliseconds, so the bound is only there to end a broken test.
bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds bound = std::chrono::seconds(60));

}  // namespace net_test
