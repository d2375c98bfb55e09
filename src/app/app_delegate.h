// The application's end: archives the main controller into the archive folder, ends the USB
// library and, when a relaunch was asked for, starts a fresh instance once this one has ended.
// A quit asked by a signal (SIGINT, SIGTERM) waits for a running worker first.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

namespace app {

class MainWindow;
class ZADIDivezidizAzerideAppController;

// The program that runs the relaunch script.
inline constexpr const char* kRelaunchShell = "/bin/sh";

// Arguments of the relaunch shell: "-c", the script, "" as the script's name, this process's id
// ($1) and the executable's path ($2, one argument whatever it holds). The script waits until the
// process has ended (gone or a zombie), then replaces itself with the executable.
QStringList relaunchArguments(qint64 processId, const QString& executable);

// How long a quit asked by a signal waits for a running worker to publish its result, and how
// often it looks. A worker's longest single wait on a unit is 180 s; a signal usually means the
// session is ending, which does not wait that long.
inline constexpr std::chrono::milliseconds kSignalQuitWorkerWait{60'000};
inline constexpr std::chrono::milliseconds kSignalQuitPollInterval{100};

class ZADIDivezidizAzerideAppDelegate : public QObject {
  Q_OBJECT

 public:
  explicit ZADIDivezidizAzerideAppDelegate(ZADIDivezidizAzerideAppController& controller);

  ZADIDivezidizAzerideAppController& appController() const { return controller_; }
  MainWindow& window() const;

  // The shutdown sequence; connected to the application's end.
  void applicationWillTerminate();

  // A quit asked by SIGINT or SIGTERM: as Quit when no worker runs, but without asking about
  // unsaved settings (nobody is there to answer); otherwise once the worker has
  // published its result (onProcessing cleared), looked at every `poll`. When the worker is still
  // running after `wait`, the configuration archive is written and the process ends at once
  // with status 128 + signal (the unit's link is left to the system). Further signals meanwhile
  // change nothing.
  void quitOnSignal(int signal);
  void setSignalQuitTiming(std::chrono::milliseconds wait, std::chrono::milliseconds poll) {
    signalQuitWait_ = wait;
    signalQuitPoll_ = poll;
  }

 private:
  void writeConfigurationArchive();
  void pollSignalQuit();

  ZADIDivezidizAzerideAppController& controller_;
  std::chrono::milliseconds signalQuitWait_ = kSignalQuitWorkerWait;
  std::chrono::milliseconds signalQuitPoll_ = kSignalQuitPollInterval;
  int quitSignal_ = 0;  // the signal whose quit is pending, or 0
  std::chrono::milliseconds signalQuitWaited_{0};
};

}  // namespace app
