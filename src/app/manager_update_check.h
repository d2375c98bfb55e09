// The application-update check: once per run the server's Software list is read, and the newest
// version of this application that it names for this edition, with its download address, goes to
// the main controller.
#pragma once

#include "app/software_list.h"

#include <QObject>

#include <functional>
#include <memory>

namespace app {

class HttpTransfer;
struct HttpResult;
class ZADIDivezidizAzerideAppController;

class ManagerUpdateCheck : public QObject {
  Q_OBJECT

 public:
  // Told, once the check has ended, whether a newer version was found.
  using Finished = std::function<void(bool newer)>;

  explicit ManagerUpdateCheck(ZADIDivezidizAzerideAppController& controller);
  ~ManagerUpdateCheck() override;

  // Sets onProcessing and refreshes the controller's controls. When the check ran already in this
  // run, clears onProcessing again, refreshes and returns false. Otherwise starts it and returns
  // true: the controller's latest version becomes this application's own until the list says
  // otherwise, and at the end (an answer, a failure or the time-out) onProcessing is cleared, the
  // controls are refreshed and `finished` runs. Without a server the check ends at once.
  bool start(Finished finished);

  bool ran() const { return ran_; }
  bool running() const { return running_; }

 private:
  void finish(const HttpResult& result);

  ZADIDivezidizAzerideAppController& controller_;
  std::unique_ptr<HttpTransfer> transfer_;
  Finished finished_;
  bool ran_ = false;
  bool running_ = false;
};

}  // namespace app
