/*
 * Builds and checks addresses below the server base and runs one GET request as an HttpTransfer,
 * with a blocking wrapper for worker threads and the server-list fetch on top of it. The
 * constructor arms the timers and calls get; the reply's signals then drive onMetaDataChanged
 * (redirects, origin, announced length), onReadyRead (byte count, sink or body) and onFinished
 * (the verdict and the one call of done). fail keeps only the first reason and aborts the reply,
 * so onFinished reports that reason rather than the abort's own error. A null reply_ marks a reply
 * already handled or replaced, and each slot checks it first.
 */
#include "app/server_access.h"

#include <edition.h>

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>

namespace app {

namespace {

// How often a worker's request looks at its stop request.
constexpr std::chrono::milliseconds kStopPollInterval{20};

bool isWebUrl(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

int portOf(const QUrl& url) {
  return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

bool isDotPart(const QString& part) {
  return part == QLatin1String(".") || part == QLatin1String("..");
}

// A server file name holds printable ASCII only, and no backslash (which some servers take as a
// folder separator).
bool isServerNameCharacter(QChar c) {
  // Accepts 0x20 to 0x7E: the space passes, while control characters and DEL fail.
  return c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char('\\');
}

}  // namespace

ServerSettings ServerSettings::edition() {
  ServerSettings settings;
  // An empty base is no valid web address, so serverFileUrl refuses every name and no request is
  // made.
  settings.base = QString::fromUtf8(edition::kServerBase);
  return settings;
}

bool isBelowServerBase(const QUrl& base, const QUrl& url) {
  if (!isWebUrl(base) || !isWebUrl(url) || url.scheme() != base.scheme() ||
      url.host() != base.host() || portOf(url) != portOf(base) || !url.userInfo().isEmpty()) {
    return false;
  }
  // Fully decoded paths, so a percent-encoded "%2E%2E" is split below as a plain "..".
  const QString basePath = base.path(QUrl::FullyDecoded);
  const QString path = url.path(QUrl::FullyDecoded);
  // With base path "/a/": "/a/b" passes, "/ab" fails the prefix test, and "/a/" itself fails the
  // length test.
  if (!basePath.endsWith(QLatin1Char('/')) || !path.startsWith(basePath) ||
      path.size() == basePath.size()) {
    return false;
  }
  // The whole path is split, so dot parts inside the base's own path are refused too.
  const QStringList parts = path.split(QLatin1Char('/'));
  return std::none_of(parts.begin(), parts.end(), isDotPart);
}

bool isServerFileName(const QString& name) {
  if (name.isEmpty() || !std::all_of(name.begin(), name.end(), isServerNameCharacter)) {
    return false;
  }
  // A leading, trailing or doubled "/" gives an empty part, so "/a", "a/" and "a//b" are refused.
  const QStringList parts = name.split(QLatin1Char('/'));
  return std::none_of(parts.begin(), parts.end(),
                      [](const QString& part) { return part.isEmpty() || isDotPart(part); });
}

bool isRedirectAllowed(const QUrl& from, const QUrl& to) {
  // http to https is allowed and https to http is not; the redirect's own host may differ from the
  // base.
  return isWebUrl(to) && to.userInfo().isEmpty() &&
         !(from.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https"));
}

std::optional<QUrl> serverFileUrl(const QString& base, const QString& name) {
  const QUrl baseUrl(base);
  // The base must end in "/" as text, since the encoded name is appended to it unchanged.
  if (!isWebUrl(baseUrl) || !base.endsWith(QLatin1Char('/')) || !isServerFileName(name)) {
    return std::nullopt;
  }
  QStringList parts;
  // Each part is encoded on its own, so the "/" between parts stays a separator while "my file"
  // becomes "my%20file" and a "?" or "#" cannot start a query or fragment.
  for (const QString& part : name.split(QLatin1Char('/'))) {
    parts.append(QString::fromLatin1(QUrl::toPercentEncoding(part)));
  }
  const QUrl url(base + parts.join(QLatin1Char('/')), QUrl::StrictMode);
  // Checked again on the parsed address, which catches whatever the encoding and parsing made of
  // the name.
  if (!isBelowServerBase(baseUrl, url)) {
    return std::nullopt;
  }
  return url;
}

QStringList serverListLines(const QByteArray& body) {
  const QString text = QString::fromLatin1(body);
  // "a\nb\n" has no CR LF and gives one piece, so it is split at LF into "a", "b" and "".
  QStringList lines = text.split(QStringLiteral("\r\n"));
  if (lines.size() < 2) {
    lines = text.split(QLatin1Char('\n'));
  }
  return lines;
}

HttpTransfer::HttpTransfer(QNetworkAccessManager& manager, const QUrl& url,
                           const HttpOptions& options, QIODevice* sink, Done done)
    : manager_(manager), sink_(sink), options_(options), done_(std::move(done)) {
  // Both timers are children of the transfer and die with it; a zero option leaves its timer null.
  if (options.totalTimeout.count() > 0) {
    totalTimer_ = new QTimer(this);  // owned by the transfer
    totalTimer_->setSingleShot(true);
    connect(totalTimer_, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("no complete answer in time")); });
    totalTimer_->start(options.totalTimeout);
  }
  // Not single-shot: the rate check repeats every window until onFinished stops it.
  if (options.rateWindow.count() > 0 && options.minimumBytes > 0) {
    rateTimer_ = new QTimer(this);  // owned by the transfer
    connect(rateTimer_, &QTimer::timeout, this, &HttpTransfer::onRateWindow);
    rateTimer_->start(options.rateWindow);
  }
  get(url);
}

void HttpTransfer::get(const QUrl& url) {
  // Kept so that answerFromAllowed accepts only the address asked for last; each redirect replaces
  // it.
  url_ = url;
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // A redirect is looked at, and followed by a request of its own, in onMetaDataChanged.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  // Bodies arrive as stored, so their length can be checked against Content-Length.
  request.setRawHeader("Accept-Encoding", "identity");
  // HTTP/1.1 only: over HTTP/2 the network layer grants the server more of the stream's window as
  // soon as it has parsed the data, not as the reply's buffer is read, so kReplyReadBufferBytes
  // would not hold the server back.
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  if (options_.idleTimeout.count() > 0) {
    request.setTransferTimeout(static_cast<int>(options_.idleTimeout.count()));
  }
  reply_ = manager_.get(request);
  // Bounds how much the reply buffers before onReadyRead takes it, as kReplyReadBufferBytes
  // describes.
  reply_->setReadBufferSize(kReplyReadBufferBytes);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &HttpTransfer::onMetaDataChanged);
  connect(reply_, &QNetworkReply::readyRead, this, &HttpTransfer::onReadyRead);
  connect(reply_, &QNetworkReply::finished, this, &HttpTransfer::onFinished);
}

HttpTransfer::~HttpTransfer() {
  if (reply_ != nullptr) {
    // Disconnected before the abort, so the abort cannot reach onFinished and the callback never
    // runs.
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
  }
}

void HttpTransfer::fail(const QString& error) {
  // A later reason never replaces the first.
  if (failure_.isEmpty()) {
    failure_ = error;
  }
  if (reply_ != nullptr) {
    reply_->abort();
  }
}

bool HttpTransfer::answerFromAllowed(const QUrl& url) const {
  return url == url_;
}

void HttpTransfer::onMetaDataChanged() {
  // After a failure the reply is only waiting for its abort to finish; its headers are ignored.
  if (reply_ == nullptr || !failure_.isEmpty()) {
    return;
  }
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QUrl target = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
  if (status >= 300 && status <= 399 && target.isValid()) {
    const QUrl next = reply_->url().resolved(target);
    if (!options_.followRedirects || !isRedirectAllowed(reply_->url(), next)) {
      fail(QStringLiteral("a redirect not followed: %1").arg(next.toDisplayString()));
      return;
    }
    // Counted before the comparison: with a limit of 5, the sixth redirect fails.
    if (++redirects_ > kMaxServerRedirects) {
      fail(QStringLiteral("more than %1 redirects").arg(kMaxServerRedirects));
      return;
    }
    // The redirect's own body is not wanted.
    QNetworkReply* redirect = reply_;
    // Cleared and disconnected before the abort, so the discarded reply's finished signal cannot
    // run onFinished.
    reply_ = nullptr;
    redirect->disconnect(this);
    redirect->abort();
    redirect->deleteLater();
    get(next);
    return;
  }
  if (!answerFromAllowed(reply_->url())) {
    fail(QStringLiteral("the answer came from elsewhere: %1").arg(reply_->url().toDisplayString()));
    return;
  }
  const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);
  // A too-large announced length fails the request before any body byte is taken.
  if (announced.isValid() && announced.toLongLong() > options_.maxBodyBytes) {
    fail(QStringLiteral("the answer announces %1 bytes, more than %2")
             .arg(announced.toLongLong())
             .arg(options_.maxBodyBytes));
  }
}

void HttpTransfer::onReadyRead() {
  while (reply_ != nullptr && failure_.isEmpty() && reply_->bytesAvailable() > 0) {
    // Measured before the read, while the reply still holds the bytes.
    result_.peakBuffered = std::max(result_.peakBuffered, reply_->bytesAvailable());
    if (!answerFromAllowed(reply_->url())) {
      fail(QStringLiteral("the answer came from elsewhere"));
      return;
    }
    const QByteArray data = reply_->read(kReplyReadBufferBytes);
    // Tested before adding: a body of exactly maxBodyBytes passes, and a chunk that would pass the
    // limit is not kept at all.
    if (result_.bytes + data.size() > options_.maxBodyBytes) {
      fail(QStringLiteral("the answer is longer than %1 bytes").arg(options_.maxBodyBytes));
      return;
    }
    result_.bytes += data.size();
    if (sink_ != nullptr) {
      // After a short write the loop ends on its next test, since failure_ is then set.
      if (sink_->write(data) != data.size()) {
        fail(QStringLiteral("cannot write the received data: %1").arg(sink_->errorString()));
      }
    } else {
      result_.body += data;
    }
  }
}

void HttpTransfer::onRateWindow() {
  // Bytes already buffered are read first, so they count toward this window.
  onReadyRead();  // what has arrived counts
  if (reply_ == nullptr || !failure_.isEmpty()) {
    return;
  }
  // With 61440 bytes required per 60 s window, a window that brings 50000 bytes fails; otherwise
  // the next window counts from here.
  if (result_.bytes - bytesAtWindowStart_ < options_.minimumBytes) {
    fail(QStringLiteral("fewer than %1 bytes arrived in %2 ms")
             .arg(options_.minimumBytes)
             .arg(options_.rateWindow.count()));
    return;
  }
  bytesAtWindowStart_ = result_.bytes;
}

void HttpTransfer::onFinished() {
  if (reply_ == nullptr) {
    return;
  }
  // The last buffered bytes are read before the verdict, so the length check sees every byte.
  onReadyRead();
  // Checked again, since reply_ is a QPointer that may have been cleared or the reply destroyed
  // during the drain.
  if (reply_ == nullptr) {
    return;
  }
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  reply->disconnect(this);
  reply->deleteLater();
  // Stopped so that a late timeout cannot call fail after the verdict.
  if (totalTimer_ != nullptr) {
    totalTimer_->stop();
  }
  if (rateTimer_ != nullptr) {
    rateTimer_->stop();
  }

  result_.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
  // The first match wins: a reason set by fail comes first, so the "canceled" error of its own
  // abort never replaces it.
  if (!failure_.isEmpty()) {
    result_.error = failure_;
  } else if (reply->error() != QNetworkReply::NoError) {
    result_.error = reply->errorString();
  } else if (!answerFromAllowed(reply->url())) {
    result_.error = QStringLiteral("the answer came from elsewhere");
  } else if (result_.status < 200 || result_.status > 299) {
    result_.error = QStringLiteral("the server answered with status %1").arg(result_.status);
  } else if (!announced.isValid()) {
    result_.error = unsizedBodyRefusal(*reply);
    // Set only when kCheckedByReceiver accepted the body, telling the caller to check it.
    result_.unsized =
        result_.error.isEmpty() && options_.unsized == UnsizedBody::kCheckedByReceiver;
  } else if (announced.toLongLong() != result_.bytes) {
    result_.error =
        QStringLiteral("%1 of %2 bytes arrived").arg(result_.bytes).arg(announced.toLongLong());
  }
  result_.ok = result_.error.isEmpty();
  if (!result_.ok) {
    // A failed request never hands over part of a body.
    result_.body.clear();
  }
  if (done_) {
    // Moved out first, so done_ is already empty during the call and cannot run a second time.
    const Done done = std::move(done_);
    done(result_);
  }
}

QString HttpTransfer::unsizedBodyRefusal(QNetworkReply& reply) const {
  switch (options_.unsized) {
    case UnsizedBody::kCheckedByReceiver:
      return {};
    case UnsizedBody::kLines: {
      // Compared in lower case, so "Transfer-Encoding: Chunked" counts as well.
      if (!reply.rawHeader("Transfer-Encoding").toLower().contains("chunked")) {
        return QStringLiteral("the list has no Content-Length and ends with the connection");
      }
      if (!result_.body.endsWith('\n')) {
        return QStringLiteral("the list has no Content-Length and no line break at its end");
      }
      return {};
    }
    case UnsizedBody::kRefused:
      // kRefused falls through to the general refusal below.
      break;
  }
  return QStringLiteral("the answer has no Content-Length: it may be cut short");
}

HttpOptions serverListOptions(std::chrono::milliseconds timeout) {
  HttpOptions options;
  // The idle and rate bounds keep their zero defaults, so only the total time limits a list.
  options.totalTimeout = timeout;
  options.maxBodyBytes = kMaxServerListBytes;
  options.followRedirects = true;
  options.unsized = UnsizedBody::kLines;
  return options;
}

HttpResult fetchOnWorkerThread(const QUrl& url, const HttpOptions& options,
                               const std::function<bool()>& stop) {
  // A manager and an event loop of the calling thread's own: the transfer's callback comes through
  // the creating thread's event loop. Declared first, the manager is destroyed after the transfer.
  QNetworkAccessManager manager;
  QEventLoop loop;
  std::optional<HttpResult> result;
  HttpTransfer transfer(manager, url, options, nullptr, [&](const HttpResult& answer) {
    // Stores the answer and ends the wait below.
    result = answer;
    loop.quit();
  });
  QTimer poll;
  if (stop) {
    // Checked every kStopPollInterval, since the loop otherwise blocks until the request ends.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (stop()) {
        loop.quit();
      }
    });
    poll.start(kStopPollInterval);
  }
  // A stop that is already requested returns at once without entering the loop.
  if (!result && !(stop && stop())) {
    loop.exec();
  }
  if (!result) {
    // No answer means the loop was stopped; the transfer then aborts silently when it is destroyed
    // on return.
    HttpResult stopped;
    stopped.error = QStringLiteral("stopped");
    return stopped;
  }
  return *result;
}

std::optional<QByteArray> fetchServerList(const ServerSettings& server, const QString& listName,
                                          const std::function<bool()>& stop) {
  // Nothing when the base is no web address (an empty one included) or the name is no server file
  // name.
  const std::optional<QUrl> url = serverFileUrl(server.base, listName);
  if (!url) {
    return std::nullopt;
  }
  const HttpResult result = fetchOnWorkerThread(*url, serverListOptions(server.listTimeout), stop);
  // The reason for the failure is dropped: the caller learns only that no list came.
  if (!result.ok) {
    return std::nullopt;
  }
  return result.body;
}

}  // namespace app
