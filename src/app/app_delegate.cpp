/*
 * Carries out the application's end and its quit on a signal for the main controller. It reaches
 * the system only through the controller's AppServices hooks, and each hook is skipped when empty.
 * applicationWillTerminate writes the configuration archive, ends the USB library and may hand the
 * relaunch script to a detached shell. quitOnSignal records the signal and starts pollSignalQuit,
 * which keeps rescheduling itself on a single-shot timer. It stops once the controller is no
 * longer processing, or once the wait is used up; in that case it writes the archive and exits at
 * once.
 */
#include "app/app_delegate.h"

#include "app/app_controller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QTimer>

namespace app {

namespace {

// The sed removes everything up to the last ") " of /proc/PID/stat, so a command name holding
// spaces or parentheses cannot shift the fields. ${s%% *} then keeps the first remaining word,
// which is the process state. The loop ends once the stat file is unreadable or the state is Z.
constexpr const char* kRelaunchScript =
    "while s=$(sed 's/.*) //' \"/proc/$1/stat\" 2>/dev/null) && [ \"${s%% *}\" != Z ]; do\n"
    "  sleep 0.1\n"
    "done\n"
    "exec \"$2\"";

}  // namespace

// The empty string becomes $0 inside sh -c, so the pid and the executable land in $1 and $2. For
// example, pid 4242 and /usr/bin/app give: sh -c <script> '' 4242 /usr/bin/app.
QStringList relaunchArguments(qint64 processId, const QString& executable) {
  return {QStringLiteral("-c"), QString::fromLatin1(kRelaunchScript), QString(),
          QString::number(processId), executable};
}

ZADIDivezidizAzerideAppDelegate::ZADIDivezidizAzerideAppDelegate(
    ZADIDivezidizAzerideAppController& controller)
    : controller_(controller) {}

MainWindow& ZADIDivezidizAzerideAppDelegate::window() const {
  return controller_.window();
}

// The archive is written first, while the controller's state is still whole. The relaunch is asked
// for last, and its script waits on this pid anyway.
void ZADIDivezidizAzerideAppDelegate::applicationWillTerminate() {
  writeConfigurationArchive();
  const AppServices& services = controller_.services();
  if (services.endUsbLibrary) {
    services.endUsbLibrary();
  }
  // Relaunches only when the controller asks for recovery and a process starter is set. The result
  // of startDetached is not checked.
  if (controller_.restartToRecover() && services.startDetached) {
    services.startDetached(QString::fromLatin1(kRelaunchShell),
                           relaunchArguments(QCoreApplication::applicationPid(),
                                             QCoreApplication::applicationFilePath()));
  }
}

void ZADIDivezidizAzerideAppDelegate::quitOnSignal(int signal) {
  // A second signal while a quit is pending is ignored, so the wait is not restarted.
  if (quitSignal_ != 0) {
    return;
  }
  quitSignal_ = signal;
  signalQuitWaited_ = std::chrono::milliseconds(0);
  if (controller_.onProcessing()) {
    qWarning().noquote()
        << "Signal" << signal << "received: quitting once the running operation"
        << "has ended (at most"
        << std::chrono::duration_cast<std::chrono::seconds>(signalQuitWait_).count() << "s)";
  }
  // The first poll runs synchronously, so with nothing processing the quit happens inside this
  // call.
  pollSignalQuit();
}

void ZADIDivezidizAzerideAppDelegate::pollSignalQuit() {
  if (!controller_.onProcessing()) {
    // quitSignal_ is cleared before quitting, so a later signal can start a fresh wait if this
    // quit does not end the process.
    quitSignal_ = 0;
    controller_.quitWithoutAsking();
    return;
  }
  // With the defaults, 600 rounds of 100 ms reach 60 000 ms. The archive is written here because
  // exitNow skips applicationWillTerminate.
  if (signalQuitWaited_ >= signalQuitWait_) {
    qWarning().noquote() << "The running operation has not ended; quitting without it";
    writeConfigurationArchive();
    if (controller_.services().exitNow) {
      // Uses the shell convention of 128 plus the signal number, so SIGTERM (15) gives 143.
      // Without exitNow, quitSignal_ stays set and later signals stay ignored.
      controller_.services().exitNow(128 + quitSignal_);
    }
    return;
  }
  // Waiting time is counted in poll intervals, not measured, so time the event loop spends
  // elsewhere is not included.
  signalQuitWaited_ += signalQuitPoll_;
  // The timer's context is this object, so a destroyed delegate never receives the pending poll.
  QTimer::singleShot(signalQuitPoll_, this, [this] { pollSignalQuit(); });
}

void ZADIDivezidizAzerideAppDelegate::writeConfigurationArchive() {
  const QString folder = ZADIDivezidizAzerideAppController::archiveFolderPath();
  if (!QDir().mkpath(folder)) {
    qWarning().noquote() << "Cannot create the archive folder" << folder;
  }
  const QString path = ZADIDivezidizAzerideAppController::configurationFilePath();
  // A file that could not be read (from a newer version, or damaged) still holds the user's
  // settings: it is kept under another name rather than written over.
  const device_data::ArchiveKeepResult kept = device_data::keepUnreadableArchive(
      path.toStdString(), ZADIDivezidizAzerideAppController::kArchiveClassName);
  if (!kept.keptAs.empty()) {
    qWarning().noquote() << "The configuration archive" << path << "could not be read ("
                         << QString::fromStdString(kept.readError) << "); it is kept as"
                         << QString::fromStdString(kept.keptAs.string());
  }
  // An unreadable file that could not be set aside is left as it is, never overwritten.
  if (!kept.mayWrite) {
    qWarning().noquote() << "The configuration archive" << path
                         << "could not be read and is left as it is, not written:"
                         << QString::fromStdString(kept.error);
  } else {
    const device_data::ArchiveWriteResult written =
        device_data::writeKeyedArchive(path.toStdString(), controller_.encodeWithCoder());
    if (!written.ok) {
      qWarning().noquote() << "Cannot write" << path << ":"
                           << QString::fromStdString(written.error);
    }
  }
}

}  // namespace app
