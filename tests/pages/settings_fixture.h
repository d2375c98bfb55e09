// Shared setup of the settings pages' tests: a started controller showing a settings page for a
// recognized unit, and readers of what the simulated units received.
#pragma once

#include "app/app_fixture.h"
#include "app/message_box.h"

#include "device_link/bccmd.h"
#include "pages/settings/device_settings_second_view_controller.h"
#include "pages/settings/device_settings_speed_dial_view_controller.h"
#include "pages/settings/device_settings_view_controller.h"
#include "sim/csr_unit.h"
#include "sim/hid_unit.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace app_test {

// One key write a unit received: the key and its words.
struct KeyWords {
  std::uint16_t key = 0;
  std::vector<std::uint16_t> words;
  friend bool operator==(const KeyWords&, const KeyWords&) = default;
};

inline void PrintTo(const KeyWords& write, std::ostream* out) {
  *out << std::hex << "{0x" << write.key << ":";
  for (std::uint16_t word : write.words) *out << " 0x" << word;
  *out << "}";
}

// The persistent-store writes (BCCMD SETREQ of a PS value) a CSR unit received, in order.
inline std::vector<KeyWords> psWrites(const sim::CsrUnit& unit) {
  std::vector<KeyWords> writes;
  for (const sim::BccmdRecord& request : unit.requests()) {
    if (request.pduType != device_link::kBccmdSetReq ||
        request.varid != device_link::kVaridPsValue || request.payload.size() < 6) {
      continue;
    }
    const auto word = [&](std::size_t at) {
      return static_cast<std::uint16_t>(request.payload[at] | request.payload[at + 1] << 8);
    };
    KeyWords write{word(0), {}};
    for (std::size_t i = 0; i < word(2) && 6 + 2 * i + 1 < request.payload.size(); ++i) {
      write.words.push_back(word(6 + 2 * i));
    }
    writes.push_back(std::move(write));
  }
  return writes;
}

// The command reports (code, key, words as sent: high byte first) a HID unit received.
struct HidCommandSent {
  std::uint8_t command = 0;
  std::uint8_t key = 0;
  std::vector<std::uint16_t> words;
  friend bool operator==(const HidCommandSent&, const HidCommandSent&) = default;
};

inline void PrintTo(const HidCommandSent& sent, std::ostream* out) {
  *out << std::hex << "{0x" << int(sent.command) << " key 0x" << int(sent.key) << ":";
  for (std::uint16_t word : sent.words) *out << " 0x" << word;
  *out << "}";
}

inline std::vector<HidCommandSent> hidCommands(const sim::HidUnit& unit) {
  std::vector<HidCommandSent> sent;
  for (const sim::HidRecord& record : unit.transcript()) {
    if (record.op != sim::HidOp::Write || record.bytes.size() < 4) continue;
    HidCommandSent command{record.bytes[1], record.bytes[2], {}};
    const bool carriesWords = command.command == 0x04 || command.command == 0x11;
    for (std::size_t i = 0; carriesWords && i < record.bytes[3]; ++i) {
      const std::size_t at = 4 + 2 * i;
      if (at + 1 >= record.bytes.size()) break;
      command.words.push_back(
          static_cast<std::uint16_t>(record.bytes[at] << 8 | record.bytes[at + 1]));
    }
    sent.push_back(std::move(command));
  }
  return sent;
}

// The record recognition would have made of a unit of `model` at firmware major.minor: its
// factory defaults.
inline device_data::ORVABluetoothDeviceData recognizedRecord(int model, int major, int minor) {
  device_data::ORVABluetoothDeviceData record;
  record.setDeviceRecognized(model);
  record.setDeviceVersionMajor(major);
  record.setDeviceVersionMinor(minor);
  record.initializeObjectWithDevice(model, major, minor);
  return record;
}

class SettingsPageTest : public ShellTest {
 protected:
  static constexpr std::uint16_t kPsKeyProductId = 0x02A3;
  static constexpr std::uint16_t kPsKeyVersion = 0x02A4;

  using Record = device_data::ORVABluetoothDeviceData;

  // A started controller showing settings page `mode` for a unit of `model` with product id
  // `usbStatus`, recognized as `record`.
  app::ZADIDivezidizAzerideAppController& onSettingsPage(int mode, int model, int usbStatus,
                                                         const Record& record) {
    auto& controller = startController();
    controller.setDeviceTarget(model);
    controller.setUsbStatus(usbStatus);
    controller.setRecognized(true);
    {
      std::lock_guard lock(controller.dataMutex());
      controller.data() = record;
    }
    controller.setDetailViewController(mode);
    EXPECT_EQ(controller.mode(), mode);
    if (mode == 5) {
      finishListRead(*controller.updateViewController());  // the page is busy until then
    }
    return controller;
  }

  // A CSR unit whose persistent store names `model` and firmware major.minor, on the bus under
  // `usbProductId` (the model's own id when negative).
  sim::CsrDevice& csrUnit(int model, int major, int minor, int usbProductId = -1) {
    sim::CsrDevice& unit =
        rig_.addCsrUnit(static_cast<std::uint16_t>(usbProductId >= 0 ? usbProductId : model));
    unit.unit.store[kPsKeyProductId] = {static_cast<std::uint16_t>(model)};
    unit.unit.store[kPsKeyVersion] = {static_cast<std::uint16_t>(major * 10 + minor), 0};
    return unit;
  }

  app::DeviceSettingsViewController& basicPage() {
    return *controller_->deviceSettingsViewController();
  }

  // The settings page of mode 7 (basic), 8 (FM radio) or 9 (speed dial).
  app::SettingsFrame& settingsFrame(int mode) {
    switch (mode) {
      case 7:
        return *controller_->deviceSettingsViewController();
      case 8:
        return *controller_->deviceSettingsSecondViewController();
      default:
        return *controller_->deviceSettingsSpeedDialViewController();
    }
  }

  QString statusText() const { return controller_->window().tfStatus->text(); }

  // The size code of the message box shown (the codes are told apart by their sizes); -1 when
  // none matches.
  int shownBoxSize() {
    QCoreApplication::processEvents();
    const QSize shown = controller_->messageBox().size();
    for (int code : {0, 1, 2, 3, 4, 6}) {
      if (shown == app::messageBoxSize(code, false) || shown == app::messageBoxSize(code, true)) {
        return code;
      }
    }
    return -1;
  }
};

}  // namespace app_test
