#include "app/file_download.h"

#include "app/server_access.h"

namespace app {

FileDownload::FileDownload(QNetworkAccessManager& manager, const QString& serverBase,
                           const QString& name, const QString& targetPath,
                           std::chrono::milliseconds idleTimeout, Done done)
    : file_(targetPath), done_(std::move(done)) {
  const std::optional<QUrl> url = serverFileUrl(serverBase, name);
  if (!url) {
    outcome_ = Outcome::kCannotConnect;
    return;
  }
  if (!file_.open(QIODevice::WriteOnly)) {
    outcome_ = Outcome::kCannotCreateFile;
    return;
  }
  HttpOptions options;
  options.idleTimeout = idleTimeout;
  transfer_ = std::make_unique<HttpTransfer>(manager, *url, options, &file_,
                                             [this](const HttpResult& result) { finish(result); });
}

FileDownload::~FileDownload() {
  transfer_.reset();
  if (file_.isOpen()) {
    file_.cancelWriting();
  }
}

void FileDownload::finish(const HttpResult& result) {
  QString error = result.error;
  if (result.ok && file_.commit()) {
    outcome_ = Outcome::kComplete;
  } else {
    if (result.ok) {
      error = file_.errorString();
    }
    file_.cancelWriting();
    outcome_ = Outcome::kFailed;
  }
  if (done_) {
    const Done done = std::move(done_);
    done(outcome_, error);
  }
}

}  // namespace app
