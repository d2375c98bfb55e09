#include "app/app_services.h"

#include "device_data/camera_card.h"
#include "device_link/usb_library.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QSysInfo>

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
  return services;
}

}  // namespace app
