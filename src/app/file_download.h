// A download of one file from the server into a local file. The bytes land in a temporary file
// beside the target, which is renamed over the target only when the whole body has arrived; on any
// failure the temporary file is removed and a file already at the target stays as it was.
#pragma once

#include <QObject>
#include <QSaveFile>
#include <QString>

#include <chrono>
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
    kComplete,          // the target holds exactly the served body
    kFailed,            // no complete 2xx answer, or the file could not be written
  };
  // Told once, from the event loop, how a started download ended (kComplete or kFailed).
  using Done = std::function<void(Outcome outcome, const QString& error)>;

  // Starts downloading the server file `name` (below `serverBase`) into `targetPath`. When it
  // cannot start, outcome() says why at once and `done` is never called.
  FileDownload(QNetworkAccessManager& manager, const QString& serverBase, const QString& name,
               const QString& targetPath, std::chrono::milliseconds idleTimeout, Done done);
  // A running download is aborted; its temporary file goes, the target stays as it was.
  ~FileDownload() override;
  FileDownload(const FileDownload&) = delete;
  FileDownload& operator=(const FileDownload&) = delete;

  Outcome outcome() const { return outcome_; }

 private:
  void finish(const HttpResult& result);

  QSaveFile file_;
  std::unique_ptr<HttpTransfer> transfer_;
  Done done_;
  Outcome outcome_ = Outcome::kRunning;
};

}  // namespace app
