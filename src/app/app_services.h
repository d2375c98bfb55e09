// What the shell needs of the system: the USB library at start and end, starting a detached
// process, opening a URL, the operating system's version string, the camera card search over the
// mounted volumes and quitting. Tests replace them.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>
#include <string>

namespace app {

struct AppServices {
  std::function<void()> startUsbLibrary;
  std::function<void()> endUsbLibrary;
  // Starts `program` with `arguments` as a process that outlives this one.
  std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
  std::function<bool(const QUrl& url)> openUrl;
  // The running system's human-readable version string.
  std::function<QString()> systemVersionString;
  // The mounted card of a camera model (path ending in "/"), or none.
  std::function<std::optional<std::string>(int model)> cameraCardPath;
  // Asks the application to terminate (its end then archives the state).
  std::function<void()> quit;

  // The real system.
  static AppServices system();
};

}  // namespace app
