// The diagnostic log: a plain-text report for support with the application's status and version,
// what was recognized of the attached unit, and what the system says about the computer, its
// Bluetooth controllers, its USB devices and its kernel modules.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace device_data {
class ORVABluetoothDeviceData;
}

namespace app {

// The file name proposed for a log written at `now`: "yyyyMMddHHmmss_DiagnosticLog.<extension>".
QString diagnosticLogFileName(const QDateTime& now);

// What the log's first block reports.
struct DiagnosticLogState {
  QString status;  // the status line's text
  bool recognized = false;
  int deviceTarget = 0;
  int usbStatus = 0;
};

// The first block: application, unit and its firmware versions (one block per module for the
// units with two), ending with the heading of the system version.
QByteArray diagnosticLogHeader(const DiagnosticLogState& state,
                               const device_data::ORVABluetoothDeviceData& data);

// The system's part of the log, read from the files below `root` ("/" on the real system): the
// system version (/etc/os-release and the kernel's version), the hardware (DMI, processor, memory),
// the Bluetooth controllers, the USB devices and the loaded kernel modules. Files are read directly
// and each at most up to a bound, so nothing waits on another program; a source that is missing
// gives one "(not available: <source>)" line.
QByteArray diagnosticLogSystemSections(const QString& root);

}  // namespace app
