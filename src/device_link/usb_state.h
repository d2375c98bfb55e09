// Process-wide USB state of the device link layer: the open USB units, the selected interface,
// the firmware-management probe handle, the BCCMD sequence number and the interrupt-in reader.
#pragma once

#include "usb01_backend.h"
#include "usb1_backend.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace device_link {

inline constexpr std::size_t kBccmdBufferSize = 254;
// The interrupt-in transfer's buffer: whole 16-byte packets, room for the longest event.
inline constexpr std::size_t kEventTransferSize = 256;
// Requests whose BCCMD reply missed its window that are remembered by sequence number
// (docs/architecture.md, "Late, cut and owed replies").
inline constexpr std::size_t kLateBccmdRepliesKept = 4;

struct UsbState {
  // Serialises the USB operations: two never overlap, and the state never changes under one.
  std::recursive_mutex mutex;
  // Units opened by DeviceUsbOpen in mode 0 (two only for the two-interface unit).
  std::array<Usb1Handle*, 2> handles{};
  int count = 0;
  int selected = 0;
  // Handle opened by the firmware-management probe (mode 1).
  Usb01Handle* probe = nullptr;
  // Next BCCMD sequence number; wraps at 16 bits.
  std::uint16_t bccmdSequence = 0;
  // Sequence numbers of the last requests whose reply missed its window, the oldest overwritten
  // first.
  std::array<std::optional<std::uint16_t>, kLateBccmdRepliesKept> lateSequences{};
  std::size_t nextLate = 0;
  // What the reply to the last request still owes when it missed its window: the rest of an event
  // of which only the beginning came, and whether a whole reply may still come.
  std::size_t owedBytes = 0;
  bool replyOwed = false;
  void forgetOwedReply() {
    owedBytes = 0;
    replyOwed = false;
  }
  // The interrupt-in transfer and its buffer, kept for the life of the link so a cancelled
  // transfer that completes late never writes into memory that is gone.
  Usb1Transfer* transfer = nullptr;
  std::atomic<bool> transferDone{false};
  bool transferInFlight = false;
  std::array<std::uint8_t, kEventTransferSize> eventBuffer{};
  // Scratch list of the libusb 0.1 device walks.
  std::vector<Usb01Device*> scan;
};

}  // namespace device_link
