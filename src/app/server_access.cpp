#include "app/server_access.h"

#include <edition.h>

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace app {

namespace {

// How often a worker's request looks at its stop request.
constexpr std::chrono::milliseconds kStopPollInterval{20};

bool isWebUrl(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

}  // namespace

ServerSettings ServerSettings::edition() {
  ServerSettings settings;
  settings.base = QString::fromUtf8(edition::kServerBase);
  return settings;
}

std::optional<QUrl> serverFileUrl(const QString& base, const QString& name) {
  const QUrl baseUrl(base);
  if (!isWebUrl(baseUrl) || !base.endsWith(QLatin1Char('/')) || name.isEmpty()) {
    return std::nullopt;
  }
  QString path;
  for (const QString& part : name.split(QLatin1Char('/'))) {
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) {
      return std::nullopt;
    }
    if (!path.isEmpty()) {
      path += QLatin1Char('/');
    }
    path += QString::fromLatin1(QUrl::toPercentEncoding(part));
  }
  const QUrl url(base + path, QUrl::StrictMode);
  if (!isWebUrl(url) || !baseUrl.isParentOf(url)) {
    return std::nullopt;
  }
  return url;
}

QStringList serverListLines(const QByteArray& body) {
  const QString text = QString::fromLatin1(body);
  QStringList lines = text.split(QStringLiteral("\r\n"));
  if (lines.size() < 2) {
    lines = text.split(QLatin1Char('\n'));
  }
  return lines;
}

HttpTransfer::HttpTransfer(QNetworkAccessManager& manager, const QUrl& url,
                           const HttpOptions& options, QIODevice* sink, Done done)
    : sink_(sink), options_(options), done_(std::move(done)) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // Bodies arrive as stored, so their length can be checked against Content-Length.
  request.setRawHeader("Accept-Encoding", "identity");
  if (options.idleTimeout.count() > 0) {
    request.setTransferTimeout(static_cast<int>(options.idleTimeout.count()));
  }
  reply_ = manager.get(request);
  connect(reply_, &QNetworkReply::readyRead, this, &HttpTransfer::onReadyRead);
  connect(reply_, &QNetworkReply::finished, this, &HttpTransfer::onFinished);
  if (options.totalTimeout.count() > 0) {
    totalTimer_ = new QTimer(this);  // owned by the transfer
    totalTimer_->setSingleShot(true);
    connect(totalTimer_, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("no complete answer in time")); });
    totalTimer_->start(options.totalTimeout);
  }
}

HttpTransfer::~HttpTransfer() {
  if (reply_ != nullptr) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
  }
}

void HttpTransfer::fail(const QString& error) {
  if (failure_.isEmpty()) {
    failure_ = error;
  }
  if (reply_ != nullptr) {
    reply_->abort();
  }
}

void HttpTransfer::onReadyRead() {
  if (reply_ == nullptr || !failure_.isEmpty()) {
    return;
  }
  const QByteArray data = reply_->readAll();
  result_.bytes += data.size();
  if (sink_ != nullptr) {
    if (sink_->write(data) != data.size()) {
      fail(QStringLiteral("cannot write the received data: %1").arg(sink_->errorString()));
    }
    return;
  }
  if (result_.body.size() + data.size() > options_.maxBodyBytes) {
    fail(QStringLiteral("the answer is longer than %1 bytes").arg(options_.maxBodyBytes));
    return;
  }
  result_.body += data;
}

void HttpTransfer::onFinished() {
  if (reply_ == nullptr) {
    return;
  }
  if (reply_->bytesAvailable() > 0) {
    onReadyRead();
  }
  if (reply_ == nullptr) {
    return;
  }
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  reply->disconnect(this);
  reply->deleteLater();
  if (totalTimer_ != nullptr) {
    totalTimer_->stop();
  }

  result_.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
  if (!failure_.isEmpty()) {
    result_.error = failure_;
  } else if (reply->error() != QNetworkReply::NoError) {
    result_.error = reply->errorString();
  } else if (result_.status < 200 || result_.status > 299) {
    result_.error = QStringLiteral("the server answered with status %1").arg(result_.status);
  } else if (announced.isValid() && announced.toLongLong() != result_.bytes) {
    result_.error =
        QStringLiteral("%1 of %2 bytes arrived").arg(result_.bytes).arg(announced.toLongLong());
  }
  result_.ok = result_.error.isEmpty();
  if (!result_.ok) {
    result_.body.clear();
  }
  if (done_) {
    const Done done = std::move(done_);
    done(result_);
  }
}

HttpResult fetchOnWorkerThread(const QUrl& url, const HttpOptions& options,
                               const std::function<bool()>& stop) {
  QNetworkAccessManager manager;
  QEventLoop loop;
  std::optional<HttpResult> result;
  HttpTransfer transfer(manager, url, options, nullptr, [&](const HttpResult& answer) {
    result = answer;
    loop.quit();
  });
  QTimer poll;
  if (stop) {
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (stop()) {
        loop.quit();
      }
    });
    poll.start(kStopPollInterval);
  }
  if (!result && !(stop && stop())) {
    loop.exec();
  }
  if (!result) {
    HttpResult stopped;
    stopped.error = QStringLiteral("stopped");
    return stopped;
  }
  return *result;
}

std::optional<QByteArray> fetchServerList(const ServerSettings& server, const QString& listName,
                                          const std::function<bool()>& stop) {
  const std::optional<QUrl> url = serverFileUrl(server.base, listName);
  if (!url) {
    return std::nullopt;
  }
  HttpOptions options;
  options.totalTimeout = server.listTimeout;
  options.maxBodyBytes = kMaxServerListBytes;
  const HttpResult result = fetchOnWorkerThread(*url, options, stop);
  if (!result.ok) {
    return std::nullopt;
  }
  return result.body;
}

}  // namespace app
