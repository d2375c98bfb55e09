// What the update and restore pages need from outside besides the shell's services: the server
// lists, the update worker, the firmware file chooser and the pace of the page timer. Tests
// replace them.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QWidget;

namespace app {

class UpdateViewController;

struct UpdatePageServices {
  // Reads a server list ("Firmware" or "Revisions") on the list worker's thread: the body, or
  // nothing when no data came back. Empty: the list is read from the main controller's server.
  std::function<std::optional<QByteArray>(const QString& listName)> fetchList;
  // The update worker's body; the page runs it on a thread of its own and joins it.
  std::function<void(UpdateViewController& page)> updateWorker;
  // Browse: the chosen firmware file, nothing when cancelled.
  std::function<std::optional<QString>(QWidget* parent)> chooseFirmwareFile;
  // Interval of the page timer that watches the workers.
  std::chrono::milliseconds timerInterval{1000};
  // Runs in the timer's progress estimate between its reading of the fields it shares with the
  // update worker and its writing back of the estimate. Empty in the application; tests put a
  // worker's write there.
  std::function<void()> betweenProgressReadAndWrite;

  // The real system.
  static UpdatePageServices system();
};

}  // namespace app
