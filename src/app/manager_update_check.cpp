/*
 * Checks the server once per run for a newer version of this application. start refuses a second
 * run, fills the controller's latest version with this application's own, and asks an HttpTransfer
 * for the Software list. The transfer's callback, or start itself when no list address can be
 * built, leads to finish. finish stores the listed release and its download address, clears the
 * processing state and tells the caller whether the result counts as newer.
 */
#include "app/manager_update_check.h"

#include "app/app_controller.h"
#include "app/server_access.h"

#include <edition.h>

namespace app {

ManagerUpdateCheck::ManagerUpdateCheck(ZADIDivezidizAzerideAppController& controller)
    : controller_(controller) {}

ManagerUpdateCheck::~ManagerUpdateCheck() = default;

bool ManagerUpdateCheck::start(Finished finished) {
  controller_.setOnProcessing(true);
  controller_.setControls();
  if (ran_) {
    controller_.setOnProcessing(false);
    controller_.setControls();
    return false;
  }
  ran_ = true;
  running_ = true;
  finished_ = std::move(finished);
  // These values stay if the list is unreadable, names no release for this edition, or its file
  // has no server address.
  controller_.setManagerLatestVersionMajor(ZADIDivezidizAzerideAppController::kManagerVersionMajor);
  controller_.setManagerLatestVersionMinor(ZADIDivezidizAzerideAppController::kManagerVersionMinor);
  controller_.setManagerLatestVersionSecondary(
      ZADIDivezidizAzerideAppController::kManagerVersionSecondary);

  const ServerSettings& server = controller_.services().server;
  const std::optional<QUrl> url =
      serverFileUrl(server.base, QString::fromLatin1(kSoftwareListName));
  // Here finish, and so the caller's callback, runs before start returns.
  if (!url) {
    finish(HttpResult{});
    return true;
  }
  // The transfer is kept in transfer_ while it runs, and its callback captures this.
  transfer_ = std::make_unique<HttpTransfer>(
      controller_.networkAccess(), *url, serverListOptions(server.managerUpdateCheckTimeout),
      nullptr, [this](const HttpResult& result) { finish(result); });
  return true;
}

void ManagerUpdateCheck::finish(const HttpResult& result) {
  if (result.ok) {
    const std::optional<ManagerRelease> release =
        readSoftwareList(result.body, QString::fromUtf8(edition::kSoftwareKey));
    // Only a download on the server itself is offered.
    const std::optional<QUrl> download =
        release ? serverFileUrl(controller_.services().server.base, release->fileName)
                : std::nullopt;
    // The version and the address are written together or not at all.
    if (download) {
      controller_.setManagerLatestVersionMajor(release->major);
      controller_.setManagerLatestVersionMinor(release->minor);
      controller_.setManagerLatestVersionSecondary(release->secondary);
      controller_.setUrlManagerUpdate(*download);
    }
  }
  // This is read after the listed release has been stored, so the caller sees the comparison
  // against the values just written.
  const bool newer = controller_.haveNewManagerUpdate();
  running_ = false;
  controller_.setOnProcessing(false);
  controller_.setControls();
  if (finished_) {
    const Finished finished = std::move(finished_);
    finished(newer);
  }
}

}  // namespace app
