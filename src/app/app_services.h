// What the shell needs of the system: the USB library at start and end, starting a detached
// process, opening a URL, the operating system's version string, the camera card search over the
// mounted volumes, quitting, the maker's server, the save chooser, the clock and the folder the
// system's information is read from. Tests replace them.
#pragma once

#include "app/server_settings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>
#include <string>
#include <thread>

class QWidget;

namespace app {

struct AppServices {
  std::function<void()> startUsbLibrary;
  std::function<void()> endUsbLibrary;
  // Starts `program` with `arguments` as a process that outlives this one.
  std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
  std::function<bool(const QUrl& url)> openUrl;
  // The running system's name and version, as shown to a person (the diagnostic log).
  std::function<QString()> systemVersionString;
  // The mounted card of a camera model (path ending in "/"), or none.
  std::function<std::optional<std::string>(int model)> cameraCardPath;
  // Asks the application to terminate (its end then archives the state).
  std::function<void()> quit;
  // Ends the process at once with `status`: the application's end does not run.
  std::function<void(int status)> exitNow;
  // Asks the user where to save a file, as a sheet on `parent`, the name preset to `proposedName`;
  // nothing when the user cancels.
  std::function<std::optional<QString>(QWidget* parent, const QString& proposedName)>
      chooseSaveFile;
  // The local date and time.
  std::function<QDateTime()> now;
  // The folder below which the system's information files (/proc, /sys, /etc) are read.
  QString systemRoot = QStringLiteral("/");
  // The maker's server; an empty base asks nothing.
  ServerSettings server;
  // Starts a worker thread running `body`; throws std::system_error when the system refuses a
  // thread, as std::thread does. Left empty, std::thread itself.
  std::function<std::thread(std::function<void()> body)> startThread;

  // The real system.
  static AppServices system();
};

// Starts `body` on `worker` through `services`. False when no thread could be started: `body`
// never runs, so the caller publishes the worker's failure result itself.
bool startWorkerThread(const AppServices& services, std::thread& worker,
                       std::function<void()> body);

}  // namespace app
