// Requests to the maker's server: the address of a file below the server base, one GET request
// with its checks, and the line split of the server's text lists.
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

// The address of the file `name` below `base`: each "/"-separated part of the name is
// percent-encoded and appended. Nothing when the name is empty or has an empty, "." or ".." part
// (it would name the base itself or leave it), or when the result is no http or https address.
std::optional<QUrl> serverFileUrl(const QString& base, const QString& name);

// The lines of a server list: the body as ASCII (Latin-1) text cut at CR LF, or at LF when that
// gives fewer than two pieces. The piece after a final line break is an empty line.
QStringList serverListLines(const QByteArray& body);

// The outcome of one GET request.
struct HttpResult {
  // The server answered with a 2xx status and the whole body arrived (as many bytes as its
  // Content-Length said, when it said).
  bool ok = false;
  int status = 0;    // HTTP status, 0 when none arrived
  QByteArray body;   // kept only without a sink
  qint64 bytes = 0;  // body bytes received
  QString error;     // why the request failed (empty when ok)
};

struct HttpOptions {
  // The whole request must end within this time (0: no bound on the whole).
  std::chrono::milliseconds totalTimeout{0};
  // The request fails when no byte arrives for this long (0: no bound).
  std::chrono::milliseconds idleTimeout{0};
  // Without a sink, the most body bytes kept; a longer body fails the request.
  qint64 maxBodyBytes = kMaxServerListBytes;
};

// One GET request, started when constructed. Without a sink the body is kept in memory; with
// one, every received byte is written to it as it arrives (a short write fails the request). The
// callback runs exactly once, from the event loop of the creating thread, unless the transfer is
// destroyed first: destroying a running transfer aborts it silently. The owner keeps the finished
// transfer until it starts another one or goes away.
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
  void onReadyRead();
  void onFinished();
  void fail(const QString& error);

  QPointer<QNetworkReply> reply_;
  QIODevice* sink_;
  HttpOptions options_;
  Done done_;
  HttpResult result_;
  QString failure_;
  QTimer* totalTimer_ = nullptr;
};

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
