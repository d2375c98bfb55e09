// A simulated CSR unit that takes firmware through USB DFU 1.1 class requests: in normal mode it
// shows a DFU run-time interface; DETACH and a USB reset make it re-enumerate under its
// firmware-management product id in dfuIDLE; DNLOAD blocks go through dfuDNBUSY (with
// bwPollTimeout) to dfuDNLOAD-IDLE; the empty block starts manifestation, and the next USB reset
// brings it back to normal mode with the new image (also when no GETSTATUS followed the empty
// block: the unit then manifests at the reset). In firmware-management mode its device class is
// 0xFE. Bad requests stall and leave dfuERROR with a
// bStatus; CLRSTATUS and ABORT go back to dfuIDLE. It keeps the image it received.
#pragma once

#include "device_link/timing.h"
#include "sim/usb_bus.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class DfuUnit final : public UsbFunction {
 public:
  // bStatus codes.
  static constexpr std::uint8_t kOk = 0x00;
  static constexpr std::uint8_t kErrWrite = 0x03;
  static constexpr std::uint8_t kErrAddress = 0x08;
  static constexpr std::uint8_t kErrNotDone = 0x09;
  static constexpr std::uint8_t kErrStalledPacket = 0x0F;

  // Attaches to `device` (in normal mode under `normalId`); `firmwareId` is its
  // firmware-management product id. `timing` is the clock the poll time-outs are measured on.
  DfuUnit(UsbDevice& device, std::uint16_t normalId, std::uint16_t firmwareId,
          device_link::Timing& timing);

  std::uint8_t state() const { return state_; }
  std::uint8_t status() const { return status_; }
  std::uint32_t busyPollMs = 30;            // bwPollTimeout reported in dfuDNBUSY
  std::uint32_t manifestPollMs = 80;        // bwPollTimeout reported in dfuMANIFEST
  std::uint8_t dfuProtocol = 0;             // protocol of the DFU interface descriptors
  std::uint8_t firmwareDeviceClass = 0xFE;  // bDeviceClass in firmware-management mode

  // Faults.
  bool stuckBusy = false;  // once a block is taken, GETSTATUS reports dfuDNBUSY for ever
  // DNLOAD blocks that take one byte less than sent and leave the state as it was (kAlways: all).
  int shortDownloads = 0;
  // A reset after DETACH brings the unit back in normal mode instead of firmware-management mode.
  bool detachReturnsToNormal = false;
  // Once this many download blocks are taken the unit stops answering: every request waits out
  // the link's DFU time-out and fails (-1: never).
  int silentAfterBlocks = -1;
  // Requests left unanswered.
  int unanswered = 0;
  // Once this many download blocks are taken the unit leaves the bus (-1: never).
  int vanishAfterBlocks = -1;
  // DNLOAD blocks are refused (a stall with errWRITE).
  bool refuseDownloads = false;
  // GETSTATUS answers with only this many of its 6 bytes (a short reply).
  std::optional<std::size_t> statusBytes;
  // GETSTATUS answers noise: a bStatus that is not OK, a state that is none.
  bool garbledStatus = false;
  // What the reset after manifestation does.
  enum class AfterManifest { kNormalMode, kStaysInFirmwareMode, kVanishes };
  AfterManifest afterManifest = AfterManifest::kNormalMode;
  // Manifestations completed (the unit left firmware-management mode with a new image).
  int manifestations = 0;

  std::vector<std::uint8_t> image;     // the last image manifested
  std::vector<std::uint8_t> received;  // blocks of the download in progress
  // Without it the unit only counts what it receives (benchmarks measure the host, not the unit).
  bool keepsBytes = true;
  std::size_t receivedBytes = 0;      // of the download in progress
  std::size_t imageBytes = 0;         // of the last image manifested
  std::vector<std::string> requests;  // transcript of the class requests

  // The configuration trees it shows in each mode.
  std::vector<UsbConfigTree> normalConfigs() const;
  std::vector<UsbConfigTree> firmwareConfigs() const;

  Result control(UsbDevice& device, std::uint8_t requestType, std::uint8_t request,
                 std::uint16_t value, std::uint16_t index, std::span<std::uint8_t> data) override;
  void reset(UsbDevice& device) override;
  // True from the reset after DETACH until the reset that ends manifestation.
  bool inFirmwareMode() const;
  // Puts the unit in firmware-management mode at once, as if it had been detached and reset.
  void startInFirmwareMode(UsbDevice& device);

 private:
  Result stall(std::uint8_t status);
  Result getStatus(std::span<std::uint8_t> data);

  device_link::Timing& timing_;
  std::uint16_t normalId_;
  std::uint16_t firmwareId_;
  std::uint8_t normalDeviceClass_;
  std::uint8_t state_;
  std::uint8_t status_ = kOk;
  std::uint32_t poll_ = 0;
  std::uint64_t busyUntil_ = 0;
  std::uint16_t nextBlock_ = 0;
};

}  // namespace sim
