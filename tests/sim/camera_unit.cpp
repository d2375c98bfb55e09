/*
 * Simulates the camera behind three HID commands: handlers registered on the unit switch it on,
 * switch it off or report its state, taking times from the fake clock. All state sits under one
 * mutex. A switch-off arms a firmware apply when the final file is on the card, and the next
 * switch-on consumes it. Self switch-off is a deadline, offAtMs_, that settle() enacts whenever
 * the state is read or changed, so no timer runs.
 */
#include "sim/camera_unit.h"

#include "sim/fake_timing.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace sim {
namespace {

constexpr std::uint8_t kOn = 0x20;
constexpr std::uint8_t kOff = 0x21;
constexpr std::uint8_t kStatus = 0x22;

}  // namespace

CameraUnit::CameraUnit(HidUnit& unit, FakeTiming& timing, std::filesystem::path card,
                       CardFiles files)
    : timing_(timing), card_(std::move(card)), files_(std::move(files)) {
  unit.onCommand(kOn, [this](HidUnit&, auto) {
    switchOn(timing_.nowMs());
    return CommandReply{};
  });
  unit.onCommand(kOff, [this](HidUnit&, auto) {
    switchOff();
    return CommandReply{};
  });
  unit.onCommand(kStatus, [this](HidUnit& u, auto) -> std::optional<CommandReply> {
    Hang hang = Hang::kNever;
    {
      std::lock_guard lock(mutex_);
      // The hang takes effect only after a switch-on has started applying firmware; before that,
      // status queries are answered normally.
      if (applying_) hang = hang_;
      if (hang != Hang::kNever) {
        // Only the first hung query's time is kept; later ones only add to the count.
        if (!firstHungStatusMs_) firstHungStatusMs_ = timing_.nowMs();
        ++hungStatusQueries_;
      }
    }
    if (hang == Hang::kSilent) return std::nullopt;
    // With kBusy the busy answering is passed to the HID unit through setBusyReplies. The reply
    // returned here still carries the on/off state, 1 on and 0 off.
    if (hang == Hang::kBusy) u.setBusyReplies(kStatus, kEndless);
    return CommandReply{0, {static_cast<std::uint8_t>(on() ? 1 : 0)}};
  });
}

CameraUnit& CameraUnit::setCardVersion(const std::string& text) {
  const std::filesystem::path file = card_ / files_.versionFile;
  std::filesystem::create_directories(file.parent_path());
  // Truncating means the file holds exactly text. No lock is taken, since only the card folder is
  // touched.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  return *this;
}

CameraUnit& CameraUnit::setFirmwareVersion(std::string text) {
  std::lock_guard lock(mutex_);
  firmwareVersion_ = std::move(text);
  return *this;
}

CameraUnit& CameraUnit::setMountDelayMs(std::uint64_t ms) {
  std::lock_guard lock(mutex_);
  mountDelayMs_ = ms;
  return *this;
}

CameraUnit& CameraUnit::setApplyMs(std::uint64_t ms) {
  std::lock_guard lock(mutex_);
  applyMs_ = ms;
  return *this;
}

CameraUnit& CameraUnit::setSwitchesOffAfterApplying(bool off) {
  std::lock_guard lock(mutex_);
  switchesOff_ = off;
  return *this;
}

CameraUnit& CameraUnit::setCardInserted(bool inserted) {
  std::lock_guard lock(mutex_);
  inserted_ = inserted;
  return *this;
}

CameraUnit& CameraUnit::setHangWhileApplying(Hang hang) {
  std::lock_guard lock(mutex_);
  hang_ = hang;
  return *this;
}

std::optional<std::uint64_t> CameraUnit::firstHungStatusMs() const {
  std::lock_guard lock(mutex_);
  return firstHungStatusMs_;
}

int CameraUnit::hungStatusQueries() const {
  std::lock_guard lock(mutex_);
  return hungStatusQueries_;
}

void CameraUnit::settle(std::uint64_t nowMs) {
  // For example, with applyMs_ at 30 000 and a switch-on at 1 000, offAtMs_ is 31 000, so a read
  // at 31 000 or later finds the camera off.
  if (offAtMs_ && nowMs >= *offAtMs_) {
    on_ = false;
    offAtMs_.reset();
  }
}

void CameraUnit::switchOn(std::uint64_t nowMs) {
  std::lock_guard lock(mutex_);
  settle(nowMs);
  on_ = true;
  // With the default 3 000 ms delay, a switch-on at 1 000 mounts the card from 4 000.
  mountedFromMs_ = nowMs + mountDelayMs_;
  // Only a switch-off that found the firmware file arms an apply, so switching on twice without a
  // switch-off between applies nothing.
  if (!armed_) return;
  armed_ = false;
  applying_ = true;
  const std::filesystem::path firmware = card_ / files_.finalFile;
  std::ifstream in(firmware, std::ios::binary);
  // The whole file is read into installed_ before it is removed from the card.
  installed_.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  in.close();
  std::filesystem::remove(firmware);
  std::ofstream(card_ / files_.versionFile, std::ios::binary | std::ios::trunc) << firmwareVersion_;
  // Applying pushes mounting back. With the defaults, a switch-on at 1 000 mounts from 1 000 + 30
  // 000 + 3 000 = 34 000.
  mountedFromMs_ = nowMs + applyMs_ + mountDelayMs_;
  if (switchesOff_) offAtMs_ = nowMs + applyMs_;
}

void CameraUnit::switchOff() {
  std::lock_guard lock(mutex_);
  on_ = false;
  // An explicit switch-off cancels a pending self switch-off.
  offAtMs_.reset();
  std::error_code error;
  // The error_code overload keeps a failed check from throwing; such a failure reads as no file
  // and leaves the camera unarmed.
  armed_ = std::filesystem::exists(card_ / files_.finalFile, error);
}

std::optional<std::string> CameraUnit::cardPath() {
  const std::uint64_t now = timing_.nowMs();
  std::lock_guard lock(mutex_);
  settle(now);
  // Returns none while no card is inserted, the camera is off, or the mount delay (plus any apply
  // time) has not yet passed.
  if (!inserted_ || !on_ || now < mountedFromMs_) return std::nullopt;
  return card_.string() + "/";
}

bool CameraUnit::on() {
  const std::uint64_t now = timing_.nowMs();
  std::lock_guard lock(mutex_);
  settle(now);
  return on_;
}

std::vector<Bytes> CameraUnit::installed() const {
  std::lock_guard lock(mutex_);
  return installed_;
}

std::string CameraUnit::cardVersion() const {
  std::ifstream in(card_ / files_.versionFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace sim
