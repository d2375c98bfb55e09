/*
 * Runs one server download into a QSaveFile. The constructor resolves the URL and opens the
 * temporary file, then passes it to an HttpTransfer whose completion calls finish. finish, cancel
 * and the destructor each end the transfer and then commit or discard the file. done_ is moved
 * into a local before it is called, so it is told once.
 */
#include "app/file_download.h"

#include "app/server_access.h"

namespace app {

namespace {

// Drops what was written: the temporary file goes at once, the target stays as it was.
void discard(QSaveFile& file) {
  file.cancelWriting();
  file.commit();  // refuses after cancelWriting, and removes the temporary file
}

}  // namespace

FileDownload::FileDownload(QNetworkAccessManager& manager, const ServerSettings& server,
                           const QString& name, const QString& targetPath, Done done,
                           WholeFileCheck check)
    : file_(targetPath), done_(std::move(done)), check_(std::move(check)) {
  // When the name gives no URL, the outcome is set and no transfer is created, so done_ is never
  // called.
  const std::optional<QUrl> url = serverFileUrl(server.base, name);
  if (!url) {
    outcome_ = Outcome::kCannotConnect;
    return;
  }
  if (!file_.open(QIODevice::WriteOnly)) {
    outcome_ = Outcome::kCannotCreateFile;
    return;
  }
  HttpOptions options;
  options.idleTimeout = server.downloadIdleTimeout;
  options.rateWindow = server.downloadRateWindow;
  options.minimumBytes = server.downloadMinimumBytes;
  options.maxBodyBytes = server.downloadMaxBytes;
  options.followRedirects = true;
  // Without a check, the transfer refuses a body lacking Content-Length. With a check, the body is
  // accepted and finish runs the check.
  options.unsized = check_ ? UnsizedBody::kCheckedByReceiver : UnsizedBody::kRefused;
  transfer_ = std::make_unique<HttpTransfer>(manager, *url, options, &file_,
                                             [this](const HttpResult& result) { finish(result); });
}

FileDownload::~FileDownload() {
  // The transfer goes before the file, so nothing writes into file_ afterwards. The unfinished
  // save is then cancelled.
  transfer_.reset();
  if (file_.isOpen()) {
    file_.cancelWriting();
  }
}

void FileDownload::cancel() {
  // Only a running download can be cancelled, and that also covers one that never started.
  if (outcome_ != Outcome::kRunning) {
    return;
  }
  transfer_.reset();
  discard(file_);
  outcome_ = Outcome::kCancelled;
  if (done_) {
    // The call runs from a local copy, so it still works if the callback destroys this object.
    const Done done = std::move(done_);
    done(outcome_, QStringLiteral("cancelled"));
  }
}

bool FileDownload::passesCheck() {
  // Buffered bytes must reach the file before the check opens it by path.
  if (!file_.flush()) {
    return false;
  }
  // The temporary file has no name of its own to give; its open descriptor names it.
  return check_(QStringLiteral("/proc/self/fd/%1").arg(file_.handle()));
}

void FileDownload::finish(const HttpResult& result) {
  QString error = result.error;
  bool whole = result.ok;
  // The check only runs on an otherwise successful body without Content-Length. A failing check
  // turns the result into a failure with its own message.
  if (whole && result.unsized && !passesCheck()) {
    whole = false;
    error = QStringLiteral("the file came without a Content-Length and fails its check");
  }
  if (whole && file_.commit()) {
    outcome_ = Outcome::kComplete;
  } else {
    if (whole) {
      // Only a failed commit replaces the message. A failed transfer keeps result.error.
      error = file_.errorString();
    }
    discard(file_);
    outcome_ = Outcome::kFailed;
  }
  if (done_) {
    const Done done = std::move(done_);
    done(outcome_, error);
  }
}

}  // namespace app
