/*
 * Builds the production AppServices by binding each hook to the real Qt, USB-library or C runtime
 * call. startWorkerThread runs a body through the replaceable thread hook. If the system refuses a
 * thread, it returns false instead of letting the exception escape.
 */
#include "app/app_services.h"

#include "device_data/camera_card.h"
#include "device_data/debug_log.h"
#include "device_link/usb_library.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QSysInfo>

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace app {

AppServices AppServices::system() {
  AppServices services;
  services.startUsbLibrary = [] { device_link::usbLibraryStart(); };
  services.endUsbLibrary = [] { device_link::usbLibraryStop(); };
  services.startDetached = [](const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
  };
  services.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  services.systemVersionString = [] { return QSysInfo::prettyProductName(); };
  services.cameraCardPath = [](int model) { return device_data::getMalvoranDiskPath(model); };
  services.quit = [] { QCoreApplication::quit(); };
  // fflush(nullptr) flushes every C stdio stream. It is needed because _Exit, unlike exit, runs no
  // atexit handlers, no static destructors and no stream flushes.
  services.exitNow = [](int status) {
    std::fflush(nullptr);
    std::_Exit(status);
  };
  services.chooseSaveFile = [](QWidget* parent,
                               const QString& proposedName) -> std::optional<QString> {
    // The dialog is modal to the parent window, opens in the home folder and allows names that do
    // not exist yet.
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setDirectory(QDir::homePath());
    dialog.selectFile(proposedName);
    // Returns nothing when the dialog is cancelled or gives no file. Otherwise it returns the
    // first selected path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
  };
  services.now = [] { return QDateTime::currentDateTime(); };
  services.server = ServerSettings::edition();
  return services;
}

bool startWorkerThread(const AppServices& services, std::thread& worker,
                       std::function<void()> body) {
  try {
    // An empty startThread falls back to std::thread. Either one may throw std::system_error,
    // caught below, and then worker keeps its previous value.
    worker =
        services.startThread ? services.startThread(std::move(body)) : std::thread(std::move(body));
    return true;
  } catch (const std::system_error&) {
    device_data::debugLog("a worker thread could not be started");
    return false;
  }
}

}  // namespace app
