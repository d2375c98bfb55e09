// Requests to the maker's server: the address of a file below the server base, one GET request
// with its checks, the redirects it follows, and the line split of the server's text lists.
#pragma once

#include "app/server_settings.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QIODevice;
class QNetworkAccessManager;
class QTimer;

namespace app {

// The largest list the server may send; a longer answer is no list.
inline constexpr qint64 kMaxServerListBytes = 1024 * 1024;
// The most body bytes a reply holds before they are taken, a list's as a file's: the server waits
// (the connection's flow control) while the reply is full, so memory stays flat whatever it sends.
// Only when the server closes the connection does the reply take at once what the system had
// already received for it. Unbounded, the network layer's thread would take in all the server
// sends and hand it on in pieces that reach the reading thread only when it has caught up: a fast
// endless answer would then grow without bound before the byte count could stop it.
inline constexpr qint64 kReplyReadBufferBytes = 64 * 1024;
// The most redirects a request follows.
inline constexpr int kMaxServerRedirects = 5;

// Whether `url` lies below `base` (an address ending in "/"): the same scheme, host and port, no
// user name, and a path that starts with the base's path and has no "." or ".." part (plain or
// percent-encoded).
bool isBelowServerBase(const QUrl& base, const QUrl& url);

// Whether `name` can name a file below the server base: not empty, no empty, "." or ".." part
// between its "/" (it would name the base itself or leave it), and only printable ASCII without a
// backslash (lists are ASCII; anything else, a NUL or a control character above all, is no file
// of the server).
bool isServerFileName(const QString& name);

// Whether a redirect from `from` leads to an address a request may follow: an http or https
// address with a host and no user name, and never from https to http. Any host will do: the
// checks of the answer (status, length, size) stay. The edition's server is https, so every hop
// is; a server base set to http (a local mirror, a test server) may redirect over http until a
// hop turns to https.
bool isRedirectAllowed(const QUrl& from, const QUrl& to);

// The address of the file `name` below `base`: each "/"-separated part of the name is
// percent-encoded and appended. Nothing when the name is no server file name (isServerFileName)
// or when the result is no http or https address below the base.
std::optional<QUrl> serverFileUrl(const QString& base, const QString& name);

// The lines of a server list: the body as ASCII (Latin-1) text cut at CR LF, or at LF when that
// gives fewer than two pieces. The piece after a final line break is an empty line.
QStringList serverListLines(const QByteArray& body);

// What a 2xx body without a Content-Length (chunked, or one that ends with the connection) counts
// as when it ends without a network error. Such a body may be cut short: a body that ends with the
// connection cannot be told from a cut one, and the network layer reports a chunked body whose
// connection dropped before its last chunk as finished without error now and then (whatever its
// read buffer).
enum class UnsizedBody {
  kRefused,  // never ok
  // A server list: ok when it came chunked and its text ends with a line break, so that a cut the
  // network layer misses never yields a shortened line.
  kLines,
  // A file its receiver proves whole by its own check: ok, with HttpResult::unsized set.
  kCheckedByReceiver,
};

// The outcome of one GET request.
struct HttpResult {
  // The server answered with a 2xx status and the whole body arrived: as many bytes as its
  // Content-Length said, or without one as HttpOptions::unsized allows.
  bool ok = false;
  // Ok without a Content-Length (UnsizedBody::kCheckedByReceiver): only the receiver's own check
  // can tell whether the body is whole.
  bool unsized = false;
  int status = 0;    // HTTP status, 0 when none arrived
  QByteArray body;   // kept only without a sink
  qint64 bytes = 0;  // body bytes received
  // The most received bytes the reply held at once, as seen at each read (at most
  // kReplyReadBufferBytes while the connection is open).
  qint64 peakBuffered = 0;
  QString error;  // why the request failed (empty when ok)
};

struct HttpOptions {
  // The whole request must end within this time (0: no bound on the whole).
  std::chrono::milliseconds totalTimeout{0};
  // The request fails when no byte arrives for this long (0: no bound).
  std::chrono::milliseconds idleTimeout{0};
  // The request fails when fewer than `minimumBytes` body bytes arrive in a window of `rateWindow`
  // (counted from the start; 0: no floor), so that a server sending a byte now and then ends too.
  std::chrono::milliseconds rateWindow{0};
  qint64 minimumBytes = 0;
  // The most body bytes taken: an announced length above it fails the request before the body,
  // a body that grows past it is stopped.
  qint64 maxBodyBytes = kMaxServerListBytes;
  // Redirects are followed (at most kMaxServerRedirects, each as isRedirectAllowed says); any
  // other fails the request before a body byte is taken. False: no redirect is followed.
  bool followRedirects = false;
  UnsizedBody unsized = UnsizedBody::kRefused;
};

// One GET request over HTTP/1.1 (never HTTP/2), started when constructed. Without a sink the body
// is kept in memory; with one, every received byte is written to it as it arrives (a short write
// fails the request). The reply holds at most kReplyReadBufferBytes at a time. The callback runs
// exactly once, from the event loop of the creating thread, unless the transfer is destroyed first:
// destroying a running transfer aborts it silently. The owner keeps the finished transfer until it
// starts another one or goes away.
class HttpTransfer : public QObject {
  Q_OBJECT

 public:
  using Done = std::function<void(const HttpResult&)>;

  HttpTransfer(QNetworkAccessManager& manager, const QUrl& url, const HttpOptions& options,
               QIODevice* sink, Done done);
  ~HttpTransfer() override;
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  bool running() const { return reply_ != nullptr; }

 private:
  // Asks for `url` (the requested address, or where a redirect leads).
  void get(const QUrl& url);
  void onMetaDataChanged();
  void onReadyRead();
  void onRateWindow();
  void onFinished();
  void fail(const QString& error);
  // Whether an answer from `url` is taken: the address asked for.
  bool answerFromAllowed(const QUrl& url) const;
  // Why the finished 2xx reply without a Content-Length is no whole body (empty when it is, as
  // options_.unsized allows).
  QString unsizedBodyRefusal(QNetworkReply& reply) const;

  QNetworkAccessManager& manager_;
  QPointer<QNetworkReply> reply_;
  QIODevice* sink_;
  HttpOptions options_;
  QUrl url_;  // the address asked for last
  Done done_;
  HttpResult result_;
  QString failure_;
  QTimer* totalTimer_ = nullptr;
  QTimer* rateTimer_ = nullptr;
  qint64 bytesAtWindowStart_ = 0;
  int redirects_ = 0;
};

// The options of a server list's request: the whole answer within `timeout`, at most
// kMaxServerListBytes, redirects followed, and a list without a Content-Length taken as
// UnsizedBody::kLines says.
HttpOptions serverListOptions(std::chrono::milliseconds timeout);

// One GET made from a worker thread (never the main thread): the thread runs its own network access
// and event loop until the request ends, its bounds run out, or `stop` (polled every few
// milliseconds) answers true.
HttpResult fetchOnWorkerThread(const QUrl& url, const HttpOptions& options,
                               const std::function<bool()>& stop = {});

// A server list ("Firmware", "Revisions", ...) read from a worker thread: its body, or nothing
// when no complete 2xx answer came within the list bound (or there is no server).
std::optional<QByteArray> fetchServerList(const ServerSettings& server, const QString& listName,
                                          const std::function<bool()>& stop = {});

}  // namespace app
