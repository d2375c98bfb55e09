/*
 * Carries out the DFU unit's side of the class requests as a state machine over state_: control()
 * handles each control transfer and reset() each USB reset. control() first applies the vanish and
 * silence faults, then the busy window measured on the injected clock, then dispatches on request
 * type and number. Every refusal goes through stall(). getStatus() is where the sync states move
 * on, so the host must ask for status after each block and after the empty block. reset() switches
 * modes by re-enumerating the device under the other product id and configuration trees, and each
 * handler appends a line to requests.
 */
#include "sim/dfu_unit.h"

#include "device_link/dfu.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace sim {

using namespace device_link;

namespace {

// bmRequestType of class requests to an interface, host to device (kOut) and device to host (kIn);
// any other type is stalled at the end of control().
constexpr std::uint8_t kOut = 0x21;
constexpr std::uint8_t kIn = 0xA1;

// Prints a and b only when non-negative, so line("DNLOAD", 3, 64) gives "DNLOAD 3 64" and
// line("ABORT") just "ABORT"; snprintf cuts text past 63 characters.
std::string line(const char* what, int a = -1, int b = -1) {
  char text[64];
  if (b >= 0) {
    std::snprintf(text, sizeof text, "%s %d %d", what, a, b);
  } else if (a >= 0) {
    std::snprintf(text, sizeof text, "%s %d", what, a);
  } else {
    std::snprintf(text, sizeof text, "%s", what);
  }
  return text;
}

}  // namespace

// The device's class at this moment is kept so that a manifestation ending in normal mode can
// restore it after firmware mode changed it.
DfuUnit::DfuUnit(UsbDevice& device, std::uint16_t normalId, std::uint16_t firmwareId,
                 device_link::Timing& timing)
    : timing_(timing),
      normalId_(normalId),
      firmwareId_(firmwareId),
      normalDeviceClass_(device.deviceClass),
      state_(kDfuAppIdle) {
  device.function = this;
  device.productId = normalId;
  device.configs = normalConfigs();
}

std::vector<UsbConfigTree> DfuUnit::normalConfigs() const {
  // HCI and voice interfaces, then the DFU run-time interface.
  return {UsbConfigTree{UsbInterfaceTree{UsbAlt{0, 0xE0, 1, 1, 0}},
                        UsbInterfaceTree{UsbAlt{1, 0xE0, 1, 1, 0}, UsbAlt{1, 0xE0, 1, 1, 1}},
                        UsbInterfaceTree{UsbAlt{2, 0xFE, 1, dfuProtocol, 0}}}};
}

// In firmware-management mode the DFU interface is the only one, numbered 0.
std::vector<UsbConfigTree> DfuUnit::firmwareConfigs() const {
  return {UsbConfigTree{UsbInterfaceTree{UsbAlt{0, 0xFE, 1, dfuProtocol, 0}}}};
}

// Relies on appIDLE and appDETACH being the only state values below kDfuIdle.
bool DfuUnit::inFirmwareMode() const {
  return state_ >= kDfuIdle;
}

// Every refusal answers with a pipe error and logs "stall <code>"; only in firmware-management
// mode does the unit also enter dfuERROR and keep the code for the next GETSTATUS.
UsbFunction::Result DfuUnit::stall(std::uint8_t status) {
  if (inFirmwareMode()) {
    state_ = kDfuError;
    status_ = status;
  }
  requests.push_back(line("stall", status));
  return {UsbError::Pipe, 0};
}

// Each sync state gets a deadline poll_ milliseconds ahead on the fake clock; in every other state
// bwPollTimeout is reported as 0.
UsbFunction::Result DfuUnit::getStatus(std::span<std::uint8_t> data) {
  if (data.size() < 6) return stall(kErrStalledPacket);
  poll_ = 0;
  // With stuckBusy every status request restarts the busy window, so the deadline is never
  // reached.
  if (state_ == kDfuDnBusy && stuckBusy) {
    poll_ = busyPollMs;
    busyUntil_ = timing_.nowMs() + poll_;
  } else if (state_ == kDfuDnloadSync) {
    state_ = kDfuDnBusy;
    poll_ = busyPollMs;
    busyUntil_ = timing_.nowMs() + poll_;
  } else if (state_ == kDfuManifestSync) {
    state_ = kDfuManifest;
    poll_ = manifestPollMs;
    busyUntil_ = timing_.nowMs() + poll_;
    image = received;
    imageBytes = receivedBytes;
  }
  // bStatus, bwPollTimeout as three little-endian bytes, bState, iString; with busyPollMs 30 the
  // three poll bytes are 30, 0, 0.
  std::array<std::uint8_t, 6> answer{status_,
                                     static_cast<std::uint8_t>(poll_ & 0xFF),
                                     static_cast<std::uint8_t>((poll_ >> 8) & 0xFF),
                                     static_cast<std::uint8_t>((poll_ >> 16) & 0xFF),
                                     state_,
                                     0};
  // The noise replaces the answer only after the state change above, so the unit still moves on.
  if (garbledStatus) answer = {0xC3, 0x5A, 0xE1, 0x00, 0xEE, 0x77};
  // A short answer leaves the rest of the host's buffer as it was.
  const std::size_t n = std::min(answer.size(), statusBytes.value_or(answer.size()));
  std::copy_n(answer.begin(), n, data.begin());
  requests.push_back(line("GETSTATUS", state_, static_cast<int>(poll_)));
  return {UsbError::None, static_cast<int>(n)};
}

UsbFunction::Result DfuUnit::control(UsbDevice& device, std::uint8_t requestType,
                                     std::uint8_t request, std::uint16_t value, std::uint16_t,
                                     std::span<std::uint8_t> data) {
  // Checked before anything else, so once nextBlock_ reaches the count the next request of any
  // kind removes the device; the field goes back to -1 so it happens once.
  if (vanishAfterBlocks >= 0 && nextBlock_ >= vanishAfterBlocks) {
    vanishAfterBlocks = -1;
    device.vanish();
    return {UsbError::NoDevice, 0};
  }
  // Never cleared, unlike the vanish fault: every later request fails and is counted.
  if (silentAfterBlocks >= 0 && nextBlock_ >= silentAfterBlocks) {
    ++unanswered;
    return {UsbError::Timeout, 0};  // the bus charges the transfer's time-out
  }
  // While busy the unit answers nothing until its poll time-out has passed.
  if (state_ == kDfuDnBusy || state_ == kDfuManifest) {
    if (state_ == kDfuDnBusy && stuckBusy && requestType == kIn && request == 3) {
      return getStatus(data);
    }
    // A request before the deadline stalls; once it has passed the state moves on and the request
    // is handled below as if made in the new state.
    if (timing_.nowMs() < busyUntil_ || (state_ == kDfuDnBusy && stuckBusy)) {
      return stall(kErrStalledPacket);
    }
    state_ = state_ == kDfuDnBusy ? kDfuDnloadIdle : kDfuManifestWaitReset;
  }
  // Only a USB reset leaves this state; this also stalls the request that just ended dfuMANIFEST
  // above.
  if (state_ == kDfuManifestWaitReset) return stall(kErrStalledPacket);
  if (requestType == kOut) {
    switch (request) {
      case 0:  // DETACH
        if (state_ != kDfuAppIdle) return stall(kErrStalledPacket);
        state_ = kDfuAppDetach;
        requests.push_back(line("DETACH", value));
        return {UsbError::None, 0};
      case 1:  // DNLOAD
        if (state_ != kDfuIdle && state_ != kDfuDnloadIdle) return stall(kErrStalledPacket);
        // With no block taken the empty block is refused with errNOTDONE; otherwise the unit waits
        // for a status request or a reset.
        if (data.empty()) {
          if (state_ == kDfuIdle) return stall(kErrNotDone);
          state_ = kDfuManifestSync;
          requests.push_back(line("DNLOAD", value, 0));
          return {UsbError::None, 0};
        }
        // Blocks are numbered from 0 without gaps or repeats: after blocks 0 and 1 only block 2 is
        // accepted.
        if (value != nextBlock_) return stall(kErrAddress);
        if (refuseDownloads) return stall(kErrWrite);
        // A positive count runs down per block; a negative one never does, so every block comes
        // back short. The block counter does not move, so the same number is expected again.
        if (shortDownloads != 0) {
          if (shortDownloads > 0) --shortDownloads;
          requests.push_back(line("DNLOAD short", value, static_cast<int>(data.size()) - 1));
          return {UsbError::None, static_cast<int>(data.size()) - 1};
        }
        // receivedBytes counts even when keepsBytes is off.
        if (keepsBytes) received.insert(received.end(), data.begin(), data.end());
        receivedBytes += data.size();
        ++nextBlock_;
        state_ = kDfuDnloadSync;
        requests.push_back(line("DNLOAD", value, static_cast<int>(data.size())));
        return {UsbError::None, static_cast<int>(data.size())};
      case 4:  // CLRSTATUS
        if (state_ != kDfuError) return stall(kErrStalledPacket);
        state_ = kDfuIdle;
        status_ = kOk;
        requests.push_back("CLRSTATUS");
        return {UsbError::None, 0};
      case 6:  // ABORT
        // Drops the download in progress; the last manifested image stays.
        if (state_ != kDfuIdle && state_ != kDfuDnloadIdle && state_ != kDfuUploadIdle) {
          return stall(kErrStalledPacket);
        }
        state_ = kDfuIdle;
        received.clear();
        receivedBytes = 0;
        nextBlock_ = 0;
        requests.push_back("ABORT");
        return {UsbError::None, 0};
      case 7:  // the unit's own request in firmware-management mode
        if (!inFirmwareMode()) return stall(kErrStalledPacket);
        requests.push_back("REQUEST7");
        return {UsbError::None, 0};
      default:
        return stall(kErrStalledPacket);
    }
  }
  if (requestType == kIn) {
    switch (request) {
      case 2: {  // UPLOAD
        if (state_ != kDfuIdle && state_ != kDfuUploadIdle) return stall(kErrStalledPacket);
        // Block numbers count buffer-sized steps: with a 150-byte image and a 64-byte buffer,
        // block 2 starts at 128 and returns 22 bytes, which ends the upload in dfuIDLE.
        std::size_t offset = std::size_t{value} * data.size();
        std::size_t n = offset < image.size() ? std::min(data.size(), image.size() - offset) : 0;
        std::copy_n(image.begin() + static_cast<long>(offset), n, data.begin());
        state_ = n < data.size() ? kDfuIdle : kDfuUploadIdle;
        requests.push_back(line("UPLOAD", value, static_cast<int>(n)));
        return {UsbError::None, static_cast<int>(n)};
      }
      case 3:  // GETSTATUS
        return getStatus(data);
      case 5:  // GETSTATE
        if (data.empty()) return stall(kErrStalledPacket);
        data[0] = state_;
        requests.push_back(line("GETSTATE", state_));
        return {UsbError::None, 1};
      default:
        return stall(kErrStalledPacket);
    }
  }
  return stall(kErrStalledPacket);
}

// The fault is switched off around the reset so this shortcut always lands in dfuIDLE under the
// firmware id, then restored for later detaches.
void DfuUnit::startInFirmwareMode(UsbDevice& device) {
  state_ = kDfuAppDetach;
  const bool returns = detachReturnsToNormal;
  detachReturnsToNormal = false;
  reset(device);
  detachReturnsToNormal = returns;
}

void DfuUnit::reset(UsbDevice& device) {
  if (state_ == kDfuAppDetach && detachReturnsToNormal) {
    state_ = kDfuAppIdle;
    device.reenumerate(normalId_, normalConfigs());
  } else if (state_ == kDfuAppDetach) {
    // Firmware mode starts with an empty download, an OK status and block 0 expected.
    state_ = kDfuIdle;
    status_ = kOk;
    received.clear();
    receivedBytes = 0;
    nextBlock_ = 0;
    device.deviceClass = firmwareDeviceClass;
    device.reenumerate(firmwareId_, firmwareConfigs());
  } else if (state_ == kDfuManifestSync || state_ == kDfuManifestWaitReset ||
             (state_ == kDfuManifest && timing_.nowMs() >= busyUntil_)) {
    // With no status request after the empty block, getStatus never copied the image, so it is
    // copied here.
    if (state_ == kDfuManifestSync) {
      image = received;
      imageBytes = receivedBytes;
    }
    ++manifestations;
    // The device class stays the firmware one.
    if (afterManifest == AfterManifest::kStaysInFirmwareMode) {
      state_ = kDfuIdle;
      received.clear();
      receivedBytes = 0;
      nextBlock_ = 0;
      device.reenumerate(firmwareId_, firmwareConfigs());
    } else {
      state_ = kDfuAppIdle;
      device.deviceClass = normalDeviceClass_;
      device.reenumerate(normalId_, normalConfigs());
      if (afterManifest == AfterManifest::kVanishes) device.vanish();
    }
  } else {
    // Re-enumerates as the device is with state_ unchanged: a reset mid-download keeps
    // dfuDNLOAD-IDLE and the expected block number.
    device.reenumerate(device.productId, device.configs);
  }
  requests.push_back(line("reset", state_));
}

}  // namespace sim
