#include "net/http_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace net_test {

namespace {

// The most a request's head may hold before the connection is dropped.
constexpr qsizetype kMaxRequestHead = 64 * 1024;
// A body goes out in pieces of this size (one chunk each when chunked), and no more is written
// while the connection holds this much unsent.
constexpr qint64 kPieceBytes = 16 * 1024;
constexpr qint64 kUnsentBytes = 64 * 1024;

// The TLS server's self-signed certificate (127.0.0.1 and localhost, valid 2000 to 2100) and its
// key: test data, trusted by nothing but the tests.
constexpr const char* kTlsCertificate =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBZzCCAQ2gAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w\n"
    "LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM\n"
    "CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABHLUwZNN78/cDkXD\n"
    "9pnw+Sw36vBXb08O+QvwbcPCHAF56S3aPqCOC6UxqAw6KYNGk7hJ5jbYizmDuaCS\n"
    "sGCTrbyjTjBMMBoGA1UdEQQTMBGHBH8AAAGCCWxvY2FsaG9zdDAPBgNVHRMBAf8E\n"
    "BTADAQH/MB0GA1UdDgQWBBTBxaiCbtPPZoWKmoF1ZmtddVCAwjAKBggqhkjOPQQD\n"
    "AgNIADBFAiBGT05lbJ/HUV49XLrNt1vU+iuThLojaLFPd+m7dpDhVAIhAK68jT/J\n"
    "6yCTdUXLC3FDH468bRPPDXpQDcD6BPk/Jhiq\n"
    "-----END CERTIFICATE-----\n";
constexpr const char* kTlsKey =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg2jxBY6J/cyeyKASk\n"
    "wAEqXbJDgTio6+lqWf4WLkqMLvOhRANCAARy1MGTTe/P3A5Fw/aZ8PksN+rwV29P\n"
    "DvkL8G3DwhwBeekt2j6gjgulMagMOimDRpO4SeY22Is5g7mgkrBgk628\n"
    "-----END PRIVATE KEY-----\n";

// Makes the process's default TLS configuration trust the fixture's certificate.
void trustTlsCertificate(const QSslCertificate& certificate) {
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  if (!configuration.caCertificates().contains(certificate)) {
    configuration.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
  }
}

QByteArray reasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 206:
      return "Partial Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 307:
      return "Temporary Redirect";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Status";
  }
}

}  // namespace

// Writes one answer's body to its connection: as fast as the connection takes it, or a byte at a
// time; framed as chunks or not; then ends the body (the last chunk) and closes the connection,
// unless the route cuts it short. Owned by the connection's socket.
class BodySender : public QObject {
 public:
  BodySender(HttpFixture& fixture, QTcpSocket* socket, const HttpRoute& route)
      : QObject(socket), fixture_(fixture), socket_(socket), route_(route) {
    total_ = route.generatedBytes ? *route.generatedBytes : route.body.size();
    end_ = total_;
    if (route.closeAfterBodyBytes && (total_ < 0 || *route.closeAfterBodyBytes < total_)) {
      end_ = *route.closeAfterBodyBytes;
    }
    if (route.dripInterval.count() > 0) {
      auto* drip = new QTimer(this);  // owned by the sender
      connect(drip, &QTimer::timeout, this, [this] { send(1); });
      drip->start(route.dripInterval);
    } else {
      connect(socket, &QTcpSocket::bytesWritten, this, [this] { pump(); });
      pump();
    }
  }

 private:
  void pump() {
    while (!ended_ && socket_->bytesToWrite() < kUnsentBytes) {
      send(kPieceBytes);
    }
  }

  // Sends the next piece of up to `most` body bytes (as one chunk when chunked); a cut falls
  // inside it when it comes first. At the body's end or at the cut, ends the answer.
  void send(qint64 most) {
    if (ended_ || socket_->state() != QAbstractSocket::ConnectedState) {
      return;
    }
    const qint64 count = total_ < 0 ? most : std::min(most, total_ - sent_);
    const qint64 taken = end_ < 0 ? count : std::min(count, end_ - sent_);
    if (taken > 0) {
      QByteArray piece;
      if (route_.generatedBytes) {
        piece.resize(taken);
        for (qint64 i = 0; i < taken; ++i) {
          piece[i] = generatedByte(sent_ + i);
        }
      } else {
        piece = route_.body.mid(sent_, taken);
      }
      if (route_.chunked) {
        piece.prepend(QByteArray::number(count, 16) + "\r\n");
        if (taken == count) {
          piece.append("\r\n");
        }
      }
      socket_->write(piece);
      sent_ += taken;
      fixture_.bodyBytesSent_ += taken;
    }
    if (end_ >= 0 && sent_ >= end_) {
      ended_ = true;
      if (route_.chunked && end_ == total_) {
        socket_->write("0\r\n\r\n");
      }
      socket_->disconnectFromHost();  // after the written bytes are sent
    }
  }

  HttpFixture& fixture_;
  QTcpSocket* socket_;
  const HttpRoute route_;
  qint64 total_ = 0;  // the body's bytes, -1 without end
  qint64 end_ = 0;    // where sending stops: the body's end or the cut
  qint64 sent_ = 0;
  bool ended_ = false;
};

char generatedByte(qint64 offset) {
  return static_cast<char>((offset * 31 + 7) & 0xFF);
}

HttpRoute HttpRoute::redirect(int status, const QByteArray& location) {
  HttpRoute route = errorPage(status);
  route.headers.append(std::make_pair(QByteArray("Location"), location));
  return route;
}

HttpRoute HttpRoute::errorPage(int status) {
  HttpRoute route;
  route.status = status;
  route.headers.append(std::make_pair(QByteArray("Content-Type"), QByteArray("text/html")));
  route.body = "<!DOCTYPE html>\n<html><head><title>" + QByteArray::number(status) + " " +
               reasonPhrase(status) + "</title></head>\n<body><h1>" + reasonPhrase(status) +
               "</h1></body></html>\n";
  return route;
}

HttpFixture::HttpFixture(Transport transport) : transport_(transport) {
  if (transport == Transport::kTls) {
    const QSslCertificate certificate{QByteArray(kTlsCertificate)};
    const QSslKey key(QByteArray(kTlsKey), QSsl::Ec);
    if (certificate.isNull() || key.isNull()) {
      qFatal("HTTP fixture: the TLS certificate or key does not load");
    }
    trustTlsCertificate(certificate);
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    server_ = std::move(server);
  } else {
    server_ = std::make_unique<QTcpServer>();
  }
  // Over TLS a connection is pending once its handshake is done.
  connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this,
          &HttpFixture::onNewConnection);
  if (!server_->listen(QHostAddress::LocalHost, 0)) {
    qFatal("HTTP fixture cannot listen on 127.0.0.1: %s", qPrintable(server_->errorString()));
  }
}

HttpFixture::~HttpFixture() {
  server_->close();
}

QString HttpFixture::base(const QString& host) const {
  return QStringLiteral("%1://%2:%3%4")
      .arg(transport_ == Transport::kTls ? QStringLiteral("https") : QStringLiteral("http"), host)
      .arg(port())
      .arg(QLatin1String(kBasePath));
}

void HttpFixture::serve(const QString& name, HttpRoute route) {
  servePath(QByteArray(kBasePath) + QUrl::toPercentEncoding(name, "/"), std::move(route));
}

void HttpFixture::servePath(const QByteArray& path, HttpRoute route) {
  routes_.insert(path, std::move(route));
}

int HttpFixture::requestCount(const QString& name) const {
  return static_cast<int>(
      requested_.count(QByteArray(kBasePath) + QUrl::toPercentEncoding(name, "/")));
}

QString HttpFixture::refusedBase() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QLatin1String(kBasePath));
}

void HttpFixture::onNewConnection() {
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    ++connections_;
    ++openConnections_;
    socket->setParent(this);
    pending_.insert(socket, QByteArray());
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      --openConnections_;
      pending_.remove(socket);
      socket->deleteLater();
    });
  }
}

void HttpFixture::onReadyRead(QTcpSocket* socket) {
  auto it = pending_.find(socket);
  if (it == pending_.end()) {
    socket->readAll();  // the request was taken already
    return;
  }
  it->append(socket->readAll());
  const qsizetype headEnd = it->indexOf("\r\n\r\n");
  if (headEnd < 0) {
    if (it->size() > kMaxRequestHead) {
      pending_.erase(it);
      socket->abort();
    }
    return;
  }
  const QByteArray requestLine = it->left(it->indexOf("\r\n"));
  pending_.erase(it);
  const QList<QByteArray> parts = requestLine.split(' ');
  const QByteArray path = parts.size() >= 2 ? parts[1] : QByteArray();
  requested_.append(path);

  const auto route = routes_.constFind(path);
  const HttpRoute answerRoute = route != routes_.constEnd() ? *route : HttpRoute::errorPage(404);
  if (answerRoute.neverAnswer) {
    return;
  }
  if (answerRoute.delay.count() > 0) {
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(answerRoute.delay, this, [this, guarded, answerRoute] {
      if (guarded != nullptr) {
        answer(guarded, answerRoute);
      }
    });
    return;
  }
  answer(socket, answerRoute);
}

void HttpFixture::answer(QTcpSocket* socket, const HttpRoute& route) {
  QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " " +
                    reasonPhrase(route.status) + "\r\nConnection: close\r\n";
  bool lengthGiven = false;
  for (const auto& [name, value] : route.headers) {
    lengthGiven = lengthGiven || name.compare("Content-Length", Qt::CaseInsensitive) == 0;
    head += name + ": " + value + "\r\n";
  }
  const qint64 length = route.generatedBytes ? *route.generatedBytes : route.body.size();
  if (route.chunked) {
    head += "Transfer-Encoding: chunked\r\n";
  } else if (route.sendContentLength && !lengthGiven && length >= 0) {
    head += "Content-Length: " + QByteArray::number(length) + "\r\n";
  }
  head += "\r\n";
  socket->write(head);
  new BodySender(*this, socket, route);  // owned by the socket
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
  if (done()) {
    return true;
  }
  QElapsedTimer clock;
  clock.start();
  QEventLoop loop;
  QTimer tick;
  tick.setInterval(2);
  QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
    if (done() || clock.elapsed() >= bound.count()) {
      loop.quit();
    }
  });
  tick.start();
  loop.exec();
  return done();
}

}  // namespace net_test
