/*
 * Thin wrappers that send logging, pauses and HID exchanges through DeviceLink::current(). A
 * command report carries 1, the code and the key in bytes 0 to 2. A query carries 1 in byte 0 and
 * the code and item in bytes 2 and 3, and always goes to kUnitSlot. An exchange counts as success
 * only when the transport returns 1.
 */
#include "pages/recognition/hid_commands.h"

namespace recognition {

device_link::LogSink& workerLog() {
  return device_link::DeviceLink::current().log();
}

void pauseMs(unsigned ms) {
  device_link::DeviceLink::current().timing().sleepMs(ms);
}

bool hidCommand(int slot, std::uint8_t code, std::uint8_t key, device_link::HidReply& reply) {
  device_link::HidRequest request{};
  request[0] = 1;
  request[1] = code;
  request[2] = key;
  return device_link::DeviceHidCommand(slot, request, reply) == 1;
}

bool hidCommand(int slot, std::uint8_t code, std::uint8_t key) {
  device_link::HidReply ignored{};
  return hidCommand(slot, code, key, ignored);
}

bool airohaQuery(std::uint8_t code, std::uint8_t item, device_link::HidQueryFrame& reply) {
  device_link::HidQueryFrame request{};
  request[0] = 1;
  request[2] = code;
  request[3] = item;
  return device_link::DeviceHidReadQuery(kUnitSlot, request, reply) == 1;
}

}  // namespace recognition
