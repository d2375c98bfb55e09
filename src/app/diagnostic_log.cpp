/*
 * Assembles the diagnostic log and saves it when the user asks. logStatus takes the status line
 * and recognition state, then formats the header from the device data under dataMutex_. It then
 * appends the sections that SystemReader reads below services_.systemRoot and saves the whole log
 * through QSaveFile. SystemReader maps each absolute system path below that root and bounds every
 * read. Each section helper appends to a QByteArray, and a source that cannot be read becomes a
 * single not-available line.
 */
#include "app/diagnostic_log.h"

#include "app/app_controller.h"
#include "app/main_window.h"
#include "app/qt_text.h"

#include "device_data/device_data.h"
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/manager_texts.h"

#include <edition.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace app {

namespace {

// The eleven placeholders take, in order, the eleven values listed in diagnosticLogHeader. The
// last %@ receives the version block, whose trailing blank line comes before the [System Version]
// heading.
constexpr const char* kHeaderFormat =
    "[Manager Information]\nStatus: %@\nVersion: %d.%d%@\n[Device Information]\nRecognized: "
    "%d\nTarget Device: %04X\nUSB Status: %04X\nRecognized Device: %04X\nBD Address: %@\nDevice "
    "Name: %@\n%@[System Version]\n";
// The eight values come from the first module's getters, then the second's.
constexpr const char* kTwoModuleVersions =
    "Device Version 01: %d.%d\nSecondary Version Type 01: %d\nSecondary Version 01: %d\nDevice "
    "Version 02: %d.%d\nSecondary Version Type 02: %d\nSecondary Version 02: %d\n\n";
constexpr const char* kOneModuleVersions =
    "Device Version: %d.%d\nSecondary Version Type: %d\nSecondary Version: %d\n\n";
constexpr const char* kProfileHeading = "\n[System Profile - Hardware / Bluetooth / USB]\n";
constexpr const char* kModulesHeading = "\n[/proc/modules]\n";

// Units whose firmware has two modules, each with its own version.
constexpr int kTwoModuleModels[] = {0x2030, 0x4210, 0x4310, 0x4330, 0x4410,
                                    0x4430, 0x4510, 0x4530, 0x4610};

// Message box of a log that was not written: a notice that only closes.
constexpr int kNoticeBoxSize = 1;
constexpr int kCodeCloseOnly = 2;

// The most read of one system file (a /proc file has no size to go by).
constexpr qint64 kMaxSourceBytes = 1024 * 1024;

// The system's sources, as absolute paths on the system.
constexpr const char* kOsRelease = "/etc/os-release";
constexpr const char* kKernelType = "/proc/sys/kernel/ostype";
constexpr const char* kKernelRelease = "/proc/sys/kernel/osrelease";
constexpr const char* kKernelVersion = "/proc/sys/kernel/version";
constexpr const char* kDmiFolder = "/sys/class/dmi/id";
constexpr const char* kCpuInfo = "/proc/cpuinfo";
constexpr const char* kMemInfo = "/proc/meminfo";
constexpr const char* kBluetoothFolder = "/sys/class/bluetooth";
constexpr const char* kUsbFolder = "/sys/bus/usb/devices";
constexpr const char* kModules = "/proc/modules";

// A file attribute shown under a label.
struct Attribute {
  const char* file;
  const char* label;
};

constexpr Attribute kDmiAttributes[] = {
    {"sys_vendor", "System Vendor"},        {"product_name", "Product Name"},
    {"product_version", "Product Version"}, {"board_vendor", "Board Vendor"},
    {"board_name", "Board Name"},           {"bios_vendor", "BIOS Vendor"},
    {"bios_version", "BIOS Version"},       {"bios_date", "BIOS Date"},
};
constexpr Attribute kBluetoothAttributes[] = {
    {"address", "Address"},
    {"name", "Name"},
    {"type", "Type"},
    {"bus", "Bus"},
};
constexpr Attribute kRfkillAttributes[] = {
    {"name", "Name"},
    {"soft", "Soft Blocked"},
    {"hard", "Hard Blocked"},
};
constexpr Attribute kUsbAttributes[] = {
    {"idVendor", "Vendor ID"},        {"idProduct", "Product ID"}, {"bcdDevice", "Version"},
    {"manufacturer", "Manufacturer"}, {"product", "Product"},      {"serial", "Serial Number"},
    {"bDeviceClass", "Class"},        {"busnum", "Bus"},           {"devnum", "Device"},
    {"speed", "Speed (Mb/s)"},
};

// Maps absolute system paths onto the tree below root_. The same code therefore reads the live
// system with root "/" or a prepared tree anywhere else.
class SystemReader {
 public:
  explicit SystemReader(const QString& root) : root_(root) {}

  // mid(1) drops the leading '/', so filePath joins the path below the root instead of treating it
  // as absolute. For example, root /tmp/t and /proc/meminfo give /tmp/t/proc/meminfo.
  QString path(const QString& systemPath) const { return QDir(root_).filePath(systemPath.mid(1)); }

  std::optional<QByteArray> read(const QString& systemPath) const {
    QFile file(path(systemPath));
    if (!file.open(QIODevice::ReadOnly)) {
      return std::nullopt;
    }
    // Content past the bound is cut off without any marker.
    return file.read(kMaxSourceBytes);
  }

  // A one-line value of a small attribute file, white space simplified.
  std::optional<QString> value(const QString& systemPath) const {
    const std::optional<QByteArray> bytes = read(systemPath);
    if (!bytes) {
      return std::nullopt;
    }
    // simplified() trims and collapses white space, so a sysfs value such as "1\n" becomes "1".
    return QString::fromUtf8(*bytes).simplified();
  }

  bool isFolder(const QString& systemPath) const { return QFileInfo(path(systemPath)).isDir(); }

  QStringList entries(const QString& systemPath) const {
    // QDir::System also lists special files and broken symbolic links. Entries are sorted by name,
    // so the log order is stable.
    return QDir(path(systemPath))
        .entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
  }

 private:
  QString root_;
};

QByteArray notAvailable(const QString& source) {
  return "(not available: " + source.toUtf8() + ")\n";
}

void appendAttributes(QByteArray& out, const SystemReader& system, const QString& folder,
                      std::span<const Attribute> attributes, const char* indent) {
  // An attribute whose file is missing or unreadable is skipped without a line, unlike a missing
  // section source.
  for (const Attribute& attribute : attributes) {
    const auto value = system.value(folder + QLatin1Char('/') + QLatin1String(attribute.file));
    if (value) {
      out += QByteArray(indent) + attribute.label + ": " + value->toUtf8() + "\n";
    }
  }
}

QByteArray systemVersion(const SystemReader& system) {
  QByteArray out;
  const auto osRelease = system.read(QLatin1String(kOsRelease));
  if (osRelease) {
    out += *osRelease;
    // Makes sure the kernel line starts on a new line. An empty os-release adds nothing, not even
    // a newline.
    if (!out.isEmpty() && !out.endsWith('\n')) {
      out += '\n';
    }
  } else {
    out += notAvailable(QLatin1String(kOsRelease));
  }
  QStringList kernel;
  // Each kernel file that cannot be read gets its own not-available line, and the readable ones
  // still join into one line. For example, Linux, 6.1.0 and #1 SMP give "Kernel: Linux 6.1.0 #1
  // SMP".
  for (const char* source : {kKernelType, kKernelRelease, kKernelVersion}) {
    const auto value = system.value(QLatin1String(source));
    if (!value) {
      out += notAvailable(QLatin1String(source));
      continue;
    }
    kernel << *value;
  }
  // When all three kernel files are missing, no Kernel line is written.
  if (!kernel.isEmpty()) {
    out += "Kernel: " + kernel.join(QLatin1Char(' ')).toUtf8() + "\n";
  }
  return out;
}

QByteArray hardware(const SystemReader& system) {
  QByteArray out = "Hardware:\n";
  if (system.isFolder(QLatin1String(kDmiFolder))) {
    appendAttributes(out, system, QLatin1String(kDmiFolder), kDmiAttributes, "  ");
  } else {
    out += "  " + notAvailable(QLatin1String(kDmiFolder));
  }

  if (const auto cpuInfo = system.read(QLatin1String(kCpuInfo))) {
    QString model;
    int processors = 0;
    // Counts every line whose key is "processor". The model is the first value found under any of
    // the three accepted keys.
    for (const QByteArray& line : cpuInfo->split('\n')) {
      const qsizetype colon = line.indexOf(':');
      const QByteArray key = line.left(colon).trimmed();
      if (key == "processor") {
        ++processors;
      } else if (model.isEmpty() && colon > 0 &&
                 (key == "model name" || key == "Hardware" || key == "cpu model")) {
        model = QString::fromUtf8(line.mid(colon + 1)).simplified();
      }
    }
    // When no model key appeared, the name is printed empty. The count is 0 when no processor key
    // was seen.
    out += "  Processor Name: " + model.toUtf8() + "\n";
    out += "  Number of Processors: " + QByteArray::number(processors) + "\n";
  } else {
    out += "  " + notAvailable(QLatin1String(kCpuInfo));
  }

  if (const auto memInfo = system.read(QLatin1String(kMemInfo))) {
    for (const QByteArray& line : memInfo->split('\n')) {
      // mid(9) skips the nine characters of "MemTotal:", so "MemTotal:   16384256 kB" gives
      // "16384256 kB".
      if (line.startsWith("MemTotal:")) {
        out += "  Memory: " + line.mid(9).simplified() + "\n";
      }
    }
  } else {
    out += "  " + notAvailable(QLatin1String(kMemInfo));
  }
  return out;
}

// A section that describes each entry of a system folder (entries that `describe` passes over
// are left out).
QByteArray folderSection(const SystemReader& system, const char* title, const char* folderPath,
                         const char* none,
                         const std::function<bool(QByteArray& out, const QString& entry,
                                                  const QString& name)>& describe) {
  QByteArray out = QByteArray(title) + ":\n";
  const QString folder = QLatin1String(folderPath);
  // A missing folder gives the title plus one not-available line. The describe callback never
  // runs.
  if (!system.isFolder(folder)) {
    return out + "  " + notAvailable(folder);
  }
  bool any = false;
  for (const QString& name : system.entries(folder)) {
    // Each entry's heading is built first and kept only when describe returns true, so rejected
    // entries leave nothing behind.
    QByteArray block = "  " + name.toUtf8() + ":\n";
    if (describe(block, folder + QLatin1Char('/') + name, name)) {
      out += block;
      any = true;
    }
  }
  // An empty folder, or one whose entries were all rejected, gets the single `none` line.
  if (!any) {
    out += QByteArray("  ") + none + "\n";
  }
  return out;
}

QByteArray bluetooth(const SystemReader& system) {
  return folderSection(
      system, "Bluetooth", kBluetoothFolder, "No controllers",
      [&](QByteArray& out, const QString& controller, const QString&) {
        appendAttributes(out, system, controller, kBluetoothAttributes, "    ");
        // Only the file name of the device link's target is reported, not its full path.
        const QFileInfo device(system.path(controller + QStringLiteral("/device")));
        if (device.isSymLink()) {
          out += "    Device: " + QFileInfo(device.symLinkTarget()).fileName().toUtf8() + "\n";
        }
        for (const QString& entry : system.entries(controller)) {
          // Each rfkill entry below a controller gets its own deeper block with its name and block
          // states.
          if (entry.startsWith(QLatin1String("rfkill"))) {
            out += "    " + entry.toUtf8() + ":\n";
            appendAttributes(out, system, controller + QLatin1Char('/') + entry, kRfkillAttributes,
                             "      ");
          }
        }
        return true;
      });
}

QByteArray usb(const SystemReader& system) {
  return folderSection(system, "USB", kUsbFolder, "No devices",
                       [&](QByteArray& out, const QString& device, const QString& name) {
                         // Names with a colon are the interfaces of a device.
                         if (name.contains(QLatin1Char(':'))) {
                           return false;
                         }
                         // Every device entry is kept, and attributes it lacks are left out.
                         appendAttributes(out, system, device, kUsbAttributes, "    ");
                         return true;
                       });
}

}  // namespace

QString diagnosticLogFileName(const QDateTime& now) {
  // The calendar year ("yyyy"): the last days of December belong to their own year.
  return now.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("_DiagnosticLog.") +
         QString::fromUtf8(edition::kDiagnosticLogExtension);
}

QByteArray diagnosticLogHeader(const DiagnosticLogState& state,
                               const device_data::ORVABluetoothDeviceData& data) {
  // The recognized model picks the version layout. A listed model gets both module blocks, and any
  // other value, 0 included, gets the single block.
  const int model = data.deviceRecognized();
  const bool twoModules = std::find(std::begin(kTwoModuleModels), std::end(kTwoModuleModels),
                                    model) != std::end(kTwoModuleModels);
  const std::string versions =
      twoModules
          ? ui_text::formatText(
                kTwoModuleVersions,
                {data.deviceVersionMajor01(), data.deviceVersionMinor01(),
                 data.deviceSecondaryVersionType01(), data.deviceSecondaryVersion01(),
                 data.deviceVersionMajor02(), data.deviceVersionMinor02(),
                 data.deviceSecondaryVersionType02(), data.deviceSecondaryVersion02()})
          : ui_text::formatText(kOneModuleVersions,
                                {data.deviceVersionMajor(), data.deviceVersionMinor(),
                                 data.deviceSecondaryVersionType(), data.deviceSecondaryVersion()});
  // The empty string fills the %@ after the minor version, and recognized goes in as 1 or 0. A
  // missing address or name prints as empty text.
  const std::string header = ui_text::formatText(
      kHeaderFormat,
      {state.status.toStdString(), ZADIDivezidizAzerideAppController::kManagerVersionMajor,
       ZADIDivezidizAzerideAppController::kManagerVersionMinor, "", state.recognized ? 1 : 0,
       state.deviceTarget, state.usbStatus, model, data.bdAddress().value_or(std::string()),
       data.deviceName().value_or(std::string()), versions});
  return QByteArray::fromStdString(header);
}

// The order is fixed: system version, profile heading, hardware, Bluetooth, USB, then the modules
// heading and the raw /proc/modules.
QByteArray diagnosticLogSystemSections(const QString& root) {
  const SystemReader system(root);
  QByteArray out = systemVersion(system);
  out += kProfileHeading;
  out += hardware(system);
  out += bluetooth(system);
  out += usb(system);
  out += kModulesHeading;
  if (const auto modules = system.read(QLatin1String(kModules))) {
    out += *modules;
  } else {
    out += notAvailable(QLatin1String(kModules));
  }
  return out;
}

void ZADIDivezidizAzerideAppController::logStatus() {
  // Returns at once when beginMainAction refuses or no save chooser is set.
  if (!beginMainAction() || !services_.chooseSaveFile) {
    return;
  }
  // Falls back to the real clock when no clock hook is set.
  const QDateTime now = services_.now ? services_.now() : QDateTime::currentDateTime();
  const std::optional<QString> path =
      services_.chooseSaveFile(window_.get(), diagnosticLogFileName(now));
  // A cancelled chooser ends the action without any message.
  if (!path) {
    return;
  }
  const DiagnosticLogState state{window_->tfStatus->text(), recognized(), deviceTarget(),
                                 usbStatus()};
  QByteArray log;
  {
    // Only the header reads data_, so only it runs under dataMutex_. The slower file reads happen
    // after the lock is released.
    std::lock_guard lock(dataMutex_);
    log = diagnosticLogHeader(state, *data_);
  }
  log += diagnosticLogSystemSections(services_.systemRoot);

  // Written beside the chosen name and renamed over it when complete.
  QSaveFile file(*path);
  // A failed open or a short write stops before commit. The QSaveFile destructor then drops the
  // temporary file, and any file already at the path stays untouched.
  if (file.open(QIODevice::WriteOnly) && file.write(log) == log.size() && file.commit()) {
    return;
  }
  const int language = languageManager();
  // Any failure shows one notice, in the user's language, naming the chosen path and offering only
  // OK.
  openMessageBoxWithMessage(
      toQString(ui_text::formatText(ui_text::stringMessageDiagnosticLogNotSaved(language),
                                    {path->toStdString()})),
      true, QString(), toQString(ui_text::vexa_string_ok_in(language)), kNoticeBoxSize,
      kCodeCloseOnly);
}

}  // namespace app
