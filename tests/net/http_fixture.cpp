#include "net/http_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace net_test {

namespace {

// The most a request's head may hold before the connection is dropped.
constexpr qsizetype kMaxRequestHead = 64 * 1024;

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

HttpRoute HttpRoute::errorPage(int status) {
  HttpRoute route;
  route.status = status;
  route.headers.append(std::make_pair(QByteArray("Content-Type"), QByteArray("text/html")));
  route.body = "<!DOCTYPE html>\n<html><head><title>" + QByteArray::number(status) + " " +
               reasonPhrase(status) + "</title></head>\n<body><h1>" + reasonPhrase(status) +
               "</h1></body></html>\n";
  return route;
}

HttpFixture::HttpFixture() {
  connect(&server_, &QTcpServer::newConnection, this, &HttpFixture::onNewConnection);
  if (!server_.listen(QHostAddress::LocalHost, 0)) {
    qFatal("HTTP fixture cannot listen on 127.0.0.1: %s", qPrintable(server_.errorString()));
  }
}

HttpFixture::~HttpFixture() {
  server_.close();
}

QString HttpFixture::base() const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(QLatin1String(kBasePath));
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
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    ++connections_;
    socket->setParent(this);
    pending_.insert(socket, QByteArray());
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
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
  if (route.sendContentLength && !lengthGiven) {
    head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
  }
  head += "\r\n";
  socket->write(head);
  socket->write(route.closeAfterBodyBytes ? route.body.left(*route.closeAfterBodyBytes)
                                          : route.body);
  socket->disconnectFromHost();  // after the written bytes are sent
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
