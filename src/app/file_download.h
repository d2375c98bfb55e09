// A download of one file from the server into a local file. The bytes land in a temporary file
// beside the target as they arrive, which is renamed over the target only when the whole body has
// arrived: as many bytes as its Content-Length said or, for an answer without one, a file that
// passes the receiver's own check; on any failure or when the download is destroyed, the temporary
// file is removed and a file already at the target stays as it was. The server's bounds apply:
// the idle time, the minimum rate, the largest file, and the redirects HttpTransfer follows.
#pragma once

#include "app/server_settings.h"

#include <QObject>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace app {

class HttpTransfer;
struct HttpResult;

class FileDownload : public QObject {
  Q_OBJECT

 public:
  enum class Outcome {
    kRunning,           // started; the callback tells the end
    kCannotConnect,     // the name gives no address below the server base: nothing was asked
    kCannotCreateFile,  // the temporary file beside the target cannot be made
    kComplete,          // the target holds exactly the served body (or one that passed the check)
    kFailed,            // no complete 2xx answer, or the file could not be written
    kCancelled,         // stopped by cancel()
  };
  // Told once, from the event loop or from cancel(), how a started download ended (kComplete,
  // kFailed or kCancelled).
  using Done = std::function<void(Outcome outcome, const QString& error)>;
  // Whether the received file at `path` (the temporary file, to be read only) is whole: the check
  // its user will run on it. Asked only of a 2xx body without a Content-Length, before it may
  // replace the target.
  using WholeFileCheck = std::function<bool(const QString& path)>;

  // Starts downloading the server file `name` (below `server.base`) into `targetPath`. When it
  // cannot start, outcome() says why at once and `done` is never called. Without `check`, an
  // answer without a Content-Length fails.
  FileDownload(QNetworkAccessManager& manager, const ServerSettings& server, const QString& name,
               const QString& targetPath, Done done, WholeFileCheck check = {});
  // A running download is aborted; its temporary file goes, the target stays as it was.
  ~FileDownload() override;
  FileDownload(const FileDownload&) = delete;
  FileDownload& operator=(const FileDownload&) = delete;

  Outcome outcome() const { return outcome_; }
  // Stops a running download: its temporary file goes, the target stays as it was, and `done` is
  // told kCancelled. Nothing happens once the download has ended.
  void cancel();

 private:
  void finish(const HttpResult& result);
  // Runs the check on the received bytes.
  bool passesCheck();

  QSaveFile file_;
  std::unique_ptr<HttpTransfer> transfer_;
  Done done_;
  WholeFileCheck check_;
  Outcome outcome_ = Outcome::kRunning;
};

}  // namespace app
