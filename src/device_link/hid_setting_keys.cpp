/*
 * Builds setting-key read and write requests for one HID slot and sends them with
 * DeviceHidCommand; the swap helpers then flip byte order for as many words as the report's count
 * byte names.
 */
#include "hid_setting_keys.h"

#include <algorithm>

namespace device_link {

std::optional<HidKeyReply> readHidSettingKey(int slot, std::uint8_t key,
                                             std::uint8_t requestByte3) {
  HidRequest request{};
  request[0] = 1;
  request[1] = kHidCommandReadKey;
  request[2] = key;
  request[3] = requestByte3;
  HidReply reply{};
  if (DeviceHidCommand(slot, request, reply) != 1) return std::nullopt;
  HidKeyReply read;
  read.declaredCount = reply[4];
  // Writing the clamped count back into byte 4 limits the swap to the carried words: a stated
  // count of 40 swaps only 31.
  read.count = std::min(read.declaredCount, kHidReplyWords);
  // The unit may state more words than its reply can carry; only those carried are read.
  reply[4] = static_cast<std::uint8_t>(read.count);
  if (DeviceHidSwapReplyWords(reply) != 1) return std::nullopt;
  for (int i = 0; i < read.count; ++i) {
    const std::size_t at = 5 + 2 * static_cast<std::size_t>(i);
    // After the swap, each word reads low byte first.
    read.words[static_cast<std::size_t>(i)] =
        static_cast<std::uint16_t>(reply[at] | reply[at + 1] << 8);
  }
  return read;
}

int writeHidSettingKey(int slot, std::uint8_t key, std::span<const std::uint16_t> words, int count,
                       bool followUp) {
  HidRequest request{};
  request[0] = 1;
  request[1] = kHidCommandWriteKey;
  request[2] = key;
  // Byte 3 also sets how many words the swap reverses; a count of 300 is sent as 255.
  request[3] = static_cast<std::uint8_t>(std::clamp(count, 0, 255));
  const std::size_t carried = std::min<std::size_t>(words.size(), kHidRequestWords);
  for (std::size_t i = 0; i < carried; ++i) {
    request[4 + 2 * i] = static_cast<std::uint8_t>(words[i] & 0xFF);
    request[5 + 2 * i] = static_cast<std::uint8_t>(words[i] >> 8);
  }
  DeviceHidSwapRequestWords(request);
  HidReply reply{};
  const int written = DeviceHidCommand(slot, request, reply);
  if (written == 1 && followUp) {
    request[1] = kHidCommandWriteFollowUp;
    // Swapping again undoes the first swap.
    DeviceHidSwapRequestWords(request);
    HidReply ignored{};
    DeviceHidCommand(slot, request, ignored);
  }
  // The follow-up's result never changes the value returned.
  return written;
}

}  // namespace device_link
