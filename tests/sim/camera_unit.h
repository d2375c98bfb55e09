// The action camera of a simulated camera headset, reached through the headset's HID unit, and its
// memory card, a folder. Commands: 0x20 switches the camera on, 0x21 off, 0x22 answers the state
// in reply byte 3 (1 on, 0 off). While the camera is on and its card has settled, the card is
// mounted on the computer (cardPath()).
//
// Applying firmware: when the camera is switched off while the card holds the firmware file under
// its final name, the next switch-on applies it: the file's bytes are kept (installed()), the file
// is removed and the version file is rewritten with the version the firmware carries. The card is
// away from the computer while the camera applies it; a camera that reports the end by switching
// itself off does so when it is done.
#pragma once

#include "sim/hid_unit.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class FakeTiming;

class CameraUnit {
 public:
  struct CardFiles {
    std::string versionFile;  // relative to the card's root
    std::string finalFile;
  };

  // Takes over commands 0x20, 0x21 and 0x22 of `unit`; the camera starts off.
  CameraUnit(HidUnit& unit, FakeTiming& timing, std::filesystem::path card, CardFiles files);
  CameraUnit(const CameraUnit&) = delete;
  CameraUnit& operator=(const CameraUnit&) = delete;

  // Writes the card's version file (creating its folder).
  CameraUnit& setCardVersion(const std::string& text);
  // The version file the camera writes when it applies its firmware.
  CameraUnit& setFirmwareVersion(std::string text);
  // Time from switch-on until the card is mounted on the computer.
  CameraUnit& setMountDelayMs(std::uint64_t ms);
  // Time the camera takes to apply its firmware (the card is away meanwhile).
  CameraUnit& setApplyMs(std::uint64_t ms);
  // The camera switches itself off once it has applied its firmware.
  CameraUnit& setSwitchesOffAfterApplying(bool off);
  // No card in the camera: nothing is ever mounted.
  CameraUnit& setCardInserted(bool inserted);
  // A camera that hangs once it starts applying its firmware: from then on its status queries go
  // unanswered (kSilent) or are answered busy without end (kBusy).
  enum class Hang { kNever, kSilent, kBusy };
  CameraUnit& setHangWhileApplying(Hang hang);
  // When the first status query after the camera hung came (none while it has not), and how many
  // came.
  std::optional<std::uint64_t> firstHungStatusMs() const;
  int hungStatusQueries() const;

  // What the system's card search finds now: the card's root followed by "/", or none.
  std::optional<std::string> cardPath();
  bool on();
  // The firmware files applied, in order.
  std::vector<Bytes> installed() const;
  std::string cardVersion() const;
  const std::filesystem::path& card() const { return card_; }

 private:
  void settle(std::uint64_t nowMs);  // the camera's own switch-off
  void switchOn(std::uint64_t nowMs);
  void switchOff();

  FakeTiming& timing_;
  const std::filesystem::path card_;
  const CardFiles files_;
  mutable std::mutex mutex_;
  bool on_ = false;
  bool inserted_ = true;
  bool armed_ = false;  // switched off with a firmware file on the card
  std::string firmwareVersion_ = "1.0";
  std::uint64_t mountDelayMs_ = 3'000;
  std::uint64_t applyMs_ = 30'000;
  bool switchesOff_ = false;
  Hang hang_ = Hang::kNever;
  bool applying_ = false;  // a switch-on has started applying a firmware file
  std::optional<std::uint64_t> firstHungStatusMs_;
  int hungStatusQueries_ = 0;
  std::uint64_t mountedFromMs_ = 0;
  std::optional<std::uint64_t> offAtMs_;
  std::vector<Bytes> installed_;
};

}  // namespace sim
