// The application's end: archives the main controller into the archive folder, ends the USB
// library and, when a relaunch was asked for, starts a fresh instance once this one has ended.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace app {

class MainWindow;
class ZADIDivezidizAzerideAppController;

// The program that runs the relaunch script.
inline constexpr const char* kRelaunchShell = "/bin/sh";

// Arguments of the relaunch shell: "-c", the script, "" as the script's name, this process's id
// ($1) and the executable's path ($2, one argument whatever it holds). The script waits until the
// process has ended (gone or a zombie), then replaces itself with the executable.
QStringList relaunchArguments(qint64 processId, const QString& executable);

class ZADIDivezidizAzerideAppDelegate : public QObject {
  Q_OBJECT

 public:
  explicit ZADIDivezidizAzerideAppDelegate(ZADIDivezidizAzerideAppController& controller);

  ZADIDivezidizAzerideAppController& appController() const { return controller_; }
  MainWindow& window() const;

  // The shutdown sequence; connected to the application's end.
  void applicationWillTerminate();

 private:
  ZADIDivezidizAzerideAppController& controller_;
};

}  // namespace app
