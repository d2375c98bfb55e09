// The diagnostic log: its name, its first block, the system's sections from a fake system tree,
// and the menu action's save, cancel and failure.
#include "app_fixture.h"

#include "app/diagnostic_log.h"
#include "app/main_window.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace app_test {
namespace {

// The name is the local year, month, day, hour, minute and second, zero-padded, then
// "_DiagnosticLog.vexadlog". For example, 2021-01-01 09:05:00 gives 20210101090500.
TEST(DiagnosticLogName, CalendarYearMonthDayAndTime) {
  struct Case {
    QDate date;
    QTime time;
    const char* name;
  };
  const Case cases[] = {
      {{2024, 3, 5}, {14, 7, 9}, "20240305140709_DiagnosticLog.vexadlog"},
      // Days whose week belongs to the next or the previous year keep their own year.
      {{2024, 12, 30}, {0, 0, 0}, "20241230000000_DiagnosticLog.vexadlog"},
      {{2024, 12, 31}, {23, 59, 59}, "20241231235959_DiagnosticLog.vexadlog"},
      {{2021, 1, 1}, {9, 5, 0}, "20210101090500_DiagnosticLog.vexadlog"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::diagnosticLogFileName(QDateTime(c.date, c.time)), QLatin1String(c.name));
  }
}

TEST(DiagnosticLogHeader, OneModuleAndTwoModuleUnits) {
  device_data::ORVABluetoothDeviceData none;
  // An empty record with a status that is not recognized and has both ids 0 prints the flag as 0
  // and each id as 0000. The single version prints as 0.0, the address and name stay empty after
  // their colons, and the block ends with the bare System Version heading.
  EXPECT_EQ(app::diagnosticLogHeader({QStringLiteral("Ready for WELCOME"), false, 0, 0}, none),
            QByteArray("[Manager Information]\nStatus: Ready for WELCOME\nVersion: 1.1\n"
                       "[Device Information]\nRecognized: 0\nTarget Device: 0000\n"
                       "USB Status: 0000\nRecognized Device: 0000\nBD Address: \nDevice Name: \n"
                       "Device Version: 0.0\nSecondary Version Type: 0\nSecondary Version: 0\n\n"
                       "[System Version]\n"));

  device_data::ORVABluetoothDeviceData unit;
  unit.setDeviceRecognized(0x4210);
  unit.setBdAddress("00:01:ec:12:34:56");
  // The name is written as UTF-8, so Ü appears as the bytes C3 9C in the expected header.
  unit.setDeviceName("Unit Ü");
  unit.setDeviceVersionMajor01(2);
  unit.setDeviceVersionMinor01(3);
  unit.setDeviceSecondaryVersionType01(1);
  unit.setDeviceSecondaryVersion01(4);
  unit.setDeviceVersionMajor02(5);
  unit.setDeviceVersionMinor02(6);
  unit.setDeviceSecondaryVersionType02(2);
  unit.setDeviceSecondaryVersion02(7);
  unit.setDeviceVersionMajor(9);  // not shown for a two-module unit
  // A true flag prints 1, and each id prints as four uppercase hex digits, so 0x8a10 becomes 8A10.
  // The Recognized Device line comes from the record, and this unit gets the 01 and 02 version
  // lines in place of a single Device Version.
  EXPECT_EQ(app::diagnosticLogHeader({QStringLiteral("Done"), true, 0x4210, 0x8a10}, unit),
            QByteArray("[Manager Information]\nStatus: Done\nVersion: 1.1\n"
                       "[Device Information]\nRecognized: 1\nTarget Device: 4210\n"
                       "USB Status: 8A10\nRecognized Device: 4210\nBD Address: 00:01:ec:12:34:56\n"
                       "Device Name: Unit \xc3\x9c\n"
                       "Device Version 01: 2.3\nSecondary Version Type 01: 1\n"
                       "Secondary Version 01: 4\nDevice Version 02: 5.6\n"
                       "Secondary Version Type 02: 2\nSecondary Version 02: 7\n\n"
                       "[System Version]\n"));
}

// A small system tree: one Bluetooth controller on one USB device (with an interface), DMI,
// processor, memory, kernel and modules.
class FakeSystem {
 public:
  // The expected sections in the tests below depend on these exact file contents.
  FakeSystem() {
    write("etc/os-release", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"");
    write("proc/sys/kernel/ostype", "Linux\n");
    write("proc/sys/kernel/osrelease", "6.1.0-13-amd64\n");
    write("proc/sys/kernel/version", "#1 SMP PREEMPT_DYNAMIC Debian 6.1.55-1\n");
    write("sys/class/dmi/id/sys_vendor", "Maker\n");
    // The expected section shows "Laptop 14", with the double space reduced to one.
    write("sys/class/dmi/id/product_name", "Laptop  14\n");
    write("sys/class/dmi/id/bios_version", "1.02\n");
    // Two processor blocks with one model name give "Number of Processors: 2" and a single
    // Processor Name line.
    write("proc/cpuinfo",
          "processor\t: 0\nmodel name\t: Some CPU @ 2.00GHz\n\nprocessor\t: 1\n"
          "model name\t: Some CPU @ 2.00GHz\n");
    // Only MemTotal reaches the log; the MemFree line is left out.
    write("proc/meminfo", "MemTotal:       16318480 kB\nMemFree:         1000 kB\n");
    write("sys/bus/usb/devices/1-1/idVendor", "0fff\n");
    write("sys/bus/usb/devices/1-1/idProduct", "3110\n");
    write("sys/bus/usb/devices/1-1/product", "Headset\n");
    write("sys/bus/usb/devices/1-1/speed", "12\n");
    // The interface folder 1-1:1.0 is not listed under USB, where only 1-1 appears. It is reached
    // through the hci0 device link made below.
    write("sys/bus/usb/devices/1-1:1.0/bInterfaceClass", "e0\n");
    write("sys/class/bluetooth/hci0/rfkill3/name", "hci0\n");
    write("sys/class/bluetooth/hci0/rfkill3/soft", "0\n");
    write("sys/class/bluetooth/hci0/rfkill3/hard", "0\n");
    // The Bluetooth section names the link target by its folder name: "Device: 1-1:1.0".
    QFile::link(dir_.filePath(QStringLiteral("sys/bus/usb/devices/1-1:1.0")),
                dir_.filePath(QStringLiteral("sys/class/bluetooth/hci0/device")));
    // The modules file is copied as it stands under its own heading.
    write("proc/modules", "btusb 73728 0 - Live 0x0000000000000000\n");
  }

  QString root() const { return dir_.path(); }

  // Parent folders are made first. A failed open ends this call through ASSERT_TRUE and fails the
  // running test.
  void write(const char* name, const QByteArray& content) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

 private:
  QTemporaryDir dir_;
};

// The os-release text gains a closing newline. The three kernel files are joined by spaces into
// one Kernel line, with their newlines dropped. Each hardware, Bluetooth and USB value is indented
// under its heading.
TEST(DiagnosticLogSystem, SectionsFromTheSystemTree) {
  FakeSystem system;
  EXPECT_EQ(app::diagnosticLogSystemSections(system.root()),
            QByteArray("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n"
                       "Kernel: Linux 6.1.0-13-amd64 #1 SMP PREEMPT_DYNAMIC Debian 6.1.55-1\n"
                       "\n[System Profile - Hardware / Bluetooth / USB]\n"
                       "Hardware:\n"
                       "  System Vendor: Maker\n"
                       "  Product Name: Laptop 14\n"
                       "  BIOS Version: 1.02\n"
                       "  Processor Name: Some CPU @ 2.00GHz\n"
                       "  Number of Processors: 2\n"
                       "  Memory: 16318480 kB\n"
                       "Bluetooth:\n"
                       "  hci0:\n"
                       "    Device: 1-1:1.0\n"
                       "    rfkill3:\n"
                       "      Name: hci0\n"
                       "      Soft Blocked: 0\n"
                       "      Hard Blocked: 0\n"
                       "USB:\n"
                       "  1-1:\n"
                       "    Vendor ID: 0fff\n"
                       "    Product ID: 3110\n"
                       "    Product: Headset\n"
                       "    Speed (Mb/s): 12\n"
                       "\n[/proc/modules]\n"
                       "btusb 73728 0 - Live 0x0000000000000000\n"));
}

// With an empty root, each source becomes "(not available: /path)" with the path as the system
// would have it. DMI is reported once for its whole folder, and the section headings still appear.
TEST(DiagnosticLogSystem, EveryMissingSourceGetsItsLine) {
  QTemporaryDir empty;
  EXPECT_EQ(app::diagnosticLogSystemSections(empty.path()),
            QByteArray("(not available: /etc/os-release)\n"
                       "(not available: /proc/sys/kernel/ostype)\n"
                       "(not available: /proc/sys/kernel/osrelease)\n"
                       "(not available: /proc/sys/kernel/version)\n"
                       "\n[System Profile - Hardware / Bluetooth / USB]\n"
                       "Hardware:\n"
                       "  (not available: /sys/class/dmi/id)\n"
                       "  (not available: /proc/cpuinfo)\n"
                       "  (not available: /proc/meminfo)\n"
                       "Bluetooth:\n"
                       "  (not available: /sys/class/bluetooth)\n"
                       "USB:\n"
                       "  (not available: /sys/bus/usb/devices)\n"
                       "\n[/proc/modules]\n"
                       "(not available: /proc/modules)\n"));
}

class DiagnosticLog : public ShellTest {
 protected:
  // The controller's system root points at the fake tree before it starts, so the saved log's
  // system sections are known in advance.
  app::ZADIDivezidizAzerideAppController& start() {
    auto& controller =
        makeController([&](app::AppServices& services) { services.systemRoot = system_.root(); });
    controller.initializeObject();
    return controller;
  }

  FakeSystem system_;
  QTemporaryDir out_;
};

// The chooser is preset with the name taken from the fake clock, 2024-03-05 14:07:09. The action
// closes the open tab list. The file starts with the window's current status and ends with the
// fake tree's sections, and a successful save shows no box.
TEST_F(DiagnosticLog, SavesHeaderAndSystemSectionsWhereTheUserChose) {
  auto& controller = start();
  const QString path = out_.filePath(QStringLiteral("log.txt"));
  log_.saveChoice = path;
  controller.setListTabsOpened(true);
  controller.window().menuItemDiagnosticLog->trigger();
  EXPECT_FALSE(controller.listTabsOpened());
  EXPECT_EQ(log_.proposedSaveNames,
            std::vector<QString>{QStringLiteral("20240305140709_DiagnosticLog.vexadlog")});
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  EXPECT_TRUE(written.startsWith(
      "[Manager Information]\nStatus: " + controller.window().tfStatus->text().toUtf8() +
      "\nVersion: 1.1\n[Device Information]\nRecognized: 0\n"));
  EXPECT_TRUE(
      written.endsWith("[System Version]\n" + app::diagnosticLogSystemSections(system_.root())));
  EXPECT_TRUE(controller.messageBoxText().isEmpty());
}

TEST_F(DiagnosticLog, CancelBusyAndUnwritableTargets) {
  auto& controller = start();
  // Cancelled: nothing written, nothing said.
  log_.saveChoice.reset();
  controller.logStatus();
  EXPECT_EQ(log_.proposedSaveNames.size(), 1u);
  EXPECT_TRUE(controller.messageBoxText().isEmpty());

  // Refused while a worker runs: the chooser is not even opened.
  controller.setOnProcessing(true);
  controller.logStatus();
  // The count stays at 1 from the cancelled call above, so the chooser was not opened.
  EXPECT_EQ(log_.proposedSaveNames.size(), 1u);
  controller.setOnProcessing(false);

  // A folder that does not exist, and a folder in the file's place: the box names the path.
  const QString missing = out_.filePath(QStringLiteral("gone/log.txt"));
  const QString folder = out_.filePath(QStringLiteral("folder"));
  QDir().mkpath(folder);
  for (const QString& path : {missing, folder}) {
    log_.saveChoice = path;
    controller.logStatus();
    EXPECT_EQ(controller.messageBoxText(),
              QStringLiteral("The diagnostic log could not be saved as %1. Choose another folder "
                             "and try again.")
                  .arg(path));
    EXPECT_EQ(controller.messageBoxStatus(), 2);
    // The box is closed before the next path, so each pass checks only its own text.
    controller.closeMessageBox();
  }
  // Neither failed save leaves a file: the missing path is still absent and the folder is still a
  // directory.
  EXPECT_FALSE(QFileInfo::exists(missing));
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

}  // namespace
}  // namespace app_test
