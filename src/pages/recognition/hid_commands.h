// The small HID exchanges of recognition: a command report with an optional key byte, an Airoha
// query, the worker's log and its pauses (all through the current device link).
#pragma once

#include "device_link/device_link.h"
#include "device_link/hid_transport.h"

#include <cstdint>

namespace recognition {

inline constexpr int kUnitSlot = 0;
inline constexpr int kSecondSlot = 1;

device_link::LogSink& workerLog();
void pauseMs(unsigned ms);

// Command `code` with `key` in byte 2 (the rest zero); true when the unit answered success.
bool hidCommand(int slot, std::uint8_t code, std::uint8_t key, device_link::HidReply& reply);
bool hidCommand(int slot, std::uint8_t code, std::uint8_t key = 0);

// An Airoha query on slot 0 with `code` and its first argument `item`; the reply's data starts at
// byte 4.
bool airohaQuery(std::uint8_t code, std::uint8_t item, device_link::HidQueryFrame& reply);

}  // namespace recognition
